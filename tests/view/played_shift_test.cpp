// A shift played through the real screens of the main window against the
// test POS server: open bills taken from the bill list's 未结 tab to the
// checkout (结账) and settled there as the cashier does, then the bill list,
// its combined query and the shift-close reports read against the bills,
// lines and payments the server holds.
#include "view/ShiftCloseFixture.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckoutButton.h"
#include "component/CusTitleLabel.h"
#include "component/ModeTitleTextInput.h"
#include "renderer/HandListRenderer2.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginView.h"
#include "util/cache/SyncDBUtil.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/ModeOnlyCashView.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/ModeVyt2View.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/PriceDecView.h"
#include "view/checkoutview/TerminalPayment.h"
#include "view/orderview/OrderView.h"
#include "entity/PosMaster.h"
#include "posInterface/IntSocketUtil.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "support/LoginAs.h"

namespace {

class PlayedShift : public ShiftCloseFixture {
protected:
    PlayedShift()
    {
        listAllCachedTables = true;
        realScreens = true;
    }
    void SetUp() override
    {
        ShiftCloseFixture::SetUp();
        if (HasFatalFailure())
            return;
        ExceptUtil::start();
        // the local service answers as the bank-card terminal too
        EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_POS303, service.hostText());
        views::TerminalPayment::reset();
    }
    void TearDown() override
    {
        IntSocketUtil::reset();
        ShiftCloseFixture::TearDown();
    }

    // The local cache as a login downloads it (the payment codes the checkout shows).
    void syncCache()
    {
        auto sync = SyncDBUtil::create();
        bool done = false;
        sync->addEventListener(SyncDBUtil::SYNC_SUCCESS, [&](rt::Event&) { done = true; });
        sync->addEventListener(SyncDBUtil::SYNC_ERROR, [&](rt::Event&) { done = true; });
        sync->run();
        ASSERT_TRUE(until([&] { return done; }));
        settle();
    }

    // The home frame entered and the local cache downloaded, as a login leaves them.
    bool enterShift()
    {
        if (!enterHome())
            return false;
        syncCache();
        // every call carries the user as the login leaves it
        Service::userDto = testsupport::requestIdentity("ADMIN");
        ui->stepFrames(2);
        return !HasFatalFailure();
    }
    // The bill chosen in the list's 未结 tab (the list opened from the rail)
    // and 结账 pressed: the checkout on it.
    views::OrderViewCheckOutView* checkoutFromList(const QString& accnt)
    {
        leaveOrderScreen();
        if (!pressRail(QStringLiteral("账单")) || !page())
            return nullptr;
        tab("未结");
        choose(accnt);
        action("结账");
        ui->stepFrames(2);
        settle();
        auto* order = dynamic_cast<views::OrderView*>(LoginView::viewNavigator()->currentView());
        EXPECT_TRUE(order) << "the order screen is shown";
        return order ? dynamic_cast<views::OrderViewCheckOutView*>(order->checkOutPage()) : nullptr;
    }
    // The order screen left by the header's first crumb, back to the home frame.
    void leaveOrderScreen()
    {
        if (!dynamic_cast<views::OrderView*>(LoginView::viewNavigator()->currentView()))
            return;
        auto frame = ui->find<LoginView>();
        ASSERT_TRUE(frame && !frame->crumbs().empty());
        ASSERT_TRUE(ui->click(frame->crumbs().front().get()));
        settle();
        ui->stepFrames(2);
    }
    template <class Cell>
    void clickCell(const rt::DisplayObject* from, const QString& label)
    {
        for (auto& cell : ui->findAll<Cell>(from))
            if (cell->labelText() == label && testsupport::UiDriver::isShown(cell.get())) {
                ASSERT_TRUE(ui->click(cell)) << label.toStdString();
                settle();
                return;
            }
        FAIL() << "no " << label.toStdString();
    }
    // The code of that tab and label chosen on the checkout.
    void chooseCode(views::OrderViewCheckOutView* co, const QString& tabLabel, const QString& code)
    {
        clickCell<widgets::ButtonGroupButtonForFlag>(co->tabBar(), tabLabel);
        clickCell<widgets::HandListRenderer2>(co->codeTiles(), code);
    }
    // "入账" after the button's guard against a double press.
    void post(views::OrderViewCheckOutView* co)
    {
        ui->advance(1100);
        ASSERT_TRUE(ui->click(co->lowerButton()));
        ui->stepFrames(2);
        settle();
    }
    // 折扣 on the checkout and the discount mode of that name chosen.
    void discountMode(views::OrderViewCheckOutView* co, const QString& mode)
    {
        ui->advance(1100);
        ASSERT_TRUE(ui->click(co->upperButton()));
        ui->stepFrames(2);
        settle();
        auto dialog = ui->find<views::PriceDecView>();
        ASSERT_TRUE(dialog);
        auto cell = ui->findByText(mode, dialog->modeGrid());
        ASSERT_TRUE(cell && testsupport::UiDriver::isShown(cell.get())) << mode.toStdString();
        const QPointF at = testsupport::UiDriver::centreOf(cell.get());
        ui->clickAt(at.x(), at.y());
        ui->stepFrames(2);
        ASSERT_TRUE(ui->click(dialog->okButton()));
        ui->stepFrames(2);
        settle();
        ui->answerAll("是");
        settle();
    }
    // The bank-card terminal's form: the amount due charged, "正常入账" on the choice.
    void payByTerminal(views::OrderViewCheckOutView* co)
    {
        chooseCode(co, "银行卡", "银行卡终端");
        ASSERT_TRUE(dynamic_cast<views::ModeVyt2View*>(co->modeView()->currentDisplayObject())) << boxesText();
        ui->advance(IntSocketUtil::kPaceMs);
        ui->advance(1100);
        ASSERT_TRUE(ui->click(co->lowerButton()));
        ui->stepFrames(2);
        auto choice = ui->find<views::PosCheckOutModeSelected>();
        ASSERT_TRUE(choice && testsupport::UiDriver::isShown(choice.get())) << boxesText();
        ASSERT_TRUE(ui->click(choice->normalButton()));
        ui->stepFrames(2);
        until([&] { return Service::num == 0 && !StaticVar::socket303; }, 15000);
        settle();
    }
    // A line given free, as the line panel's 赠送 sends it.
    void give(const QString& accnt, const QString& table, int line, const QString& number)
    {
        auto pm = std::make_shared<model::PosMaster>();
        pm->setAccnt(accnt);
        pm->setTableno(table);
        bool faulted = false;
        service::PosPluFacade::updateFreePlu(pm, table, "0", line, "[D01]老板请客", number, [](rt::ResultEvent&) {},
                                             [&faulted](rt::FaultEvent*) { faulted = true; });
        settle();
        EXPECT_FALSE(faulted);
    }
    std::vector<QStringList> payments(const QString& accnt)
    {
        return db("SELECT paycode, credit, number, sta, create_user FROM pos_account WHERE accnt = ? ORDER BY id",
                  {rt::Value(accnt)});
    }
};

} // namespace

// A shift at the screens: a bill paid in cash with change, a bill with a
// gift and a discount mode paid on the bank-card terminal, the cash bill
// revoked from the bill list. The list shows the settled bill under its
// payment with its consumption, and every shift-close report adds up to the
// lines and payments the server holds.
TEST_F(PlayedShift, EveryReportOfAShiftPlayedAtTheScreensAddsUp)
{
    ASSERT_TRUE(enterShift());
    // 拍黄瓜 12.00 in cash, 20.00 tendered
    const QString cashBill = QStringLiteral("P2612270002");
    auto* co = checkoutFromList(cashBill);
    ASSERT_TRUE(co) << boxesText();
    chooseCode(co, "现付", "现金");
    auto* cash = dynamic_cast<views::ModeOnlyCashView*>(co->modeView()->currentDisplayObject());
    ASSERT_TRUE(cash) << boxesText();
    typeInto(cash->tenderedRow()->textinput.get(), "20");
    ASSERT_TRUE(ui->click(cash->amountRow()->textinput.get()));   // the change follows as the field is left
    ui->stepFrames(2);
    EXPECT_EQ(cash->changeRow()->text(), "8.00");
    EXPECT_FALSE(ui->savePng("played_shift_cash").isEmpty());
    post(co);
    EXPECT_FALSE(ui->savePng("played_shift_cash_posted").isEmpty());
    EXPECT_EQ(staOf(cashBill), "O") << boxesText();
    EXPECT_EQ(payments(cashBill), (std::vector<QStringList>{{"5001", "12.00", "2", "O", "ADMIN"}}));

    // 宫保鸡丁 38.00 and 2 青岛啤酒 30.00, one beer given, 会员九折, on the terminal
    const QString cardBill = QStringLiteral("P2612270001");
    give(cardBill, "A02", 9102, "1");
    co = checkoutFromList(cardBill);
    ASSERT_TRUE(co) << boxesText();
    ui->answerAll("是");
    settle();
    discountMode(co, "会员九折");
    const QString due = co->rowText("应收：");
    payByTerminal(co);
    EXPECT_EQ(staOf(cardBill), "O") << boxesText();
    const auto card = payments(cardBill);
    ASSERT_EQ(card.size(), 1u) << boxesText();
    EXPECT_EQ(card[0].value(1), due);
    EXPECT_EQ(card[0].mid(2), (QStringList{"2", "O", "ADMIN"}));
    const auto lines = db("SELECT printf('%.2f', SUM(amount + IFNULL(srv, 0) - IFNULL(dsc, 0))) FROM pos_detail "
                          "WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'", {rt::Value(cardBill)});
    EXPECT_EQ(lines.at(0).at(0), due) << "the payment covers the lines";

    // the bill list: the card bill under its payment and consumption; the cash bill revoked
    leaveOrderScreen();
    ASSERT_TRUE(pressRail(QStringLiteral("账单")));
    tab("已结");
    const QStringList row = rowTexts(cardBill);
    ASSERT_FALSE(row.isEmpty()) << accounts().join(",").toStdString();
    // 消费金额, 付款金额 and 付款方式 as the row shows them
    ASSERT_GE(row.size(), 8) << row.join("|").toStdString();
    EXPECT_EQ(rt::Decimal::parse(row[3]).toFixed(2), due) << row.join("|").toStdString();
    EXPECT_EQ(rt::Decimal::parse(row[4]).toFixed(2), due) << row.join("|").toStdString();
    EXPECT_EQ(row[7], "银行卡终端");
    EXPECT_FALSE(ui->savePng("played_shift_bill_list").isEmpty());
    // the combined query finds each bill under its payment code, and under the user who took it
    const QString totals = QStringLiteral("合计：");
    struct Query {
        QStringList codes, users, accounts;
    };
    for (const Query& q : {Query{{"5005"}, {}, {cardBill, totals}}, Query{{"5001"}, {}, {cashBill, totals}},
                           Query{{"5001", "5005"}, {"管理员"}, {cardBill, cashBill, totals}}}) {
        SCOPED_TRACE((q.codes + q.users).join(",").toStdString());
        auto* query = openQuery();
        ASSERT_TRUE(query);
        settle();
        pickCodes(query->payField(), q.codes);
        if (!q.users.isEmpty())
            pick(query->userField(), q.users);
        press(query->okButton());
        settle();
        EXPECT_EQ(accounts(), q.accounts);
    }
    choose(cashBill);
    action("撤销");
    ASSERT_TRUE(answer("确定")) << boxesText();
    settle();
    ASSERT_TRUE(answer("取消")) << boxesText();
    settle();
    EXPECT_EQ(staOf(cashBill), "C");
    EXPECT_EQ(payments(cashBill), (std::vector<QStringList>{{"5001", "12.00", "2", "I", "ADMIN"}}));

    // every shift-close report against the server's rows
    ASSERT_TRUE(pressRail(QStringLiteral("交班关账")));
    ASSERT_TRUE(shiftPage());
    const rt::Decimal discount = expectEveryReportAddsUp();
    EXPECT_GT(discount, rt::Decimal::parse("15.00")) << "the gift and the mode are among the discounts";
    EXPECT_FALSE(ui->savePng("played_shift_reports").isEmpty());
}
