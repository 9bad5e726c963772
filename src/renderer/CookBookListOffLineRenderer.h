#pragma once
// The dish cell of the staged-ordering menu browser: the dish card of the
// order screen's browser (name over price, "/" and unit; the chosen dish
// with a thicker theme-blue border), bound to a PosPluAll.

#include "renderer/CookBookListRenderer.h"

namespace widgets {

class CookBookListOffLineRenderer : public CookBookListRenderer {
};

} // namespace widgets
