#pragma once
// The header row of the kitchen-ticket list: 序号, 桌号, 菜名, 是否打印,
// 点菜时间, 最近一次催菜时间, 划菜时间 and 出单口.

#include "renderer/TextColumns.h"

namespace widgets {

// The ticket columns: position + 1, tableno, pluDescript, 已打印 / 未打印 (red),
// time0, time2 and time1 as "MM-DD JJ:NN:SS" (empty when absent), printers.
const TextColumns& kitchenMsgInfoColumns();
// A ticket time as the list shows it.
QString kitchenMsgTime(const rt::Value& v);

class KitchenMsgInfoHeaderRenderer : public TextColumnsHeader {
public:
    KitchenMsgInfoHeaderRenderer() : TextColumnsHeader(kitchenMsgInfoColumns()) { setHeight(36); }
};

} // namespace widgets
