#pragma once
// The header rows of the invoice pop-up's two lists. The upper list of a
// bill's invoice items: 序号, 项目, 消费金额, 已开发票 and 剩余可开; the lower
// list of the items chosen: 序号, 项目, 已开金额, 可以使用的金额, 税率, 税额,
// 数量 and 开票金额 (the last two are inputs in the rows).

#include "renderer/TextColumns.h"

namespace widgets {

// Over FerrowBusinessItemDto rows; 序号 counts from 0 over the whole list,
// the remaining amount is charge − hasInvoiceMoney with two decimals.
const TextColumns& ferrowInvoiceColumns();
const TextColumns& ferrowInvoiceColumns2();

class ferrowInvoiceHeaderRenderer : public TextColumnsHeader {
public:
    ferrowInvoiceHeaderRenderer() : TextColumnsHeader(ferrowInvoiceColumns()) { setHeight(36); }
};

class ferrowInvoiceHeaderRenderer2 : public TextColumnsHeader {
public:
    ferrowInvoiceHeaderRenderer2() : TextColumnsHeader(ferrowInvoiceColumns2()) { setHeight(36); }
};

} // namespace widgets
