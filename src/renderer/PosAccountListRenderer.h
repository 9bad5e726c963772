#pragma once
// A row of a closed bill's payment lines: the columns of
// PosAccountListHeaderRenderer; the chosen row is filled in the theme blue.

#include "renderer/PosAccountListHeaderRenderer.h"

namespace widgets {

class PosAccountListRenderer : public TextColumnsRenderer {
public:
    PosAccountListRenderer() : TextColumnsRenderer(posAccountListColumns(), 12) {}
};

} // namespace widgets
