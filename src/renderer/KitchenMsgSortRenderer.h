#pragma once
// A row of the kitchen pop-up's category list.

#include "renderer/KitchenMsgSortHeaderRenderer.h"

namespace widgets {

// A row of the ticket-type list: the type's text alone.
const TextColumns& kitchenMsgTypeColumns();

class KitchenMsgTypeRenderer : public TextColumnsRenderer {
public:
    KitchenMsgTypeRenderer() : TextColumnsRenderer(kitchenMsgTypeColumns(), 14) {}
};

class KitchenMsgSortRenderer : public TextColumnsRenderer {
public:
    KitchenMsgSortRenderer() : TextColumnsRenderer(kitchenMsgSortColumns(), 13) {}
};

} // namespace widgets
