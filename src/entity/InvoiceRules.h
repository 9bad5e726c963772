#pragma once
// The billable items of an electronic invoice and the request header.

#include "dto/FerrowBusinessItemDto.h"
#include "entity/FerrowInvoiceInfo.h"
#include "runtime/value/Object.h"

#include <QString>
#include <memory>
#include <vector>

namespace model {

// charge − hasInvoiceMoney, two decimals.
QString invoiceRemaining(const FerrowBusinessItemDto& item);
// A typed amount above the remaining one becomes the remaining one (two decimals).
QString capInvoiceMoney(const FerrowBusinessItemDto& item, const QString& typed);
// A typed quantity of 0 or less becomes "1".
QString invoiceQuantity(const QString& typed);

struct InvoiceTotals {
    QString charge;    // "消费合计："
    QString invoiced;  // "已开发票："
    QString remaining; // "剩余可开："
};
InvoiceTotals invoiceTotals(const std::vector<std::shared_ptr<FerrowBusinessItemDto>>& items);
// itemDesc ": " invoiceMoney and two spaces, per item.
QString chosenItemsLine(const std::vector<std::shared_ptr<FerrowBusinessItemDto>>& items);

// The link of an issuing answer of exactly two comma-separated parts (the
// second); a null QString otherwise, when invoiceFailedMessage() is shown.
QString invoiceLinkFromAnswer(const QString& answer);
inline QString invoiceFailedMessage() { return QStringLiteral("获取数据失败!"); }

// Buyer fields from a title-lookup object (customerName, customerTaxpayerId,
// customerAddress, customerPhone, customerBank, customerBankAccount).
void fillBuyerFromTitle(FerrowInvoiceInfo& info, const rt::Object& title);

// The request header the issuing pop-up sends for bill `posAccnt`.
std::shared_ptr<FerrowInvoiceInfo> invoiceRequestHeader(const QString& posAccnt, const QDateTime& bizDate,
                                                        bool electronic, const QString& company,
                                                        const QString& address, const QString& taxpayerId,
                                                        const QString& bank);

} // namespace model
