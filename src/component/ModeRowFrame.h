#pragma once
// The one box of the payment and line-operation form rows: a white rectangle
// over the whole row with small rounded corners and a thin grey border,
// drawn after the row has laid out its children.

namespace ruvo {
class UIComponent;
}

namespace widgets {

void drawModeRowFrame(ruvo::UIComponent& row);

} // namespace widgets
