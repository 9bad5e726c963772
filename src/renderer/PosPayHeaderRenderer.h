#pragma once
// The header row of a reservation's deposit list: 序号, 预付方式, 预付金额,
// 定金单号 and 备注信息, 40 px high. Shared by the checkout's deposit chooser
// and the reservation screen's read-only deposit list.

#include "renderer/TextColumns.h"

namespace widgets {

// The deposit columns: the row's place in the whole list from 1, descript,
// credit as received, foliono, info1 (the rest of the row).
const TextColumns& posPayColumns();

class PosPayHeaderRenderer : public TextColumnsHeader {
public:
    PosPayHeaderRenderer() : TextColumnsHeader(posPayColumns()) { setHeight(40); }
};

} // namespace widgets
