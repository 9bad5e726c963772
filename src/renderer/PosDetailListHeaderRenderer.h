#pragma once
// The header row of a closed bill's placed lines: 序号, 桌号, 菜名, 价格,
// 数量, 金额, 折扣, 服务费, 税费, 实收, 做法, 备注, 操作员 and 下单时间.

#include "renderer/TextColumns.h"

namespace widgets {

// The line columns over rows keyed tnumber, tableno, descript, price,
// number, amount, dsc, srv, tax, amount0, cook, info, createUser and
// createDatetime (shown "MM-DD JJ:NN:SS").
const TextColumns& posDetailListColumns();

class PosDetailListHeaderRenderer : public TextColumnsHeader {
public:
    PosDetailListHeaderRenderer() : TextColumnsHeader(posDetailListColumns()) { setHeight(36); }
};

} // namespace widgets
