#pragma once

namespace rt { class Graphics; }

namespace widgets {

// A key of the numeric keypad: a grey-bordered rectangle in `fill`.
void drawCell(rt::Graphics& g, double w, double h, unsigned fill);

} // namespace widgets
