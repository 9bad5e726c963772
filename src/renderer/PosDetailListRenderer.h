#pragma once
// A row of a closed bill's placed lines: the columns of
// PosDetailListHeaderRenderer; the chosen row is filled in the theme blue.

#include "renderer/PosDetailListHeaderRenderer.h"

namespace widgets {

class PosDetailListRenderer : public TextColumnsRenderer {
public:
    PosDetailListRenderer() : TextColumnsRenderer(posDetailListColumns(), 12) {}
};

} // namespace widgets
