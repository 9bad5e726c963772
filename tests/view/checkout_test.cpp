// The checkout screen in the order screen's check-out mode, logged in against
// the test POS server with its payment codes in the local cache. The payment
// forms belong to their own screens: a small form here plays each of them
// under its class name, takes the fields the screen hands it and posts with
// updateCheckOut as a cash form does.
#include "view/tableselectview/pages/TolvarTicketV2Wnd.h"
#include "view/CheckoutScreenFixture.h"
#include "support/LocalRights.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckOutItem.h"
#include "component/CheckoutButton.h"
#include "component/CusTextArea.h"
#include "component/YesButton.h"
#include "component/FillGroup.h"
#include "component/LoadingView.h"
#include "dto/UserDto.h"
#include "entity/CodeTransaction.h"
#include "entity/PosMaster.h"
#include "event/CheckOutEvent.h"
#include "renderer/HandListRenderer2.h"
#include "ruvo/component/ButtonGroup.h"
#include "service/PosPluFacade.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginView.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/IModeView.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/PosPayChooseView.h"
#include "view/orderview/OrderView.h"
#include "view/checkoutview/PriceDetailView.h"
#include "renderer/PayDetailInfoListRenderer.h"
#include "component/CancelItem.h"
#include "component/AppPageList.h"
#include "ruvo/component/List.h"
#include "util/config/StaticVar.h"

#include <map>

namespace {

using views::OrderViewCheckOutView;

// What the screen handed the forms, form by form, in order.
std::vector<QString>& handed()
{
    // A function-local static, so one log is shared by the ten form types and outlives a test.
    // SetUp empties it, and a test that compares the order of entries empties it again just before
    // the press it looks at.
    static std::vector<QString> log;
    return log;
}

// Plays the payment form registered under `Name`: records the fields in the
// order they are set, posts the amount typed (the amount due unless a test
// types another) and answers with "checkOutEvent".
template <const char* Name>
class FormStandIn : public ruvo::UIComponent, public views::IModeView, public views::ICheckOutForm {
public:
    // Setting the amount also resets `typed`, so an untouched form posts the whole amount due. A
    // test that wants a part payment has to write `typed` after the form was handed its amount;
    // the next setAmount overwrites it.
    void setAmount(const QString& v) override { amount = typed = v; log("amount=" + v); }
    void setAccnts(const QString& v) override { accnts = v; log("accnts=" + v); }
    void setAccnt(const QString& v) override { accnt = v; log("accnt=" + v); }
    void setTableNo(const QString& v) override { tableNo = v; log("tableNo=" + v); }
    // The log names a bill by its account and a code by its code, which keeps entries comparable
    // as text. A null pointer is logged as an empty value instead of being dereferenced.
    void setPm(const std::shared_ptr<model::PosMaster>& v) override { pm = v; log("pm=" + (v ? v->accnt() : "")); }
    void setTa(const std::shared_ptr<model::CodeTransaction>& v) override { ta = v; log("ta=" + (v ? v->code() : "")); }
    void doOk() override
    {
        // In offline mode a press that reaches the form is counted and nothing is sent. This lets
        // the double-press test count presses without a posting being under way between them.
        if (offline) {
            ++oks;
            return;
        }
        // Posting needs both the bill and the code, since both are dereferenced or passed on
        // below. A form that was handed just one of them stays silent: no call and no event.
        if (!pm || !ta)
            return;
        // "0" goes with a payment of the full amount due, "1" with a different amount. With 100.00
        // due, typing 30 gives "1" and the untouched 100.00 gives "0". The comparison is on
        // decimals, so the way the number is written does not decide it.
        const QString coi = rt::Decimal::parse(typed) == rt::Decimal::parse(amount) ? "0" : "1";
        // The answer arrives after doOk has returned and the callback holds a plain `this`, so the
        // form has to stay alive until then. The screen learns the outcome through the event
        // dispatched there, not through a return value.
        service::PosPluFacade::updateCheckOut(coi, pm, tableNo, accnts, ta->code(), typed, "", "", "", "", "",
                                              [this](rt::ResultEvent& e) {
                                                  auto ev = std::make_shared<model::CheckOutEvent>("checkOutEvent");
                                                  // A string answer is passed on unread, be it a bill
                                                  // number or the text of a refusal; telling them
                                                  // apart is left to the receiver of the event. The
                                                  // NotASettlement case below relies on that. A result
                                                  // that is not a string becomes an empty billNo.
                                                  ev->billNo = e.result().isString() ? e.result().asString() : "";
                                                  dispatchEvent(ev);
                                              });
    }
    // The template argument is put in front, giving entries such as "ModeCashView:amount=100.00",
    // so that one log can tell which form received a value.
    void log(const QString& s) { handed().push_back(QString::fromUtf8(Name) + ":" + s); }
    QString amount, typed, accnts, accnt, tableNo;
    bool offline = false;
    // Counts presses in offline mode; a press that posts to the server leaves it unchanged.
    int oks = 0;
    std::shared_ptr<model::PosMaster> pm;
    std::shared_ptr<model::CodeTransaction> ta;
};

// Named arrays and not literals at the point of use, because a string literal cannot be a template
// argument of type `const char*` while an array with static storage can. The same arrays serve as
// registry keys and as the names shownForm compares.
constexpr char kCash[] = "ModeCashView";
constexpr char kOnlyCash[] = "ModeOnlyCashView";
constexpr char kCard[] = "ModeCardView";
constexpr char kTerminal[] = "ModeVyt2View";
constexpr char kScan[] = "ModeScanView";
constexpr char kVip[] = "ModeVipView";
constexpr char kCah[] = "ModeCahView";
constexpr char kFo[] = "ModeFoView";
constexpr char kAr[] = "ModeArView";
constexpr char kTreat[] = "ModeTreatView";

// The bill most tests use. One test swaps its last digit to get a separate bill per row, so the
// number has to end in a single running digit.
const QString kBillNo = QStringLiteral("P2612275001");

class Checkout : public CheckoutScreenFixture {
protected:
    void SetUp() override
    {
        CheckoutScreenFixture::SetUp();
        // The log is static and would still hold the entries of the test run before this one.
        handed().clear();
        // The default user of these tests. The settlement test counts on it: a bill settled by
        // ADMIN is revoked with the short question that names nobody.
        identifyAs("ADMIN");
        // a login starts the general fault routing
        ExceptUtil::start();
        // the payment codes of this screen's routes, the two wallet codes named
        setOption("scanpay", "alipay_pay_code", "5006");
        setOption("scanpay", "wx_pay_code", "5007");
        // Just the codes 5001 to 5999 stay in the cache, which is what makes the exact tab lists
        // in the tests possible. The cast compares ids as numbers; as text, "50010" would also
        // fall between "5001" and "5999". Codes added by a test with other ids must come after
        // this SetUp.
        EntityManager::getInstance().sqlConnection().execute(
            "DELETE FROM CodeTransaction WHERE CAST(id AS INTEGER) NOT BETWEEN 5001 AND 5999", {});
        ScreenRegistry::add<FormStandIn<kCash>>(kCash);
        ScreenRegistry::add<FormStandIn<kOnlyCash>>(kOnlyCash);
        ScreenRegistry::add<FormStandIn<kCard>>(kCard);
        ScreenRegistry::add<FormStandIn<kTerminal>>(kTerminal);
        ScreenRegistry::add<FormStandIn<kScan>>(kScan);
        ScreenRegistry::add<FormStandIn<kVip>>(kVip);
        ScreenRegistry::add<FormStandIn<kCah>>(kCah);
        ScreenRegistry::add<FormStandIn<kFo>>(kFo);
        ScreenRegistry::add<FormStandIn<kAr>>(kAr);
        ScreenRegistry::add<FormStandIn<kTreat>>(kTreat);
    }
    void TearDown() override
    {
        // requestTimeout is static and would carry over to the next test. It is restored here
        // because a failed ASSERT may leave the time-out case before the test puts the value back
        // itself.
        RemoteConn::requestTimeout = savedTimeout;
        CheckoutScreenFixture::TearDown();
    }

    // A bill of the server: one placed line per amount (with its service
    // charge and discount) and one live payment per credit.
    void bill(const QString& accnt, const QString& sta, const QStringList& amounts, const QString& srv,
              const QString& dsc, const QStringList& credits, const QString& table = "A09")
    {
        // The bill is written straight into the server's tables, without the calls a real sale
        // would make, so a test can start from whatever state it names: "I", "S" or "O". It has to
        // be there before the page is opened on it.
        server->db().insertRow("pos_master", billRow(accnt, table, sta));
        // Service charge and discount go on the first line and the others get "0", so the bill's
        // totals equal the arguments however many lines there are. Amounts 60 and 40 with srv 10
        // and dsc 5 give 100, 10 and 5, not 20 and 10.
        int n = 0;
        for (const QString& a : amounts)
            server->db().insertRow("pos_detail", lineRow(accnt, a, n == 0 ? srv : QString("0"), n == 0 ? dsc : QString("0"))),
                ++n;
        // Counting starts again for the payments, which are named 付款1, 付款2 and so on in the order
        // of the credits; the tile tests recognise them by these names. They are stored with state
        // "I", where a cancelled payment has "X".
        n = 0;
        for (const QString& c : credits)
            server->db().insertRow("pos_account", {{"hotel_group_id", rt::Value(1)},
                                                   {"hotel_id", rt::Value(11)},
                                                   {"accnt", rt::Value(accnt)},
                                                   {"paycode", rt::Value(QString("5002"))},
                                                   {"descript", rt::Value(QString("付款%1").arg(++n))},
                                                   {"credit", rt::Value(c)},
                                                   {"sta", rt::Value(QString("I"))}});
    }

    QStringList tileTexts(OrderViewCheckOutView* page) const
    {
        // Label, price and the visibility of the close icon are folded into one string per tile,
        // so a comparison also catches an icon that is shown on an empty tile or missing from a
        // filled one.
        QStringList out;
        for (int n = 0; n < 4; ++n) {
            auto* t = page->tile(n);
            out << t->noteLabel()->text() + " " + t->priceLabel()->text() +
                       (testsupport::UiDriver::isShown(t->closeIcon()) ? " x" : "");
        }
        return out;
    }
    // The labels of the code tiles of the tab shown.
    QStringList codeLabels(OrderViewCheckOutView* page) const
    {
        // Cells of the class that clickTab presses are left out, so the result holds code tiles. A
        // "更多" tile is an ordinary cell here and does appear in the list.
        QStringList out;
        for (auto& cell : ui->findAll<widgets::HandListRenderer2>(page->codeTiles()))
            if (!dynamic_cast<widgets::ButtonGroupButtonForFlag*>(cell.get()))
                out << cell->labelText();
        return out;
    }
    void clickTab(OrderViewCheckOutView* page, const QString& title)
    {
        clickCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), title);
    }
    void clickCode(OrderViewCheckOutView* page, const QString& label)
    {
        clickCell<widgets::HandListRenderer2>(page->codeTiles(), label);
    }
    // The name of the form the navigator shows ("" for none).
    static QString shownForm(OrderViewCheckOutView* page)
    {
        // The form is identified by its registered name and not by its C++ type. The result "?"
        // means a form is shown that is none of the ten, which a test can tell from "", no form at
        // all.
        auto* f = page->modeView()->currentDisplayObject();
        if (!f)
            return QString();
        for (const char* name : {kCash, kOnlyCash, kCard, kTerminal, kScan, kVip, kCah, kFo, kAr, kTreat})
            if (ScreenRegistry::isA(f, QString::fromUtf8(name)))
                return QString::fromUtf8(name);
        return QStringLiteral("?");
    }
    void press(widgets::CheckoutButton* b)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so a press that did
        // not land is usually followed by further failures in the caller. The first one reported
        // is the one to read.
        ASSERT_TRUE(ui->click(b));
        ui->stepFrames(2);
    }
    // A press of the lower button after the guard's second has passed.
    void pressLower(OrderViewCheckOutView* page, bool wait = true)
    {
        // The screen refuses a second press up to and including 1000 ms after the first, so 1100
        // ms puts this press beyond the guard whatever was pressed before. With `wait` false the
        // helper returns while the posting may still be out, which the tests of delayed and
        // failing calls need.
        ui->advance(1100);
        press(page->lowerButton());
        if (wait)
            settle();
    }
    int payments(const QString& accnt) const
    {
        // Counts rows in whatever state they are, so a cancelled payment would still be included.
        // It answers whether a posting reached the server, not what is paid.
        return db("SELECT COUNT(*) FROM pos_account WHERE accnt = ?", {rt::Value(accnt)}).at(0).at(0).toInt();
    }
    QString state(const QString& accnt) const
    {
        // The bill has to exist: `at(0)` on an empty result fails instead of giving an empty
        // state.
        return db("SELECT sta FROM pos_master WHERE accnt = ?", {rt::Value(accnt)}).at(0).at(0);
    }
    bool maskShown() const
    {
        // No mask object at all counts as no mask shown, so this can be asked before a call has
        // been made.
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }

    // Presses the order screen's bar button of that label (behind "更多..." when it does not fit).
    void clickBar(const QString& label)
    {
        // The lookup finds the button by label whether or not it is on view, so finding it is not
        // enough to click it. Its visibility decides if the overflow has to be opened first.
        auto* b = order->button(label);
        ASSERT_TRUE(b) << label.toStdString() << " in " << order->buttonLabels().join(",").toStdString();
        if (!testsupport::UiDriver::isShown(b)) {
            ASSERT_TRUE(ui->clickText("更多..."));
            ui->stepFrames(2);
        }
        ASSERT_TRUE(ui->click(b)) << label.toStdString();
        ui->stepFrames(2);
        settle();
    }

    // Read when the fixture object is built, which is before SetUp and before a test can shorten
    // the time-out. The retry in the fault tests uses it as well as TearDown.
    int savedTimeout = RemoteConn::requestTimeout;
};

TEST_F(Checkout, TheAmountRowsShowTheServersTotalsAndTheAmountDueWithTwoDecimals)
{
    struct Case {
        const char* accnt;
        QStringList credits;
        const char* paid;
        const char* due;
    };
    // Both bills have 60 + 40 in lines, 10 service and 5 discount, which makes 105. With 20 paid,
    // 85.00 is due. With 100 + 20 paid, the amount due goes below zero to -15.00 and is shown with
    // its sign, not cut off at zero.
    const Case cases[] = {{"P2612275001", {"20"}, "20.00", "85.00"}, {"P2612275002", {"100", "20"}, "120.00", "-15.00"}};
    for (const Case& c : cases) {
        bill(c.accnt, "I", {"60", "40"}, "10", "5", c.credits);
        auto* page = openForCheckout(c.accnt);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->rowText("账号："), c.accnt);
        EXPECT_EQ(page->rowText("主餐台："), "A09");
        EXPECT_EQ(page->rowText("当前消费："), "100.00");
        EXPECT_EQ(page->rowText("服务费："), "10.00");
        EXPECT_EQ(page->rowText("折扣："), "5.00");
        EXPECT_EQ(page->rowText("付款："), c.paid);
        EXPECT_EQ(page->rowText("应收："), c.due) << c.accnt;
        // The row lookup above reads the value by its caption; this finds the same text on the
        // screen independently of the rows.
        EXPECT_TRUE(ui->findByText(c.due)) << c.due;
    }
}

TEST_F(Checkout, FivePaymentsShowTheFirstFourOnTilesWithCloseIcons)
{
    // One payment more than there are tiles. The fifth is simply not on a tile, and the prices
    // keep the form they were stored in: 20.5 is not padded to 20.50 as in the amount rows.
    bill(kBillNo, "I", {"200"}, "0", "0", {"10", "20.5", "30", "40", "50"});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    EXPECT_EQ(tileTexts(page), (QStringList{"付款1 ￥10 x", "付款2 ￥20.5 x", "付款3 ￥30 x", "付款4 ￥40 x"}));

    // The opposite case on a second bill: three tiles have no payment and fall back to a
    // placeholder with ￥0. They carry no close icon, as there is nothing to cancel.
    bill("P2612275002", "I", {"200"}, "0", "0", {"10"});
    page = openForCheckout("P2612275002");
    EXPECT_EQ(tileTexts(page), (QStringList{"付款1 ￥10 x", "付款方式 ￥0", "付款方式 ￥0", "付款方式 ￥0"}));
}

TEST_F(Checkout, CodesAreSortedIntoTheTabsAndEachOpensTheFormOfItsRoute)
{
    bill(kBillNo, "I", {"100"}, "0", "0", {});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    // the first code of "现付" is highlighted and its form opened by the load
    EXPECT_EQ(shownForm(page), kOnlyCash);
    EXPECT_FALSE(page->cover()->visible());

    struct Route {
        const char* tab;
        const char* code;
        const char* form;   // "" opens nothing: the form shown before stays
    };
    // Rows with an empty form are codes whose press must not replace the form on view. They are
    // part of the table so that a code of that kind opening a form by mistake is noticed.
    const Route routes[] = {
        {"现付", "现金", kOnlyCash},   {"现付", "人民币", kCash}, {"现付", "信用卡", kCard},
        {"现付", "会员卡", kVip},      {"现付", "会员券", kCah},  {"现付", "代金券", ""},
        {"扫码", "支付宝钱包", kScan},     {"扫码", "微信", kScan},   {"银行卡", "银联刷卡", kCash},
        {"银行卡", "银行卡终端", kTerminal}, {"转账", "挂房账", kFo}, {"转账", "挂AR账", kAr},
        {"转账", "票券", ""},          {"转账", "订金", ""},      {"款待", "款待", kTreat},
    };
    // The map is walked in the order of its keys, not as written here. That does no harm, since
    // each expectation concerns the tab pressed just before it.
    const std::map<QString, QStringList> tabs{{"现付", {"现金", "人民币", "信用卡", "会员卡", "会员券", "代金券"}},
                                              {"扫码", {"支付宝钱包", "微信"}},
                                              {"银行卡", {"银联刷卡", "银行卡终端"}},
                                              {"转账", {"挂房账", "挂AR账", "票券", "订金"}},
                                              {"款待", {"款待"}}};
    for (const auto& [tab, codes] : tabs) {
        clickTab(page, tab);
        EXPECT_EQ(codeLabels(page), codes) << tab.toStdString();
    }
    for (const Route& r : routes) {
        clickTab(page, r.tab);
        // a tile not highlighted yet: a press chooses it
        auto* code = page->codeTiles()->selectedItem().as<model::CodeTransaction>().get();
        if (code && code->descript() == QString::fromUtf8(r.code))
            clickCode(page, r.code);   // clears the highlight; the next press chooses it again
        // Read after the press that may have cleared the highlight and right before the press
        // under test, so that a code without a form is compared with exactly what that press found
        // on screen.
        const QString before = shownForm(page);
        clickCode(page, r.code);
        EXPECT_EQ(shownForm(page), *r.form ? QString::fromUtf8(r.form) : before) << r.tab << " " << r.code;
        // the deposit code opens its chooser over the screen first
        if (auto chooser = ui->find<views::PosPayChooseView>(); chooser && testsupport::UiDriver::isShown(chooser.get())) {
            // The chooser has to be closed before the loop goes on; left open, it would lie over
            // the tab bar and the tiles the next row presses.
            ASSERT_TRUE(ui->click(chooser->cancelButton()));
            ui->stepFrames(2);
        }
        // and the ticket code its ticket window
        if (auto tickets = ui->find<views::TolvarTicketV2Wnd>(); tickets && testsupport::UiDriver::isShown(tickets.get())) {
            settle();
            ASSERT_TRUE(ui->click(tickets->cancelButton()));
            ui->stepFrames(2);
        }
    }

    // the member form takes `amount` last; a plain form first
    clickTab(page, "现付");
    // Emptied after the tab press and not before it, because changing the tab may itself open a
    // form and hand it its fields. What follows comes from the press on the code alone.
    handed().clear();
    clickCode(page, "会员卡");
    // Here the whole sequence is compared. With `amount` last, the member form already has its
    // bill and code by the time it is given the amount.
    EXPECT_EQ(handed(), (std::vector<QString>{"ModeVipView:accnts=" + kBillNo, "ModeVipView:accnt=" + kBillNo,
                                              "ModeVipView:tableNo=A09", "ModeVipView:pm=" + kBillNo,
                                              "ModeVipView:ta=5008", "ModeVipView:amount=100.00"}));
    handed().clear();
    clickCode(page, "人民币");
    // For a plain form just the two ends are fixed: the amount comes first and the code last. The
    // order of the fields between them is left open.
    EXPECT_EQ(handed().front(), "ModeCashView:amount=100.00");
    EXPECT_EQ(handed().back(), "ModeCashView:ta=5002");
}

// The "银行卡" tab opens the terminal, bank-card or cash form by its own
// table, also for a code that is a wallet code or has codeTag "4000".
TEST_F(Checkout, TheBankCardTabOpensTheTerminalCardOrCashForm)
{
    bill(kBillNo, "I", {"100"}, "0", "0", {});
    struct Row {
        const char* what;
        const char* wxPayCode;
        const char* codeTag;
        const char* catDept;
        const char* extra;
        const char* form;
    };
    // In the ordinary rows the wallet code is 5007, as SetUp leaves it; the value 5004 turns 银联刷卡
    // itself into a wallet code. The table shows the precedence on this tab: the terminal entry in
    // `extra` gives the terminal, catDept "T" the card form, the rest cash. Neither the wallet
    // code nor codeTag changes that.
    const Row rows[] = {
        {"a terminal code", "5007", "", "", "VYT2,2", kTerminal},
        {"catDept T", "5007", "", "T", "", kCard},
        {"otherwise", "5007", "", "", "", kCash},
        {"a wallet code", "5004", "", "", "", kCash},
        {"a wallet code with catDept T", "5004", "", "T", "", kCard},
        {"codeTag 4000", "5007", "4000", "", "", kCash},
        {"codeTag 4000 with catDept T", "5007", "4000", "T", "", kCard},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        setOption("scanpay", "wx_pay_code", r.wxPayCode);
        // All three columns are written for each row, so nothing of the row before is left behind.
        // The update comes before the page is opened, so that the page is built from the changed
        // code.
        EntityManager::getInstance().sqlConnection().execute(
            "UPDATE CodeTransaction SET codeTag = ?, catDept = ?, extraCategroy2 = ? WHERE code = '5004'",
            {QString::fromUtf8(r.codeTag), QString::fromUtf8(r.catDept), QString::fromUtf8(r.extra)});
        auto* page = openForCheckout(kBillNo);
        ASSERT_TRUE(page);
        clickTab(page, "银行卡");
        EXPECT_EQ(codeLabels(page), (QStringList{"银联刷卡", "银行卡终端"}));
        // 银联刷卡 is the first code of its tab and may be highlighted already. A press on a
        // highlighted tile clears it, so in that case one extra press is needed before the one
        // that chooses it.
        auto* code = page->codeTiles()->selectedItem().as<model::CodeTransaction>().get();
        if (code && code->code() == "5004")
            clickCode(page, "银联刷卡");
        clickCode(page, "银联刷卡");
        EXPECT_EQ(shownForm(page), QString::fromUtf8(r.form));
    }
}

TEST_F(Checkout, TheTreatTabIsRefusedAtAnAmountDueOfZero)
{
    // One line of 100 and one payment of 100 leave exactly 0 due, while the bill is still in state
    // "I" and could otherwise be worked on.
    bill(kBillNo, "I", {"100"}, "0", "0", {"100"});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    // Moving to the second tab first gives the refusal something to return to. From the first tab,
    // staying put and being reset to index 0 would look the same.
    clickTab(page, "扫码");
    clickTab(page, "款待");
    EXPECT_EQ(boxes(), onlyBox("消费金额为0时，不允许使用款待结账！", "提醒"));
    // Both the highlighted tab and the codes below it have to remain those of 扫码; checking the
    // index alone would miss tiles that had already changed.
    EXPECT_EQ(page->tabBar()->selectedIndex(), 1);
    EXPECT_EQ(codeLabels(page), (QStringList{"支付宝钱包", "微信"}));
}

TEST_F(Checkout, TheButtonsFollowTheBillThroughPartPaymentSettlementAndRevoke)
{
    bill(kBillNo, "I", {"60", "40"}, "0", "0", {});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    // The two captions are joined so that one comparison covers both buttons: 折扣 above and 入账
    // below while the bill is open, 账单 and 撤销 once it is settled.
    EXPECT_EQ(page->upperLabel() + page->lowerLabel(), "折扣入账");
    EXPECT_FALSE(ui->savePng("checkout_open").isEmpty());

    // a part payment: the bill stays open, the next tile takes the line
    clickCode(page, "人民币");
    auto* cash = dynamic_cast<FormStandIn<kCash>*>(page->modeView()->currentDisplayObject());
    ASSERT_TRUE(cash);
    // Typing 30 against 100.00 due makes the form send "1", so the server books the payment and
    // leaves the bill open.
    cash->typed = "30";
    pressLower(page);
    EXPECT_EQ(page->upperLabel() + page->lowerLabel(), "折扣入账");
    EXPECT_EQ(page->rowText("应收："), "70.00");
    EXPECT_EQ(tileTexts(page).front(), "人民币 ￥30 x");
    auto row = db("SELECT paycode, credit, flag, sta FROM pos_account WHERE accnt = ?", {rt::Value(kBillNo)});
    EXPECT_EQ(row.at(0), (QStringList{"5002", "30.00", "1", "I"}));
    EXPECT_FALSE(ui->savePng("checkout_partly_paid").isEmpty());

    // the rest settles it: "账单" and "撤销", the print data gathered
    pressLower(page);
    EXPECT_EQ(state(kBillNo), "O");
    EXPECT_EQ(page->upperLabel() + page->lowerLabel(), "账单撤销");
    EXPECT_EQ(page->rowText("应收："), "0.00");
    // Asserted and not just expected, because the next lines read through this pointer.
    ASSERT_TRUE(page->printData());
    EXPECT_EQ(page->printData()->get("accnt").toString(), kBillNo);
    EXPECT_EQ(page->printData()->get("printMode").toString(), "N");
    EXPECT_EQ(page->printData()->get("isReturn").toString(), "F");
    EXPECT_FALSE(page->billNo().isEmpty());
    EXPECT_FALSE(ui->savePng("checkout_settled").isEmpty());
    // a settled bill's tiles cancel nothing
    server->clearRecords();
    ASSERT_TRUE(ui->click(page->tile(0)->closeIcon()));
    settle();
    EXPECT_TRUE(boxes().empty());

    // revoke by the settling user: the question, then the bill reopens with its payments
    pressLower(page);
    // The bill was settled by the user who is still logged in, so the question carries no name.
    // The next test has the other wording.
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("确定要撤销结账?", "提示", {"是", "否"})}));
    answer("是");
    settle();
    ASSERT_EQ(server->callsTo("updateCheckoutRevoke").size(), 1);
    const auto revoke = server->callsTo("updateCheckoutRevoke").at(0);
    // the business day as the workstation reads it
    EXPECT_EQ(revoke.arg(0).toString(), seedBizDate().date().toString(Qt::ISODate));
    EXPECT_EQ(revoke.arg(3).toString(), "C");
    EXPECT_EQ(revoke.arg(4).toString(), "ADMIN");
    // A revoked bill comes back as "C", not as the "I" it had before settlement, and the buttons
    // treat it as open again. Both payments stay on it: 30 and 70.
    EXPECT_EQ(state(kBillNo), "C");
    EXPECT_EQ(page->upperLabel() + page->lowerLabel(), "折扣入账");
    EXPECT_EQ(tileTexts(page).mid(0, 2), (QStringList{"人民币 ￥30 x", "人民币 ￥70 x"}));
}

TEST_F(Checkout, ARevokeTheServerRefusesIsShownAndThePageReloads)
{
    bill(kBillNo, "O", {"100"}, "0", "0", {"100"});
    // The bill is made to look settled by someone other than the user logged in: it gets a bill
    // number and another user in modify_user. That name is what the question then quotes.
    server->db().exec("UPDATE pos_master SET billno = 'B2612270001', modify_user = 'WANG' WHERE accnt = ?",
                      {rt::Value(kBillNo)});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->lowerLabel(), "撤销");
    // The refusal is an ordinary string answer and not a fault, so the screen has to recognise it
    // by content and show it as a message.
    server->scriptAnswer("updateCheckoutRevoke", rt::Value(QString("今日已交班,不能撤销结账")));
    // Opening the page has already loaded the bill, so the check below is on the difference. One
    // more load shows that a refusal refreshes the page too.
    const int loads = server->callsTo("updateGetPosMasterDtoForCo").size();
    pressLower(page);
    // another user settled it: the question names them
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("该主单是由WANG结账的,\n确定要撤销结账?", "提示", {"是", "否"})}));
    answer("是");
    settle();
    EXPECT_EQ(boxes(), onlyBox("今日已交班,不能撤销结账", "提醒"));
    EXPECT_EQ(server->callsTo("updateGetPosMasterDtoForCo").size(), loads + 1);
    EXPECT_EQ(state(kBillNo), "O");
    EXPECT_EQ(page->upperLabel() + page->lowerLabel(), "账单撤销");
}

TEST_F(Checkout, RightsArePostingRightsAndTheOthersSettlementNeedsItsOwn)
{
    bill(kBillNo, "S", {"100"}, "0", "0", {});
    identifyAs("WANG");
    testsupport::loginAs("WANG");
    // WANG may post, not on a hung bill
    int id = 5900;
    // With the general right granted, a refusal can come just from the additional right that a
    // bill in state "S" needs. Without this line the test would stop at the first right and prove
    // nothing about the second.
    testsupport::grantRight(id, "WANG", "pos!posCashier!checkOut");
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    pressLower(page);
    // The size is asserted because the next lines read the first box.
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes().at(0).title, "提示信息:");
    EXPECT_TRUE(boxes().at(0).text.contains("S单结账")) << boxesText();
    EXPECT_EQ(payments(kBillNo), 0);
}

// Each right the lower button needs, missing: the text naming it under
// "提示信息:", and nothing sent.
TEST_F(Checkout, EachMissingRightOfTheLowerButtonIsNamedAndNothingIsSent)
{
    struct Row {
        const char* what;
        const char* sta;
        const char* settledBy;
        QStringList granted;
        const char* code;
        const char* descript;
    };
    // Where a press needs two rights, the first is granted so that the second is the one missing:
    // checkOut for the "S" bill, checkRe for a bill another user settled. The third row's bill was
    // settled by the acting user and so fails at checkRe itself.
    const Row rows[] = {
        {"结账", "I", "", {}, "pos!posCashier!checkOut", "结账"},
        {"S单结账", "S", "", {"pos!posCashier!checkOut"}, "pos!posCashier!checkOutS", "S单结账"},
        {"撤销", "O", "WANG", {}, "pos!posCashier!checkRe", "撤销结账"},
        {"撤销他人", "O", "ADMIN", {"pos!posCashier!checkRe"}, "pos!posCashier!checkReOth", "撤销他人结账"},
    };
    identifyAs("WANG");
    testsupport::loginAs("WANG");
    int id = 5900, n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Grants of the row before would otherwise add up, and a later row would no longer be
        // missing the right it names.
        EntityManager::getInstance().sqlConnection().execute("DELETE FROM UserPosAuthUserAuth WHERE userCode = 'WANG'", {});
        for (const QString& code : r.granted)
            testsupport::grantRight(id, "WANG", code);
        // Replaces the last digit by the row's number: P2612275001 for the first row up to
        // P2612275004 for the fourth. A bill left by an earlier row can thus not clash with the
        // new one.
        const QString accnt = kBillNo.left(kBillNo.size() - 1) + QString::number(++n);
        // A settled bill is given a payment that covers its 100, an open one none, so state and
        // amounts agree with each other.
        bill(accnt, r.sta, {"100"}, "0", "0", QString(r.sta) == "O" ? QStringList{"100"} : QStringList{});
        if (*r.settledBy)
            server->db().exec("UPDATE pos_master SET billno = ?, modify_user = ? WHERE accnt = ?",
                              {rt::Value("B" + accnt), rt::Value(QString::fromUtf8(r.settledBy)), rt::Value(accnt)});
        auto* page = openForCheckout(accnt);
        ASSERT_TRUE(page);
        // Done after the page has loaded, so the checks below see just what the press sent.
        server->clearRecords();
        pressLower(page);
        EXPECT_EQ(boxes(), onlyBox(QStringLiteral("您的权限不足！\n权限代码：") + r.code + QStringLiteral(" 权限描述：") +
                                       QString::fromUtf8(r.descript),
                                   "提示信息:"));
        // Closes the message; a box left open would be counted together with the next row's.
        answer();
        EXPECT_TRUE(server->callsTo("updateCheckOut").isEmpty());
        EXPECT_TRUE(server->callsTo("updateCheckoutRevoke").isEmpty());
    }
}

// A press while a posting is out posts nothing, also when the busy mask
// does not hold the pointer (it closed, or the press came another way).
TEST_F(Checkout, APressWhileAPostingIsOutPostsNothingWithoutTheMask)
{
    bill(kBillNo, "I", {"100"}, "0", "0", {});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    clickCode(page, "人民币");
    auto* cash = dynamic_cast<FormStandIn<kCash>*>(page->modeView()->currentDisplayObject());
    ASSERT_TRUE(cash);
    cash->typed = "30";
    // Holds back the first answer long enough for the second press to fall while the posting is
    // still out.
    server->scriptDelay("updateCheckOut", 1500);
    pressLower(page, false);
    // Waits until the call has reached the server. Without this the second press might come before
    // the first had been sent, and the test would show something else.
    ASSERT_TRUE(until([&] { return server->callsTo("updateCheckOut").size() == 1; }));
    if (auto* mask = widgets::LoadingView::getInstance())
        mask->close();
    // This helper moves the clock past the one-second guard, so the guard cannot be what stops the
    // press. With the mask closed as well, what remains is the screen's own check for a posting
    // that is out.
    pressLower(page, false);
    // Service::num is the number of calls still waiting for an answer; a second posting would make
    // it 2.
    EXPECT_EQ(Service::num, 1) << "no second call";
    settle();
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), 1);
    EXPECT_EQ(payments(kBillNo), 1);
    // Such a press is dropped silently, unlike a press that is too quick, which brings up a
    // message.
    EXPECT_TRUE(boxes().empty()) << boxesText();
}

TEST_F(Checkout, ADoublePressPostsOnce)
{
    bill(kBillNo, "I", {"100"}, "0", "0", {});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    clickCode(page, "人民币");
    auto* cash = dynamic_cast<FormStandIn<kCash>*>(page->modeView()->currentDisplayObject());
    ASSERT_TRUE(cash);

    // the guard on the test clock, the form told to post without a call
    cash->offline = true;
    struct Round {
        int secondAfterMs;
        bool secondPosts;
        int thirdAfterMs;   // after the first press; 0: none
    };
    // The limit is tested on both sides: 1000 ms after the first press is refused, 1001 ms posts.
    // The first round also shows that a refused press does not start the guard again: the third
    // press comes 300 ms after the refused one, but 1100 ms after the first, and is taken.
    const Round rounds[] = {{800, false, 1100}, {1000, false, 0}, {1001, true, 0}};
    for (const Round& r : rounds) {
        // Moves past the guard of the round before, so the first press of each round is accepted.
        ui->advance(1100);
        const int oks = cash->oks;
        ASSERT_TRUE(ui->click(page->lowerButton()));
        const std::int64_t first = rt::Clock::nowMs();
        EXPECT_EQ(cash->oks, oks + 1);
        // The wait is worked out from the current clock reading and not given as a fixed step.
        // Time that passes around the clicks therefore does not shift the gap, which matters where
        // 1000 and 1001 ms must differ.
        ui->clock().advance(double(first + r.secondAfterMs - rt::Clock::nowMs()));
        ASSERT_TRUE(ui->click(page->lowerButton()));
        EXPECT_EQ(cash->oks, oks + (r.secondPosts ? 2 : 1)) << r.secondAfterMs;
        if (!r.secondPosts) {
            EXPECT_EQ(boxes(), onlyBox("请养成良好的操作习惯，入账时单击按钮即可！", "提示信息")) << r.secondAfterMs;
            // The message is answered before the third press, which it could otherwise intercept.
            answer();
        }
        if (r.thirdAfterMs) {
            ui->clock().advance(double(first + r.thirdAfterMs - rt::Clock::nowMs()));
            ASSERT_TRUE(ui->click(page->lowerButton()));
            EXPECT_EQ(cash->oks, oks + 2);
        }
        EXPECT_TRUE(boxes().empty()) << boxesText();
    }

    // a press while the posting is under way posts nothing
    cash->offline = false;
    cash->typed = "10";
    server->scriptDelay("updateCheckOut", 400);
    pressLower(page, false);
    ASSERT_TRUE(until([&] { return server->callsTo("updateCheckOut").size() == 1; }));
    // the busy mask takes the press while it is shown; the screen posts nothing either way
    ui->advance(1100);
    // The result of this click is deliberately not asserted: whether the mask or the button
    // receives it, the count of postings below has to be the same.
    ui->click(page->lowerButton());
    ui->stepFrames(2);
    settle();
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), 1);
    EXPECT_EQ(payments(kBillNo), 1);
    EXPECT_EQ(page->rowText("付款："), "10.00");
    // once it answered the next press posts again
    pressLower(page);
    EXPECT_EQ(payments(kBillNo), 2);
}

struct PostingFault {
    const char* name;
    // May be empty. The test then has to handle the case by its name before it reaches the general
    // branch, because calling an empty std::function throws. A new case without a function needs a
    // branch of its own.
    std::function<void(fake::PosServer&)> arrange;
    const char* text;   // the message shown ("" any)
    int kept;           // the payments the server holds after the fault
};

// Takes over the fixture with its helpers and adds the parameter, so each fault runs as a separate
// test with its own SetUp and TearDown.
class PostingFaults : public Checkout, public ::testing::WithParamInterface<PostingFault> {};

TEST_P(PostingFaults, LeaveTheBillAsTheServerHoldsItShowAMessageAndARetryPostsOnce)
{
    const PostingFault& f = GetParam();
    bill(kBillNo, "I", {"100"}, "0", "0", {});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    clickCode(page, "人民币");
    auto* cash = dynamic_cast<FormStandIn<kCash>*>(page->modeView()->currentDisplayObject());
    ASSERT_TRUE(cash);
    cash->typed = "40";
    std::unique_ptr<fake::PosServer> gone;
    if (std::string(f.name) == "Refused") {
        // A second server is started just to obtain an endpoint and then stopped, leaving an
        // address where nobody listens. The bill was loaded from the real server before the
        // switch, so the fault hits the posting and what follows it.
        gone = std::make_unique<fake::PosServer>();
        ASSERT_TRUE(gone->start());
        RemoteConn::endpoint = gone->endpoint();
        gone->stop();
        // Channels set up for the earlier endpoint are dropped, so that the next call goes to the
        // new one. The retry below does the same on the way back.
        Service::clearChannelSet();
    } else if (std::string(f.name) == "TimeOut") {
        // The client gives up well before the delayed answer, yet the server has taken the
        // payment. That is why this case expects one kept payment while the other three expect
        // none.
        RemoteConn::requestTimeout = 1;
        server->scriptDelay("updateCheckOut", 4000);
    } else {
        f.arrange(*server);
    }
    pressLower(page, false);
    // A fault may be followed by further calls, such as a reload, so the wait is for no call
    // outstanding and the mask gone, not for one particular answer. The longer limit leaves room
    // for the time-outs.
    ASSERT_TRUE(until([&] { return Service::num == 0 && !maskShown(); }, 15000)) << f.name;
    settle();
    EXPECT_FALSE(maskShown());
    EXPECT_FALSE(boxes().empty()) << f.name;
    if (*f.text) {
        EXPECT_EQ(boxes(), onlyBox(f.text, "提醒"));
    }
    EXPECT_EQ(payments(kBillNo), f.kept) << f.name;
    // A payment of 40 does not cover the 100, so even where the server kept it the bill is still
    // open.
    EXPECT_EQ(state(kBillNo), "I");
    EXPECT_EQ(page->lowerLabel(), "入账");
    // the screen shows what the server holds: a payment it took before the time-out
    EXPECT_EQ(tileTexts(page).front(), f.kept ? "人民币 ￥40 x" : "付款方式 ￥0") << f.name;
    // Answers every open message, as the faults without a fixed text may show more than one.
    ui->answerAll("确定");
    ui->stepFrames(2);

    // the retry posts once and is kept
    cash->typed = "40";
    RemoteConn::endpoint = server->endpoint();
    RemoteConn::requestTimeout = savedTimeout;
    Service::clearChannelSet();
    // A failed call may have marked the session as invalid; this flag is static, so it is put back
    // along with endpoint, time-out and channels before the retry.
    Service::session_invalid = false;
    // Counted relative to now, since the cases differ: a refused connection never reached this
    // server, a timed-out posting did.
    const int before = server->callsTo("updateCheckOut").size();
    pressLower(page);
    EXPECT_EQ(server->callsTo("updateCheckOut").size(), before + 1) << f.name;
    EXPECT_EQ(payments(kBillNo), f.kept + 1) << f.name;
    // After the time-out the kept 40 and the retried 40 add up to 80.00. In the other cases the
    // retry is the first payment to be booked.
    EXPECT_EQ(page->rowText("付款："), f.kept ? "80.00" : "40.00") << f.name;
    EXPECT_EQ(page->lowerLabel(), "入账");
}

// The last argument turns `name` into the test's name, so names must be unique and made of
// letters, digits or underscores. The scripted answer of NotASettlement takes the place of the
// real posting, hence no payment is kept there.
INSTANTIATE_TEST_SUITE_P(
    Checkout, PostingFaults,
    ::testing::Values(
        PostingFault{"ServerFault",
                     [](fake::PosServer& s) { s.scriptFault("updateCheckOut", "Server.Processing", "账单正在结账"); }, "", 0},
        PostingFault{"Refused", {}, "", 0}, PostingFault{"TimeOut", {}, "", 1},
        PostingFault{"NotASettlement",
                     [](fake::PosServer& s) {
                         s.scriptAnswer("updateCheckOut", rt::Value(QString("付款码不允许在本营业点使用")));
                     },
                     "付款码不允许在本营业点使用", 0}),
    [](const ::testing::TestParamInfo<PostingFault>& i) { return std::string(i.param.name); });

} // namespace

namespace {

// The order screen's check-out mode around the checkout page.
using CheckOutMode = Checkout;

QStringList labels(views::OrderView* v) { return v->buttonLabels(); }

// The alias gives these tests a suite name of their own, while fixture, SetUp and helpers are
// those of Checkout.
TEST_F(CheckOutMode, TheHangOrRecoverButtonFollowsTheStateTheBillOpensIn)
{
    struct Case {
        const char* accnt;
        const char* sta;
        QStringList buttons;
    };
    // The state at opening decides one button: 挂S for "I", 追回 for "S", and neither for "O". The
    // other buttons are the same in the three rows.
    const Case cases[] = {{"P2612275001", "I", {"打印", "点菜", "挂S", "客人清单", "一键开票"}},
                          {"P2612275002", "S", {"打印", "点菜", "追回", "客人清单", "一键开票"}},
                          {"P2612275003", "O", {"打印", "点菜", "客人清单", "一键开票"}}};
    for (const Case& c : cases) {
        bill(c.accnt, c.sta, {"50"}, "0", "0", {});
        ASSERT_TRUE(openForCheckout(c.accnt));
        EXPECT_EQ(labels(order), c.buttons) << c.sta;
        EXPECT_FALSE(order->isNowOrder());
        EXPECT_FALSE(testsupport::UiDriver::isShown(order->remarkField()));
        EXPECT_TRUE(boxes().empty()) << boxesText();
    }
}

TEST_F(CheckOutMode, ABillNotReadyGoesBackToOrdering)
{
    bill(kBillNo, "I", {"50"}, "0", "0", {});
    // A row in pos_order is a dish entered but not yet sent, while bill() writes placed lines to
    // pos_detail. One such row is enough to block settlement.
    server->db().insertRow("pos_order", {{"hotel_group_id", rt::Value(1)},
                                         {"hotel_id", rt::Value(11)},
                                         {"accnt", rt::Value(kBillNo)},
                                         {"plu_code", rt::Value(QString("0101"))},
                                         {"descript", rt::Value(QString("宫保鸡丁"))},
                                         {"number", rt::Value(QString("1"))},
                                         {"amount", rt::Value(QString("38"))},
                                         {"orderno", rt::Value(QString("0"))}});
    // The returned page is not checked, because the order screen is expected to refuse the mode
    // and go back.
    openForCheckout(kBillNo);
    EXPECT_EQ(boxes(), onlyBox("有未下单菜项，不能结账！", "提示"));
    EXPECT_TRUE(order->isNowOrder());
    // With an unsent line the ordering bar offers 确认下单 and 取消. The tests below, whose bills have
    // none, find 结账 in that place.
    EXPECT_EQ(labels(order), (QStringList{"打印", "确认下单", "取消", "客人清单", "批量处理"}));
    EXPECT_TRUE(testsupport::UiDriver::isShown(order->remarkField()));
}

TEST_F(CheckOutMode, AZeroAmountLineAsksAndNoGoesBackToOrdering)
{
    // The second line has an amount of 0, which does not forbid settlement but needs a
    // confirmation.
    bill(kBillNo, "I", {"50", "0"}, "0", "0", {});
    openForCheckout(kBillNo);
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("有菜项金额为0，是否继续结账?", "提示", {"是", "否"})}));
    answer("是");
    EXPECT_FALSE(order->isNowOrder());
    // asked again after the checkout page's next load
    auto* page = dynamic_cast<OrderViewCheckOutView*>(order->checkOutPage());
    ASSERT_TRUE(page);
    // A yes holds for the load it was asked for and is not remembered, so loading the page again
    // brings the question back. That gives the test its chance to answer no.
    page->load();
    settle();
    EXPECT_EQ(boxes().size(), 1u) << boxesText();
    answer("否");
    EXPECT_TRUE(order->isNowOrder());
    EXPECT_EQ(labels(order), (QStringList{"打印", "结账", "客人清单", "批量处理"}));
}

TEST_F(CheckOutMode, HangingAndRecoveringFlipTheButton)
{
    bill(kBillNo, "I", {"50"}, "0", "0", {});
    openForCheckout(kBillNo);
    clickBar("挂S");
    EXPECT_EQ(state(kBillNo), "S");
    EXPECT_EQ(labels(order), (QStringList{"打印", "点菜", "追回", "客人清单", "一键开票"}));
    // the unsent-lines query names the hotel and the bill, nothing typed
    EXPECT_TRUE(server->statements().contains(
        "SELECT id FROM pos_order WHERE hotel_group_id = 1 AND hotel_id = 11 AND accnt = '" + kBillNo + "'"))
        << server->statements().join("\n").toStdString();
    clickBar("追回");
    EXPECT_EQ(state(kBillNo), "I");
    EXPECT_EQ(labels(order), (QStringList{"打印", "点菜", "挂S", "客人清单", "一键开票"}));

    // a hang the server refuses keeps the state and names the answer
    server->scriptAnswer("updateCheckoutRevoke", rt::Value(QString("已交班")));
    clickBar("挂S");
    EXPECT_EQ(boxes(), onlyBox("提示信息:已交班", "挂S账失败"));
    EXPECT_EQ(state(kBillNo), "I");
    answer();

    // 点菜: back to ordering without a load
    const int loads = server->callsTo("getPosMasterDtoByAccnt").size();
    clickBar("点菜");
    EXPECT_TRUE(order->isNowOrder());
    EXPECT_EQ(labels(order), (QStringList{"打印", "结账", "客人清单", "批量处理"}));
    EXPECT_EQ(server->callsTo("getPosMasterDtoByAccnt").size(), loads);
    // 结账 comes back with 挂S
    clickBar("结账");
    EXPECT_EQ(labels(order), (QStringList{"打印", "点菜", "挂S", "客人清单", "一键开票"}));
}

} // namespace

namespace {

// ---- a tab of more codes than tiles, and the detail pop-up ----

class CheckoutCodes : public Checkout {
protected:
    // Fourteen more cash codes of the hotel, listed after its own, on the
    // server and in the local cache as a download leaves them.
    void addCashCodes()
    {
        // Fourteen codes and the six of the tab make twenty, more than the tiles can take. Their
        // ids lie outside the range SetUp keeps, so this has to be called after SetUp, and before
        // the page is opened.
        for (int i = 1; i <= 14; ++i) {
            server->db().insertRow("code_transaction",
                                   {{"id", rt::Value(22000 + i)}, {"hotel_group_id", rt::Value(1)},
                                    {"hotel_id", rt::Value(11)}, {"code", rt::Value(QString::number(22000 + i))},
                                    {"descript", rt::Value(QStringLiteral("现金%1").arg(i))},
                                    {"cat_posting", rt::Value(QString("PO"))}, {"category_code", rt::Value(QString("A"))},
                                    {"arrange_code", rt::Value(QString("98"))}, {"app_scope", rt::Value(QString("P"))},
                                    {"is_halt", rt::Value(QString("F"))}});
            // The cached entity repeats the server row: the tiles are built from the local cache,
            // while the posting is booked by the server under the same code.
            model::CodeTransaction ta;
            ta.setId(QString::number(22000 + i));
            ta.setHotelGroupId("1");
            ta.setHotelId("11");
            ta.setCode(QString::number(22000 + i));
            ta.setDescript(QStringLiteral("现金%1").arg(i));
            ta.setCatPosting("PO");
            ta.setCategoryCode("A");
            ta.setArrangeCode("98");
            ta.setAppScope("P");
            ta.setIsHalt("F");
            // The number is padded to two digits, giving 901 to 914. Without padding the second
            // code would get "92", which as text sorts after "910".
            ta.setListOrder(QStringLiteral("9%1").arg(i, 2, 10, QLatin1Char('0')));
            EntityManager::getInstance().save(ta);
        }
    }
    // Chooses the code of that label in the "更多" list, scrolled to it as a drag would.
    void chooseInMore(OrderViewCheckOutView* page, const QString& label)
    {
        ruvo::List* more = page->codeTiles()->moreList();
        // The list has to be open already; the caller presses "更多" first.
        ASSERT_TRUE(more && more->isPopUp());
        // Looks at the cells in view, then once more after scrolling to the end. That covers the
        // top and bottom of the list; a label in view at neither end would not be found and needs
        // a smaller scroll step.
        for (int pass = 0; pass < 2; ++pass) {
            for (auto& cell : ui->findAll<widgets::HandListRenderer2>(more))
                if (cell->labelText() == label && testsupport::UiDriver::isShown(cell.get())) {
                    ASSERT_TRUE(ui->click(cell)) << label.toStdString();
                    settle();
                    return;
                }
            // A cell outside the visible part cannot be clicked, so the list is moved and given a
            // few frames to lay out its cells anew.
            more->setVerticalScrollPosition(more->maxVerticalScrollPosition());
            ui->stepFrames(3);
        }
        FAIL() << "no " << label.toStdString() << " in the list";
    }
};

TEST_F(CheckoutCodes, ATabOfTwentyCodesShowsSeventeenAndTheRestBehindMore)
{
    addCashCodes();
    bill(kBillNo, "I", {"100"}, "0", "0", {});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    QStringList tiles{"现金", "人民币", "信用卡", "会员卡", "会员券", "代金券"};
    // Six own codes and eleven added ones fill seventeen tiles; the eighteenth is taken by "更多".
    for (int i = 1; i <= 11; ++i)
        tiles << QStringLiteral("现金%1").arg(i);
    tiles << "更多";
    EXPECT_EQ(codeLabels(page), tiles);

    // Choosing a code other than the first makes the later check meaningful: opening the list must
    // leave the card form where it is.
    clickCode(page, "信用卡");
    ASSERT_EQ(shownForm(page), kCard);
    // "更多": a modal list of every code of the tab
    clickCode(page, "更多");
    ruvo::List* more = page->codeTiles()->moreList();
    ASSERT_TRUE(more && more->isPopUp());
    EXPECT_EQ(more->width(), 300);
    EXPECT_EQ(more->height(), 400);
    ASSERT_TRUE(more->dataProvider());
    // The list repeats the codes that already have a tile, so it holds 20 entries and not just the
    // three left over.
    EXPECT_EQ(more->dataProvider()->length(), 20u);
    EXPECT_EQ(shownForm(page), kCard);
    EXPECT_FALSE(ui->savePng("checkout_more_codes").isEmpty());

    // the 19th code opens its form; no tile is highlighted
    handed().clear();
    // 现金13 comes after the six own codes and twelve added ones, so it is number 19 and has no tile
    // of its own.
    chooseInMore(page, "现金13");
    EXPECT_FALSE(more->isPopUp());
    EXPECT_EQ(shownForm(page), kCash);
    ASSERT_FALSE(handed().empty());
    EXPECT_EQ(handed().back(), "ModeCashView:ta=22013");
    EXPECT_EQ(page->codeTiles()->selectedIndex(), -1);
    // so a load leaves that form as it is
    handed().clear();
    page->load();
    settle();
    EXPECT_EQ(shownForm(page), kCash);
    EXPECT_TRUE(handed().empty());
    // and 入账 posts with the code chosen there
    pressLower(page);
    // printf brings the credit to two decimals, so the comparison does not depend on how the
    // database stores the number.
    EXPECT_EQ(db("SELECT paycode, printf('%.2f', credit) FROM pos_account WHERE accnt = ?", {rt::Value(kBillNo)}),
              (std::vector<QStringList>{{"22013", "100.00"}}));

    // a code among the first seventeen chosen there highlights its tile
    bill("P2612275002", "I", {"100"}, "0", "0", {});
    page = openForCheckout("P2612275002");
    clickCode(page, "更多");
    chooseInMore(page, "信用卡");
    EXPECT_EQ(shownForm(page), kCard);
    // Tiles count from 0: 现金, 人民币, then 信用卡 at 2.
    EXPECT_EQ(page->codeTiles()->selectedIndex(), 2);
}

// The detail pop-up under "查看明细": a press on the screen closes it and
// reloads the bill only when a payment line was cancelled inside it; so
// does a press elsewhere that closes it.
TEST_F(Checkout, TheDetailPopUpReloadsTheBillOnlyAfterACancelInside)
{
    bill(kBillNo, "I", {"200"}, "0", "0", {"10", "20", "30", "40", "50"});
    auto* page = openForCheckout(kBillNo);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rowText("付款："), "150.00");
    // The flag is static and records that a payment was cancelled in the pop-up. It is cleared
    // first so that a value left from elsewhere cannot cause a reload in the first part of the
    // test.
    StaticVar::payCancel = false;
    // Uses EXPECT because the lambda returns a value, and ASSERT needs a function returning void.
    // The caller has to check the pointer itself.
    auto openDetail = [&]() -> std::shared_ptr<views::PriceDetailView> {
        EXPECT_TRUE(ui->click(page->detailLink()));
        settle();
        auto d = ui->find<views::PriceDetailView>();
        EXPECT_TRUE(d && d->isPopUp());
        return d;
    };
    auto payTab = [&](views::PriceDetailView& d) {
        for (const auto& b : ui->findAll<ruvo::ButtonGroupButton>(d.tabBar()))
            if (b->label() == "付款信息") {
                ASSERT_TRUE(ui->click(b));
                settle();
                return;
            }
        FAIL() << "no 付款信息";
    };
    // The slot is the position among the list's rendered rows, counted from 0, and the payments
    // tab must be open. The cancel takes effect on the server once the question is answered with
    // 是.
    auto cancelSlot = [&](views::PriceDetailView& d, std::size_t slot) {
        auto& used = *d.payList()->helper().usedItemRenderers;
        ASSERT_LT(slot, used.size());
        auto* row = dynamic_cast<widgets::PayDetailInfoListRenderer*>(used[slot].get());
        ASSERT_TRUE(row);
        ASSERT_TRUE(ui->click(row->cancelItem()->closeIcon()));
        ui->stepFrames(2);
        ASSERT_TRUE(answer("是")) << boxesText();
        settle();
    };
    auto reloads = [&] { return server->callsTo("updateGetPosMasterDtoForCo").size(); };

    auto detail = openDetail();
    ASSERT_TRUE(detail);
    // it drops down under the link and stays inside the window
    const QPointF under = page->detailLink()->localToGlobal(QPointF(0, page->detailLink()->height()));
    const QPointF corner = detail->localToGlobal(QPointF(0, 0));
    EXPECT_EQ(corner.y(), under.y());
    EXPECT_LE(corner.x(), under.x());
    EXPECT_GE(corner.x(), 0);
    EXPECT_LE(corner.x() + detail->width(), 1024);
    EXPECT_FALSE(ui->savePng("checkout_price_detail").isEmpty());
    // a press inside keeps it open
    payTab(*detail);
    EXPECT_TRUE(detail->isPopUp());
    // a press on the screen closes it; nothing cancelled, nothing reloaded
    auto onScreen = ui->findByText("账号：", page);
    ASSERT_TRUE(onScreen);
    int before = reloads();
    ASSERT_TRUE(ui->click(onScreen));
    settle();
    EXPECT_FALSE(detail->isPopUp());
    EXPECT_EQ(reloads(), before);

    // the fifth payment cancelled inside: the press that closes it reloads once
    detail = openDetail();
    payTab(*detail);
    // Slot 4 is the fifth payment, 50, the one that has no tile on the screen behind.
    cancelSlot(*detail, 4);
    EXPECT_EQ(db("SELECT sta FROM pos_account WHERE accnt = ? AND credit = 50", {rt::Value(kBillNo)}),
              (std::vector<QStringList>{{"X"}}));
    // The payment is already cancelled on the server, but the page keeps its old total of 150.00
    // until the pop-up closes.
    EXPECT_EQ(page->rowText("付款："), "150.00");
    before = reloads();
    ASSERT_TRUE(ui->click(onScreen));
    settle();
    EXPECT_FALSE(detail->isPopUp());
    EXPECT_EQ(reloads(), before + 1);
    // 150 less the cancelled 50. The flag is back to false as well, so the next closing does not
    // reload again.
    EXPECT_EQ(page->rowText("付款："), "100.00");
    EXPECT_FALSE(StaticVar::payCancel);

    // a cancel, then a press on the order screen's lines, outside the checkout screen
    detail = openDetail();
    payTab(*detail);
    // Four payments are left after the reload, so slot 3 is the one of 40.
    cancelSlot(*detail, 3);
    before = reloads();
    // These rows belong to the order screen and not to the checkout page, so the page does not
    // receive the press itself and has to notice the closing of the pop-up.
    auto& lines = *order->lineList()->helper().usedItemRenderers;
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(ui->click(lines[0]));
    settle();
    EXPECT_FALSE(detail->isPopUp());
    EXPECT_EQ(reloads(), before + 1);
    // 100 less 40: the reload has happened by this way of closing too.
    EXPECT_EQ(page->rowText("付款："), "60.00");
    EXPECT_FALSE(StaticVar::payCancel);
}

} // namespace
