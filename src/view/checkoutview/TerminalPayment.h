#pragma once
// The bank-terminal procedure of a payment form: the amount check, the
// request-mode choice, one purchase (or supplementary entry) on the terminal
// through Vyt2MisService2, and, once the terminal approved and its voucher
// is saved, the posting of the payment with the voucher number as reason
// text.
//
// A charge the terminal approved is never left without a payment or a
// message, and never charged twice:
// - the approved voucher is held for its bill until the bill's lines, read
//   again after the posting, carry its trace number; any other answer (a
//   fault, a time-out, a refusal text) keeps the hold and says that the card
//   was charged, and the next "入账" on that bill posts the held voucher's
//   amount with its trace number, without a new purchase; the held vouchers
//   are kept in the per-user settings store, so this holds across a restart
//   of the program as well;
// - before a held voucher is posted the bill's lines are read: a voucher a
//   live line carries already (a posting the server kept though its answer
//   was lost) is dropped from the hold with a message, and nothing is posted;
//   a line carries it where lineCarrying looks (foliono first), the one
//   reading of every place that asks whether a charge is on a bill (the
//   checkout screen opening on a held charge, a line voided on the
//   terminal);
// - every posting is announced on the form (POSTING_EVENT) before its call
//   goes out, so that the checkout screen runs it under its posting state
//   and reads the bill again after a fault;
// - an approval that ends without a saved voucher (amount mismatch, refused
//   duplicate) is shown with its trace number and amount, and a request that
//   ends without any record from the terminal (a dropped connection, an
//   empty record) is shown as of unknown outcome; a refusal is the
//   terminal's and shows nothing;
// - a second "入账" while the choice is open, a request is out or a posting
//   is under way shows "移动支付不要重复点入账!" and sends nothing.

#include "runtime/events/EventDispatcher.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Vyt2MisService2;

namespace model {
class CodeTransaction;
class PosAccount;
class PosMaster;
}
namespace ruvo {
class UIComponent;
}

namespace views {

class PosCheckOutModeSelected;

// What the form hands the procedure at "入账".
struct TerminalPaymentBill {
    QString amountDue;   // the form's amount
    QString accnt;
    QString accnts;
    QString tableNo;
    std::shared_ptr<model::PosMaster> pm;
    std::shared_ptr<model::CodeTransaction> ta;
    QString remark;
};

class TerminalPayment {
public:
    static inline const QString ILLEGAL_AMOUNT = QStringLiteral("请输入合法的金额！");
    static inline const QString IN_USE = QStringLiteral("移动支付不要重复点入账!");
    // Raised on the form that started the procedure as a posting goes out.
    static inline const QString POSTING_EVENT = QStringLiteral("terminalPosting");
    static inline const QString NO_RESULT =
        QStringLiteral("未收到终端的交易结果，未入账。请核对终端是否已扣款，已扣款请用补登入账。");

    // Called with the posting's answer (the settlement number, or "").
    using Posted = std::function<void(const QString& billNo)>;

    TerminalPayment();
    ~TerminalPayment();
    TerminalPayment(const TerminalPayment&) = delete;
    TerminalPayment& operator=(const TerminalPayment&) = delete;

    // "入账" with the amount row's text; pop-ups open over `host`.
    void start(const TerminalPaymentBill& bill, const QString& amountText, ruvo::UIComponent* host, Posted posted);

    // An approved voucher whose payment is not posted yet, by bill.
    struct HeldVoucher {
        QString amount;    // yuan, two decimals, as approved
        QString traceNo;   // the voucher number
        QString taCode;
    };
    static std::optional<HeldVoucher> heldFor(const QString& accnt);
    // Drops the hold of a bill (a charge voided on the terminal).
    static void release(const QString& accnt);
    // The live line among those that carries the voucher number of a
    // terminal charge: in foliono, where the server keeps it, or, for a
    // server that writes it with the reason texts, in info1, info2 or reason;
    // null when none does (or the number is empty). The one reading of every
    // place that asks whether a charge is on a bill.
    static std::shared_ptr<model::PosAccount> lineCarrying(const std::vector<std::shared_ptr<model::PosAccount>>& lines,
                                                           const QString& voucherNo);
    // The message of a charge held and not posted.
    static QString heldText(const HeldVoucher& v);
    // The message of a held charge found posted on its bill.
    static QString postedText(const HeldVoucher& v);
    // Drops the hold of a bill when one of those lines of it carries the held
    // voucher (a posting the server kept though its answer was lost, or a
    // line voided on the terminal); the voucher dropped, else nothing.
    static std::optional<HeldVoucher> releaseIfOnBill(const QString& accnt,
                                                      const std::vector<std::shared_ptr<model::PosAccount>>& lines);
    // What the checkout screen shows as it opens on a bill (`sta` its state)
    // with a held charge: that it was posted after all (the hold dropped),
    // else the charge, to post or to drop once voided on the terminal.
    static void showHeld(const QString& accnt, const QString& sta,
                         const std::vector<std::shared_ptr<model::PosAccount>>& lines);
    // The settings store that keeps them.
    static inline const QString STORE_NAME = QStringLiteral("terminal_vouchers");
    // Forgets the vouchers loaded (tests); the store on disk stays and is
    // read again at the next use.
    static void reset();

    // The cents of a terminal amount: positive and at most 12 digits, else
    // nothing.
    static bool isTerminalAmount(const QString& text);

    // The driver of the request out (tests).
    std::shared_ptr<Vyt2MisService2> driver() const { return m_driver; }

private:
    void request(const QString& amountText, const QString& transType, const QString& traceNo);
    void approved(const QString& voucherNo);
    void failed();
    void post(const HeldVoucher& voucher);
    void postHeld(const HeldVoucher& voucher);
    // Reads the bill's live lines; `carried` tells whether one carries the voucher.
    void readLines(const HeldVoucher& voucher, std::function<void(bool carried)> then);
    void announcePosting();
    void stopListening();

    TerminalPaymentBill m_bill;
    Posted m_posted;
    std::shared_ptr<Vyt2MisService2> m_driver;
    rt::ListenerId m_signed = 0, m_signFailed = 0;
    std::weak_ptr<PosCheckOutModeSelected> m_choice;
    ruvo::UIComponent* m_host = nullptr;
    bool m_posting = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
