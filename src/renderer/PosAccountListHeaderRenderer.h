#pragma once
// The header row of a closed bill's payment lines: 单号, 代码, 付款方式,
// 金额, 状态, 信息, 操作员 and 入账时间.

#include "renderer/TextColumns.h"

namespace widgets {

// The payment columns over rows keyed accnt, paycode, descript, credit, sta,
// info2, createUser and createDatetime (shown "MM-DD JJ:NN:SS").
const TextColumns& posAccountListColumns();

class PosAccountListHeaderRenderer : public TextColumnsHeader {
public:
    PosAccountListHeaderRenderer() : TextColumnsHeader(posAccountListColumns()) { setHeight(36); }
};

} // namespace widgets
