#pragma once
// Scan-pay records, terminal vouchers, bill invoices and coupon write-offs:
// how the screens read them and how a voucher is filled.

#include "dto/POSInterfaceScanDto.h"
#include "dto/PosReceiptListDto.h"
#include "entity/PosCouponUserDetail.h"
#include "entity/PosSignRequisitions.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace model {

// Scan-pay list cells.
QString scanChannelText(const QString& channel);  // "微信", "支付宝", "其他"
QString scanStatusText(const QString& status);    // "成功" / "失败"
unsigned scanFeeColor(const POSInterfaceScanDto& rec); // green 0x00BB00, red 0xFF0000 once refunded
// Both states "SUCCESS": nothing to reconcile.
bool scanNeedsReconcile(const POSInterfaceScanDto& rec);
inline QString scanCompleteMessage() { return QStringLiteral("数据完整无需核对"); }
// Case-insensitive containment in rsv_no, fee or trade_no.
bool scanMatches(const POSInterfaceScanDto& rec, const QString& text);

// Terminal voucher. The transaction time from the reply's date (YYYYMMDD, or
// YYMMDD of 2000-2099; any other length keeps the day of `today`) and time HHMMSS.
QDateTime voucherDealDatetime(const QString& replyDate, const QString& replyTime, const QDate& today);
// Request and response texts are kept to their first 300 characters.
QString voucherText(const QString& text);
// The reply's amount in cents as yuan with two decimals.
QString voucherAmount(const QString& cents);
// A voucher is not saved when the card number, amount or reference number is empty after trimming.
bool voucherCanBeSaved(const QString& cardNo, const QString& amount, const QString& refNo);
// The query record for the voucher of a payment line (`foliono` is its voucher number).
std::shared_ptr<PosSignRequisitions> voucherQuery(const QString& hotelGroupId, const QString& hotelId,
                                                  const QString& accnt, const QString& foliono);

// Invoices of a bill: total of the rows not void ("X"), two decimals.
QString receiptTotal(const std::vector<std::shared_ptr<PosReceiptListDto>>& rows);
// An invoice amount may hold only digits, "." and "-".
bool isReceiptAmountText(const QString& text);
// A new invoice of a bill, valid ("I").
std::shared_ptr<PosReceiptListDto> newReceipt(const QString& accnt, const QString& pcrec, const QString& tableno);

// Coupon write-offs: case-insensitive containment in the coupon number.
bool couponMatches(const PosCouponUserDetail& rec, const QString& text);

} // namespace model
