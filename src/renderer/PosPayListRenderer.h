#pragma once
// A row of a reservation's deposit list: the columns of PosPayHeaderRenderer
// in 12 px text; the chosen row is filled in the theme blue.

#include "renderer/PosPayHeaderRenderer.h"

namespace widgets {

class PosPayListRenderer : public TextColumnsRenderer {
public:
    PosPayListRenderer() : TextColumnsRenderer(posPayColumns(), 12) {}
};

} // namespace widgets
