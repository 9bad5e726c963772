/*
 * Routes a payment code from its posting category to a checkout tab and then to the form it opens,
 * with simpler rules for the counter and the quick cashier. The choices are chains of tests in
 * which the first match wins, so the order of the tests is part of the rules. Wallet codes and
 * terminal codes are recognised by other fields than the category and cut across it, which is why
 * they are tested at different points in each chain. Nothing is stored between calls; the options
 * are passed in each time. The refusal functions return an empty string to let a payment through.
 */
#include "entity/PaymentRouting.h"

#include "entity/MenuRules.h"
#include "runtime/value/Decimal.h"

namespace model {

namespace {

bool oneOf(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v == QLatin1String(s))
            return true;
    return false;
}

// A category counts as a member payment when it occurs in the option's text.
bool inOptionList(const QString& category, const PaymentOptions& o)
{
    // Every text contains the empty string, so without the first test a code with no category
    // would count as a member payment.
    return !category.isEmpty() && o.needReationPms.contains(category);
}

bool isPayNowCategory(const QString& c, const PaymentOptions& o)
{
    // Categories from the option text join the fixed ones, so a category named there is listed
    // under pay-now even if a later test in paymentTabsFor would also accept it.
    return oneOf(c, {"PO", "RF", "LCP", "LCV", "RCP", "RCV", "CAH", "PY", "VSK", "ZPY", "BXCP"}) || inOptionList(c, o);
}

bool isMemberCategory(const QString& c)
{
    return oneOf(c, {"RCV", "LCP", "RCP", "PY", "VSK", "ZPY"});
}

rt::Decimal amountOf(const QString& s)
{
    // Rounding to two decimals makes "10.004" equal to "10.00" when amounts are compared.
    return rt::Decimal::parse(s).round(2);
}

} // namespace

QString paymentTabTitle(PaymentTab tab)
{
    switch (tab) {
    case PaymentTab::BankCard: return QStringLiteral("银行卡");
    case PaymentTab::PayNow: return QStringLiteral("现付");
    case PaymentTab::Transfer: return QStringLiteral("转账");
    case PaymentTab::Treat: return QStringLiteral("款待");
    case PaymentTab::Scan: return QStringLiteral("扫码");
    }
    // Reached only by a value outside the enum.
    return QString();
}

bool isWalletCode(const CodeTransaction& code, const PaymentOptions& o)
{
    const QString c = code.code();
    // Missing options are "", so an empty code would otherwise equal an unset option and pass as a
    // wallet.
    if (c.isEmpty())
        return false;
    return c == o.alipayPayCode || c == o.wxPayCode;
}

QString terminalTransFlag(const CodeTransaction& code)
{
    const QString e = code.extraCategroy2();
    static const QString prefix = QStringLiteral("VYT2,");
    if (!e.startsWith(prefix))
        return QString();
    const QString flag = e.mid(prefix.size());
    // Callers tell a terminal code by isNull(), so a bare "VYT2," must give an empty but non-null
    // string. "VYT2,05" gives "05".
    return flag.isNull() ? QStringLiteral("") : flag;
}

bool isListedPaymentCode(const CodeTransaction& code)
{
    // The comparison is by text: "98" passes, while "9" and "10" do not.
    return code.arrangeCode() > QLatin1String("9") && code.appScope().contains(QLatin1Char('P')) &&
           isActiveRow(code.isHalt());
}

bool paymentListLess(const CodeTransaction& a, const CodeTransaction& b)
{
    if (a.listOrder() != b.listOrder()) {
        const rt::Decimal x = rt::Decimal::parse(a.listOrder());
        const rt::Decimal y = rt::Decimal::parse(b.listOrder());
        // Different texts with the same value, such as "1" and "1.0", are not decided here and go
        // on to the category.
        if (!x.isNaN() && !y.isNaN() && x != y)
            return x < y;
        // When just one of the two is a number, it comes first.
        if (x.isNaN() != y.isNaN())
            return !x.isNaN();
        if (x.isNaN())
            return a.listOrder() < b.listOrder();
    }
    if (a.categoryCode() != b.categoryCode())
        return a.categoryCode() < b.categoryCode();
    return a.code() < b.code();
}

QList<PaymentTab> paymentTabsFor(const CodeTransaction& code, const PaymentOptions& o)
{
    const QString cat = code.catPosting();
    const bool wallet = isWalletCode(code, o);
    // Tested before the wallet rule, so a wallet code posted as "PO" in category "C" or "D" stays
    // on the bank-card tab alone.
    if (cat == QLatin1String("PO") && oneOf(code.categoryCode(), {"C", "D"}))
        return {PaymentTab::BankCard};
    // A wallet code skips pay-now and can reach the scan tab at the end, unless its category
    // belongs to the transfer or treat tab.
    if (isPayNowCategory(cat, o) && !wallet) {
        QList<PaymentTab> tabs{PaymentTab::PayNow};
        // The one case that gives two tabs; paymentFormFor then uses the tab to choose between the
        // member form and the pay-code form.
        if (cat == QLatin1String("RCV") && o.cardAccountScanPay == QLatin1String("T"))
            tabs << PaymentTab::Scan;
        return tabs;
    }
    if (oneOf(cat, {"TF", "TA", "TOF", "TOA", "RPQ", "CDJ"}))
        return {PaymentTab::Transfer};
    if (oneOf(cat, {"ENT", "DSC"}))
        return {PaymentTab::Treat};
    if (wallet)
        return {PaymentTab::Scan};
    return {};
}

PaymentForm paymentFormFor(const CodeTransaction& code, PaymentTab tab, const PaymentOptions& o)
{
    const QString cat = code.catPosting();
    // the bank-card tab holds only "PO" codes of category "C" or "D": the
    // terminal, bank-card or cash form, also for a wallet code or codeTag "4000"
    if (tab == PaymentTab::BankCard) {
        if (!terminalTransFlag(code).isNull())
            return PaymentForm::Terminal;
        return code.catDept() == QLatin1String("T") ? PaymentForm::Card : PaymentForm::Cash;
    }
    // A code that is neither a wallet nor "RCV" goes on to the general rules below.
    if (tab == PaymentTab::Scan) {
        if (isWalletCode(code, o))
            return PaymentForm::Scan;
        if (cat == QLatin1String("RCV"))
            return PaymentForm::MemberPayCode;
    }
    if (isWalletCode(code, o))
        return PaymentForm::Scan;
    if (cat == QLatin1String("BXCP"))
        return PaymentForm::BreloxCoupon;
    // Comes before the category tests, so on the pay-now tab a terminal code opens the terminal
    // form even if its category is a member one.
    if ((tab == PaymentTab::PayNow || tab == PaymentTab::BankCard) && !terminalTransFlag(code).isNull())
        return PaymentForm::Terminal;
    if (oneOf(cat, {"PO", "RF"})) {
        // The tag outranks the department: a code tagged "4000" with catDept "T" gets the form
        // with change, not the card form.
        if (code.codeTag() == QLatin1String("4000"))
            return PaymentForm::CashWithChange;
        if (code.catDept() == QLatin1String("T"))
            return PaymentForm::Card;
        return PaymentForm::Cash;
    }
    if (isMemberCategory(cat))
        return PaymentForm::Member;
    if (cat == QLatin1String("CAH"))
        return PaymentForm::MemberCoupon;
    // Returned explicitly, because the option text could otherwise turn this category into a
    // member payment further down.
    if (cat == QLatin1String("LCV"))
        return PaymentForm::None;
    if (cat == QLatin1String("TF"))
        return PaymentForm::Room;
    if (cat == QLatin1String("TA"))
        return PaymentForm::CityLedger;
    if (cat == QLatin1String("TOF"))
        return PaymentForm::OtherHotelRoom;
    if (cat == QLatin1String("TOA"))
        return PaymentForm::OtherHotelCityLedger;
    if (cat == QLatin1String("RPQ"))
        return PaymentForm::Ticket;
    if (cat == QLatin1String("CDJ"))
        return PaymentForm::Deposit;
    if (oneOf(cat, {"ENT", "DSC"}))
        return PaymentForm::Treat;
    // Placed last so that the option only adds categories: one that already has a form above, such
    // as "CAH", keeps it even when the option names it.
    if (inOptionList(cat, o))
        return PaymentForm::Member;
    return PaymentForm::None;
}

QString treatTabRefusal(const QString& consumption)
{
    const rt::Decimal c = rt::Decimal::parse(consumption);
    // Only a readable zero refuses, "0.00" included; a consumption that cannot be parsed lets the
    // tab open.
    if (!c.isNaN() && c.isZero())
        return QStringLiteral("消费金额为0时，不允许使用款待结账！");
    return QString();
}

bool isCounterPaymentCode(const CodeTransaction& code)
{
    // A scope containing "KK", which quickCashierAutoCode looks for, passes this test too.
    return code.appScope().contains(QLatin1Char('K'));
}

CounterPayment counterPaymentFor(const CodeTransaction& code, const PaymentOptions& o)
{
    const QString cat = code.catPosting();
    if (isWalletCode(code, o))
        return CounterPayment::Scan;
    // Member categories win over the terminal flag here, the reverse of the pay-now tab. "LCV" is
    // also a member payment at the counter, while paymentFormFor opens nothing for it.
    if (oneOf(cat, {"LCV", "RCV", "LCP", "RCP", "PY", "VSK"}))
        return CounterPayment::Member;
    if (!terminalTransFlag(code).isNull())
        return CounterPayment::Terminal;
    if (cat == QLatin1String("PO"))
        return CounterPayment::CashWithChange;
    return CounterPayment::ExactAmount;
}

QString counterTenderRefusal(CounterPayment kind, const QString& tendered, const QString& due)
{
    // The other kinds are not compared with the amount due.
    if (kind != CounterPayment::ExactAmount)
        return QString();
    const rt::Decimal t = amountOf(tendered);
    const rt::Decimal d = amountOf(due);
    // An amount that cannot be read is refused like a mismatch.
    if (t.isNaN() || d.isNaN() || t != d)
        return QStringLiteral("付款和消费金额不一致,不允许结账!");
    return QString();
}

std::shared_ptr<CodeTransaction> quickCashierAutoCode(const std::vector<std::shared_ptr<CodeTransaction>>& codes)
{
    std::shared_ptr<CodeTransaction> found;
    for (const auto& c : codes)
        if (c && c->appScope().contains(QLatin1String("KK")))
            found = c;
    return found;
}

QString quickCashierRefusal(const CodeTransaction& code, const QString& billCardNo, const QString& tendered,
                            const QString& due)
{
    const QString cat = code.catPosting();
    // These two skip the amount check: 100 tendered for 85 due passes.
    if (oneOf(cat, {"PO", "ENT"}))
        return QString();
    if (oneOf(cat, {"RCV", "RCP", "RPQ"}) && billCardNo.trimmed().isEmpty())
        return QStringLiteral("当前主单卡号为空不允许使用会员卡结账!");
    // Everything else must match the amount due, including member payments whose bill has a card
    // number: 100 for 85 is refused there.
    return counterTenderRefusal(CounterPayment::ExactAmount, tendered, due);
}

} // namespace model
