#pragma once
// Drawing shared by the themed buttons.

namespace rt { class Graphics; }
namespace ruvo { class Button; }

namespace widgets {

// The rounded face of the dialog buttons, with a grey border when asked.
void drawRound(rt::Graphics& g, double w, double h, unsigned fill, bool border);
// Puts the caption in the middle of the button.
void centreLabel(ruvo::Button& b);

} // namespace widgets
