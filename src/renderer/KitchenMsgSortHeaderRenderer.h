#pragma once
// The header and the rows of the kitchen pop-up's category list: 序号 and
// 菜类 (sortDescript, column 1 of a category row).

#include "renderer/TextColumns.h"

namespace widgets {

const TextColumns& kitchenMsgSortColumns();

class KitchenMsgSortHeaderRenderer : public TextColumnsHeader {
public:
    KitchenMsgSortHeaderRenderer() : TextColumnsHeader(kitchenMsgSortColumns()) { setHeight(36); }
};

} // namespace widgets
