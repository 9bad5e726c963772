#pragma once
// A row of the kitchen-ticket list: the columns of KitchenMsgInfoHeaderRenderer;
// a chosen row is filled in the theme blue.

#include "renderer/KitchenMsgInfoHeaderRenderer.h"

namespace widgets {

class KitchenMsgInfoRenderer : public TextColumnsRenderer {
public:
    KitchenMsgInfoRenderer() : TextColumnsRenderer(kitchenMsgInfoColumns(), 12) {}
};

} // namespace widgets
