#pragma once
// How the payment codes (CodeTransaction) are sorted into the checkout tabs and
// which payment form each opens, by posting category `catPosting`; and the
// same choices on the fast-food counter and the quick cashier.

#include "entity/CodeTransaction.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace model {

// The options the routing reads ("" when missing).
struct PaymentOptions {
    QString needReationPms;     // pos/paycode_need_reation_pms: further member categories
    QString alipayPayCode;      // scanpay/alipay_pay_code
    QString wxPayCode;          // scanpay/wx_pay_code
    QString cardAccountScanPay; // scanpay/card_account_scan_pay
};

enum class PaymentTab { BankCard, PayNow, Transfer, Treat, Scan };
QString paymentTabTitle(PaymentTab tab);

enum class PaymentForm {
    None,                 // listed, opens nothing ("LCV")
    Scan,                 // ModeScanView
    BreloxCoupon,         // ModeBreloxCouPonCheck
    Terminal,             // ModeVyt2View
    CashWithChange,       // ModeOnlyCashView
    Card,                 // ModeCardView
    Cash,                 // ModeCashView
    Member,               // ModeVipView
    MemberPayCode,        // ModeRcvScanView
    MemberCoupon,         // ModeCahView
    Room,                 // ModeFoView
    CityLedger,           // ModeArView
    OtherHotelRoom,       // HotelTransferView, then ModeFoView
    OtherHotelCityLedger, // HotelTransferView, then ModeArView
    Ticket,               // ticket window, then ModePiaoQuanView
    Deposit,              // PosPayChooseView, then ModePosPayView
    Treat,                // ModeTreatView
};

// A wallet code: one named by scanpay/alipay_pay_code or scanpay/wx_pay_code.
bool isWalletCode(const CodeTransaction& code, const PaymentOptions& options);

// The bank-card terminal's transaction flag: the text after "VYT2," of
// extraCategroy2; a null QString when the code is not a terminal payment.
QString terminalTransFlag(const CodeTransaction& code);

// Whether the code enters the local payment lists: arrangeCode greater than
// "9" as text, appScope containing "P", isHalt "F".
bool isListedPaymentCode(const CodeTransaction& code);
// Order of the payment lists: listOrder, then categoryCode, then code.
bool paymentListLess(const CodeTransaction& a, const CodeTransaction& b);

// The tabs of the checkout page that list the code (an "RCV" code may also be
// on the scan tab); empty when none does.
QList<PaymentTab> paymentTabsFor(const CodeTransaction& code, const PaymentOptions& options);

// The form the code opens when chosen on `tab`.
PaymentForm paymentFormFor(const CodeTransaction& code, PaymentTab tab, const PaymentOptions& options);

// The treat tab refuses to open while the bill's consumption is 0: "" or the text.
QString treatTabRefusal(const QString& consumption);

// Fast-food counter and mall screen (codes whose appScope contains "K").
enum class CounterPayment { Scan, Member, Terminal, CashWithChange, ExactAmount };
bool isCounterPaymentCode(const CodeTransaction& code);
CounterPayment counterPaymentFor(const CodeTransaction& code, const PaymentOptions& options);
// The terminal transaction type the counter uses.
inline QString counterTerminalTransType() { return QStringLiteral("05"); }
// "" when the tendered amount may be posted, else the text to show.
QString counterTenderRefusal(CounterPayment kind, const QString& tendered, const QString& due);

// Quick cashier: the automatic payment type is the last listed code whose
// appScope contains "KK" (nullptr when none).
std::shared_ptr<CodeTransaction> quickCashierAutoCode(const std::vector<std::shared_ptr<CodeTransaction>>& codes);
// "" when the payment may be posted, else the text to show.
QString quickCashierRefusal(const CodeTransaction& code, const QString& billCardNo, const QString& tendered,
                            const QString& due);

} // namespace model
