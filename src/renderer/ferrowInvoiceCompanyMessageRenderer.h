#pragma once
// The header row of the invoice-title search: 序号, 公司名称, 税号,
// 公司地址/电话 and 开户行以及账号.

#include "renderer/TextColumns.h"

namespace widgets {

// Over the service's title rows (customerName, customerTaxpayerId,
// customerAddress and customerPhone, customerBank and customerBankAccount,
// each pair joined by one blank); 序号 counts from 0, blank rows included.
const TextColumns& ferrowCompanyColumns();

class ferrowInvoiceCompanyMessageRenderer : public TextColumnsHeader {
public:
    ferrowInvoiceCompanyMessageRenderer() : TextColumnsHeader(ferrowCompanyColumns()) { setHeight(36); }
};

} // namespace widgets
