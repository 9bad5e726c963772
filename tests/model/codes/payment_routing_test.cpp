/*
 * Pins how a payment code finds its way to the cashier's screen: first to the tabs that show it,
 * then to the form used on one of those tabs. Further tests cover which codes are listed and in
 * what order, and the checks made at the counter and in the quick cashier. Codes are written as
 * short text specs that make turns into entities, while options supplies the settings that can
 * change the routing. Refusals are returned as message text, and an empty text means the payment
 * may go on.
 */
#include "entity/PaymentRouting.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// The rows below fill this struct by position, so the field order is part of the test data and a
// new field belongs at the end. Trailing fields that a row leaves out become "", not a null
// pointer.
struct CodeSpec {
    const char* code;
    const char* cat;
    const char* categoryCode = "";
    const char* codeTag = "";
    const char* catDept = "";
    const char* extra2 = "";
};

// The texts are copied into QStrings here, so a temporary spec such as make({"1", "PO"}) is fine.
std::shared_ptr<CodeTransaction> make(const CodeSpec& s)
{
    auto c = std::make_shared<CodeTransaction>();
    c->setCode(QString::fromUtf8(s.code));
    c->setCatPosting(QString::fromUtf8(s.cat));
    c->setCategoryCode(QString::fromUtf8(s.categoryCode));
    c->setCodeTag(QString::fromUtf8(s.codeTag));
    c->setCatDept(QString::fromUtf8(s.catDept));
    c->setExtraCategroy2(QString::fromUtf8(s.extra2));
    return c;
}

// The two wallet codes are the same for all callers, so 9801 and 9802 mean scan payment throughout
// these tests. Callers vary just the extra member categories and the switch that puts member cards
// on the scan tab.
PaymentOptions options(const char* memberCats = "", const char* scanRcv = "")
{
    PaymentOptions o;
    o.needReationPms = QString::fromUtf8(memberCats);
    o.alipayPayCode = QStringLiteral("9801");
    o.wxPayCode = QStringLiteral("9802");
    o.cardAccountScanPay = QString::fromUtf8(scanRcv);
    return o;
}

} // namespace

TEST(PaymentRouting, TabsAndFormsByPostingCategory)
{
    using T = PaymentTab;
    using F = PaymentForm;
    // Neighbouring rows show precedence. PO alone goes to PayNow, but category code C or D moves
    // it to BankCard. 9003 gets CashWithChange for "4000", yet 9006 with the same value gets
    // Terminal, so the "VYT2," prefix wins. 9802 has the unknown category ZZ and still lands on
    // Scan, so a wallet code does not depend on its category.
    struct Case {
        CodeSpec code;
        QList<PaymentTab> tabs;
        PaymentForm form; // on the first tab
    } cases[] = {
        {{"9000", "PO", "C"}, {T::BankCard}, F::Cash},
        {{"9001", "PO", "D", "", "T"}, {T::BankCard}, F::Card},
        {{"9002", "PO", "D", "", "", "VYT2,01"}, {T::BankCard}, F::Terminal},
        {{"9003", "PO", "", "4000"}, {T::PayNow}, F::CashWithChange},
        {{"9004", "RF", "", "", "T"}, {T::PayNow}, F::Card},
        {{"9005", "PO"}, {T::PayNow}, F::Cash},
        {{"9006", "PO", "", "4000", "", "VYT2,"}, {T::PayNow}, F::Terminal},
        {{"9007", "BXCP"}, {T::PayNow}, F::BreloxCoupon},
        {{"9008", "RCV"}, {T::PayNow}, F::Member},
        {{"9009", "VSK"}, {T::PayNow}, F::Member},
        {{"9010", "CAH"}, {T::PayNow}, F::MemberCoupon},
        {{"9011", "LCV"}, {T::PayNow}, F::None},
        {{"9012", "TF"}, {T::Transfer}, F::Room},
        {{"9013", "TA"}, {T::Transfer}, F::CityLedger},
        {{"9014", "TOF"}, {T::Transfer}, F::OtherHotelRoom},
        {{"9015", "TOA"}, {T::Transfer}, F::OtherHotelCityLedger},
        {{"9016", "RPQ"}, {T::Transfer}, F::Ticket},
        {{"9017", "CDJ"}, {T::Transfer}, F::Deposit},
        {{"9018", "ENT"}, {T::Treat}, F::Treat},
        {{"9019", "DSC"}, {T::Treat}, F::Treat},
        {{"9801", "PO"}, {T::Scan}, F::Scan},   // a wallet code leaves the pay-now tab
        {{"9802", "ZZ"}, {T::Scan}, F::Scan},
        {{"9020", "RNT"}, {}, F::None},         // not without the option
        {{"9021", "XYZ"}, {}, F::None},
    };
    const PaymentOptions o = options();
    for (const Case& c : cases) {
        const auto code = make(c.code);
        EXPECT_EQ(paymentTabsFor(*code, o), c.tabs) << c.code.code;
        // front() must not be called on an empty list. For rows without tabs the F::None is
        // therefore a filler that is not compared.
        if (!c.tabs.isEmpty()) {
            EXPECT_EQ(paymentFormFor(*code, c.tabs.front(), o), c.form) << c.code.code;
        }
    }
}

TEST(PaymentRouting, OptionsAddMemberCategoriesAndTheScanTab)
{
    // The same code has no tab in the table above. Naming its category in the option is what puts
    // it on PayNow, with the member form.
    const auto rnt = make({"9020", "RNT"});
    EXPECT_EQ(paymentTabsFor(*rnt, options("RNT")), QList<PaymentTab>{PaymentTab::PayNow});
    EXPECT_EQ(paymentFormFor(*rnt, PaymentTab::PayNow, options("RNT")), PaymentForm::Member);

    const auto rcv = make({"9008", "RCV"});
    // The parentheses around the list are needed because the preprocessor would otherwise split
    // the macro arguments at the comma inside the braces.
    EXPECT_EQ(paymentTabsFor(*rcv, options("", "T")), (QList<PaymentTab>{PaymentTab::PayNow, PaymentTab::Scan}));
    // One code can sit on two tabs, so its form depends on the tab passed in: MemberPayCode on
    // Scan, Member on PayNow.
    EXPECT_EQ(paymentFormFor(*rcv, PaymentTab::Scan, options("", "T")), PaymentForm::MemberPayCode);
    EXPECT_EQ(paymentFormFor(*rcv, PaymentTab::PayNow, options("", "T")), PaymentForm::Member);

    // A code without a category is not pulled in by the option's text.
    EXPECT_TRUE(paymentTabsFor(*make({"9030", ""}), options("RNT")).isEmpty());
}

TEST(PaymentRouting, TerminalFlagAndListFilter)
{
    // The flag is whatever follows the comma, so "VYT2,05" gives "05".
    EXPECT_EQ(terminalTransFlag(*make({"1", "PO", "", "", "", "VYT2,05"})), QStringLiteral("05"));
    EXPECT_EQ(terminalTransFlag(*make({"1", "PO", "", "", "", "VYT2,"})), QStringLiteral(""));
    // isNull is needed here because Qt treats a null and an empty string as equal. Null means the
    // prefix did not match, while "VYT2," matches with an empty flag.
    EXPECT_TRUE(terminalTransFlag(*make({"1", "PO", "", "", "", "VYT3,05"})).isNull());

    // A code is listed when its arrange code sorts after "9" as text, its scope contains P and it
    // is not halted. "91" passes because it extends "9", while "9" itself does not; "KP" shows
    // that P may stand anywhere in the scope.
    struct Case {
        const char* arrange;
        const char* scope;
        const char* halt;
        bool listed;
    } cases[] = {
        {"10", "P", "F", false}, // as text 10 is not greater than 9
        {"A1", "P", "F", true},  {"91", "KP", "F", true}, {"A1", "K", "F", false},
        {"A1", "P", "T", false}, {"", "P", "F", false},   {"9", "P", "F", false},
    };
    for (const Case& c : cases) {
        CodeTransaction t;
        t.setArrangeCode(QString::fromUtf8(c.arrange));
        t.setAppScope(QString::fromUtf8(c.scope));
        t.setIsHalt(QString::fromUtf8(c.halt));
        EXPECT_EQ(isListedPaymentCode(t), c.listed) << c.arrange << "/" << c.scope << "/" << c.halt;
    }

    CodeTransaction a, b;
    // List order compares as numbers: 9 comes before 10, which a text comparison would turn round.
    a.setListOrder(QStringLiteral("9"));
    b.setListOrder(QStringLiteral("10"));
    EXPECT_TRUE(paymentListLess(a, b));
    // With equal list order the category code decides, C before D. The reversed call must be
    // false, since sorting needs a strict order.
    b.setListOrder(QStringLiteral("9"));
    a.setCategoryCode(QStringLiteral("C"));
    b.setCategoryCode(QStringLiteral("D"));
    EXPECT_TRUE(paymentListLess(a, b));
    EXPECT_FALSE(paymentListLess(b, a));
}

TEST(PaymentRouting, TreatTabCounterAndQuickCashier)
{
    EXPECT_EQ(treatTabRefusal(QStringLiteral("0.00")), QStringLiteral("消费金额为0时，不允许使用款待结账！"));
    EXPECT_TRUE(treatTabRefusal(QStringLiteral("12")).isEmpty());

    const PaymentOptions o = options();
    // The wallet code again beats its category: 9801 is PO like the plain code below, which gets
    // CashWithChange. TA has no special handling here and ends up as ExactAmount.
    EXPECT_EQ(counterPaymentFor(*make({"9801", "PO"}), o), CounterPayment::Scan);
    EXPECT_EQ(counterPaymentFor(*make({"1", "LCP"}), o), CounterPayment::Member);
    EXPECT_EQ(counterPaymentFor(*make({"1", "RF", "", "", "", "VYT2,05"}), o), CounterPayment::Terminal);
    EXPECT_EQ(counterPaymentFor(*make({"1", "PO"}), o), CounterPayment::CashWithChange);
    EXPECT_EQ(counterPaymentFor(*make({"1", "TA"}), o), CounterPayment::ExactAmount);
    const QString mismatch = QStringLiteral("付款和消费金额不一致,不允许结账!");
    // The amounts are compared by value, so "100" matches "100.00" and 99 is refused.
    // CashWithChange lets 200 through for a bill of 100, because change can be given.
    EXPECT_EQ(counterTenderRefusal(CounterPayment::ExactAmount, QStringLiteral("99"), QStringLiteral("100.00")), mismatch);
    EXPECT_TRUE(counterTenderRefusal(CounterPayment::ExactAmount, QStringLiteral("100"), QStringLiteral("100.00")).isEmpty());
    EXPECT_TRUE(counterTenderRefusal(CounterPayment::CashWithChange, QStringLiteral("200"), QStringLiteral("100")).isEmpty());

    // k1 and k3 have the scope PKK and k2 has PK. A single K is not enough for automatic
    // selection, so k2 on its own yields nullptr. The comparison is between shared pointers, so
    // the very object from the list must come back.
    auto k1 = make({"1", "PO"});
    k1->setAppScope(QStringLiteral("PKK"));
    auto k2 = make({"2", "RCV"});
    k2->setAppScope(QStringLiteral("PK"));
    auto k3 = make({"3", "ENT"});
    k3->setAppScope(QStringLiteral("PKK"));
    EXPECT_EQ(quickCashierAutoCode({k1, k2, k3}), k3); // the last one listed wins
    EXPECT_EQ(quickCashierAutoCode({k2}), nullptr);

    // The amounts agree here, so the refusal can come just from the empty card number, which an
    // RCV code needs.
    EXPECT_EQ(quickCashierRefusal(*k2, QStringLiteral(""), QStringLiteral("10"), QStringLiteral("10")),
              QStringLiteral("当前主单卡号为空不允许使用会员卡结账!"));
    // With a card number present the amount is checked next, and 9 against 10 is refused.
    EXPECT_EQ(quickCashierRefusal(*k2, QStringLiteral("C001"), QStringLiteral("9"), QStringLiteral("10")), mismatch);
    EXPECT_TRUE(quickCashierRefusal(*k2, QStringLiteral("C001"), QStringLiteral("10"), QStringLiteral("10.00")).isEmpty());
    // ENT needs neither a card nor a matching amount: 50 against 10 passes with an empty card
    // number.
    EXPECT_TRUE(quickCashierRefusal(*k3, QStringLiteral(""), QStringLiteral("50"), QStringLiteral("10")).isEmpty());
}
