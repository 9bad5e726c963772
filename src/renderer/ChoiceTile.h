#pragma once
// The face of a tile that can be chosen in a group or a list: filled in the
// theme blue when chosen, otherwise white with a thin grey border; corners
// rounded, one pixel in from the tile's edges.

namespace ruvo {
class UIComponent;
}

namespace widgets {

void drawChoiceTile(ruvo::UIComponent& tile, bool chosen);

} // namespace widgets
