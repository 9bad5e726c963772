// A shift played through the real screens of the main window against the
// test POS server: open bills taken from the bill list's 未结 tab (or from
// the table map) to the checkout and settled there as the cashier does, a
// line given free in the order screen's line panel, a member card with a
// discount mode paying from its balance, a sale at the fast-food counter,
// then the bill list, its combined query and the shift-close reports read
// against the bills, lines and payments the server holds.
#include "view/ShiftCloseFixture.h"
#include "view/CheckoutSteps.h"
#include "view/CounterChildren.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckoutButton.h"
#include "component/CusTitleLabel.h"
#include "component/ModeSearchTextInput.h"
#include "component/ModeTitleTextInput.h"
#include "component/YesButton.h"
#include "renderer/HandListRenderer2.h"
#include "renderer/TableListRenderer.h"
#include "runtime/events/InputSwitch.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginView.h"
#include "util/config/LoadConfig.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/ModeOnlyCashView.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/checkoutview/ModeVyt2View.h"
#include "view/checkoutview/PosCheckOutModeSelected.h"
#include "view/checkoutview/TerminalPayment.h"
#include "view/checkoutview/member/ModeNavigatorBase.h"
#include "view/checkoutview/member/ModeVipViewOne.h"
#include "view/checkoutview/member/ModeVipViewTwo.h"
#include "view/fastfood/FastFoodView.h"
#include "view/operationview/OrderOperationView.h"
#include "view/operationview/OrderViewOperationViewTwo.h"
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewSelectView.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "posInterface/IntSocketUtil.h"
#include "posInterface/PosMisService.h"
#include "service/Service.h"
#include "support/LoginAs.h"

namespace {

class PlayedShift : public testsupport::CounterScreenSteps<CheckoutSteps<ShiftCloseFixture>, views::FastFoodView> {
protected:
    PlayedShift()
    {
        listAllCachedTables = true;
        realScreens = true;
    }
    void SetUp() override
    {
        CounterScreenSteps::SetUp();
        if (HasFatalFailure())
            return;
        ExceptUtil::start();
        // the program's pictures (the pickers' page arrows among them)
        installAssets();
        // the local service answers as the bank-card terminal and the member card service too
        for (const QString& key : {IntSocketUtil::SYS_POS303, IntSocketUtil::SYS_MEMBERCARD_SERVER, IntSocketUtil::SYS_CARD_SERVER})
            EncryptedLocalStoreUtil::setItem(key, service.hostText());
        views::TerminalPayment::reset();
        // the station runs the fast-food counter; the hotel grants its cashier the gift
        LoadConfig::isKc = QStringLiteral("T");
        server->db().insertRow("user_pos_auth", {{"id", rt::Value(3490)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"app_code", rt::Value(QStringLiteral("1"))}, {"code", rt::Value(QStringLiteral("pos!posCashier!pluEnt"))}, {"parent_code", rt::Value(QStringLiteral("pos!posCashier"))}, {"descript", rt::Value(QStringLiteral("赠送"))}, {"auth_flag", rt::Value(QStringLiteral("0"))}, {"is_halt", rt::Value(QStringLiteral("F"))}});
        server->db().insertRow("user_pos_auth_user_auth", {{"id", rt::Value(3490)}, {"hotel_group_id", rt::Value(1)}, {"hotel_id", rt::Value(11)}, {"user_code", rt::Value(QStringLiteral("ADMIN"))}, {"auth_code", rt::Value(QStringLiteral("pos!posCashier!pluEnt"))}});
    }
    void TearDown() override
    {
        PosMisService::reset();
        StaticVar::socket303 = false;
        rt::InputSwitch::setEnabled(true);
        IntSocketUtil::reset();
        CounterScreenSteps::TearDown();
    }

    // The home frame entered and the local cache downloaded, as a login leaves them.
    bool enterShift()
    {
        if (!enterHome())
            return false;
        syncCache();
        // a card's discount mode goes to the bill it pays
        setOption("pos", "vip_pay_mode", "T");
        // every call carries the user as the login leaves it
        Service::userDto = testsupport::requestIdentity("ADMIN");
        ui->stepFrames(2);
        return !HasFatalFailure();
    }
    views::OrderView* order() { return dynamic_cast<views::OrderView*>(LoginView::viewNavigator()->currentView()); }
    views::OrderViewCheckOutView* checkoutOf(views::OrderView* v)
    {
        EXPECT_TRUE(v) << "the order screen is shown";
        return v ? dynamic_cast<views::OrderViewCheckOutView*>(v->checkOutPage()) : nullptr;
    }
    // The bill chosen in the list's 未结 tab (the list opened from the rail)
    // and 结账 pressed: the checkout on it.
    views::OrderViewCheckOutView* checkoutFromList(const QString& accnt)
    {
        if (!pressRail(QStringLiteral("账单")) || !page())
            return nullptr;
        tab("未结");
        choose(accnt);
        action("结账");
        ui->stepFrames(2);
        settle();
        return checkoutOf(order());
    }
    // The table's tile tapped on the map (shown from the rail), then 点菜:
    // the order screen on its bill, its lines in.
    views::OrderView* orderFromMap(const QString& table)
    {
        if (!pressRail(QStringLiteral("餐位图")) || !map())
            return nullptr;
        for (const auto& t : tiles<TableListRenderer>(map()->tableList.get()))
            if (!t->data().isNullOrUndefined() && t->row().tableCode() == table) {
                ui->advance(600);
                EXPECT_TRUE(ui->click(t.get()));
                settle();
                break;
            }
        EXPECT_EQ(map()->selectedRow() ? map()->selectedRow()->tableCode() : QString(), table);
        auto* b = map()->footerButton(QStringLiteral("点菜"));
        EXPECT_TRUE(b) << map()->footerLabels().join(",").toStdString();
        if (!b)
            return nullptr;
        if (!testsupport::UiDriver::isShown(b)) {
            EXPECT_TRUE(ui->clickText("更多..."));
            ui->stepFrames(2);
        }
        ui->advance(600);
        EXPECT_TRUE(ui->click(b));
        settle();
        // the lines come in after the screen's own first turn
        ui->advance(600);
        settle();
        return order();
    }
    // The fast-food counter, while it is the frame's screen.
    views::FastFoodView* counterScreen() const override
    {
        return dynamic_cast<views::FastFoodView*>(LoginView::viewNavigator()->currentView());
    }
    // A key of the keypad of that form.
    void key(views::OperationForm* form, const QString& label)
    {
        ASSERT_TRUE(form && form->keypad());
        ASSERT_TRUE(ui->click(ui->findByText(label, form->keypad()))) << label.toStdString();
        ui->stepFrames(1);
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
    // The member form of the code: the card found by its number (typed,
    // Enter), its row tapped, 确定: the payment step on it.
    views::ModeVipViewTwo* memberCard(views::OrderViewCheckOutView* co, const QString& code, const QString& cardNo)
    {
        chooseCode(co, "现付", code);
        auto* nav = dynamic_cast<views::ModeNavigatorBase*>(co->modeView()->currentDisplayObject());
        auto* search = nav ? dynamic_cast<views::ModeVipViewOne*>(nav->currentDisplayObject()) : nullptr;
        EXPECT_TRUE(search) << boxesText();
        if (!search)
            return nullptr;
        ui->stepFrames(3);
        EXPECT_TRUE(ui->click(search->keyRow()->textinput.get()));
        ui->stepFrames(2);
        ui->type(cardNo);
        ui->key(13, 13);
        settle();
        for (const auto& cell : *search->list()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get());
                r && r->data().isObject() && widgets::fieldText(r->data(), "cardNo") == cardNo) {
                EXPECT_TRUE(ui->click(cell));
                ui->stepFrames(2);
                break;
            }
        EXPECT_TRUE(ui->click(search->okButton()));
        ui->stepFrames(2);
        settle();
        return dynamic_cast<views::ModeVipViewTwo*>(nav->currentDisplayObject());
    }
    std::vector<QStringList> payments(const QString& accnt)
    {
        return db("SELECT paycode, credit, number, sta, create_user FROM pos_account WHERE accnt = ? ORDER BY id",
                  {rt::Value(accnt)});
    }
    QString money(const QString& sql, const QString& accnt)
    {
        const auto rows = db(sql, {rt::Value(accnt)});
        return rows.empty() ? QString() : rows.at(0).at(0);
    }
    // What a bill's live lines come to: amount + service charge - discount.
    QString lineSum(const QString& accnt)
    {
        return money("SELECT printf('%.2f', SUM(amount + IFNULL(srv, 0) - IFNULL(dsc, 0))) FROM pos_detail "
                     "WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'",
                     accnt);
    }
};

} // namespace

// A shift at the screens: a bill paid in cash with change; a bill with a
// line given in the line panel and a discount mode, paid on the bank-card
// terminal; a bill paid by a member card whose discount mode the bill
// takes; a fast-food sale with a line taken back in the counter's panel,
// paid in cash; the cash bill revoked from the bill list. The list shows
// the settled bills under their payments with their consumption, and
// every shift-close report adds up to the lines and payments the server
// holds.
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

    // 宫保鸡丁 38.00 and 2 青岛啤酒 30.00 at A02: one beer given in the line
    // panel, then 结账, 会员九折 and the terminal
    const QString cardBill = QStringLiteral("P2612270001");
    auto* v = orderFromMap("A02");
    ASSERT_TRUE(v) << boxesText();
    children().tapLine(v->lineList(), "青岛啤酒");
    auto* panel = dynamic_cast<views::OrderOperationView*>(v->operationPanel());
    children().pressPanel(panel, "赠送");
    auto* gift = panel ? dynamic_cast<views::OrderViewOperationViewTwo*>(panel->currentForm()) : nullptr;
    ASSERT_TRUE(gift) << boxesText();
    ASSERT_TRUE(ui->click(gift->reasonList()->helper().usedItemRenderers->at(0)));
    ui->stepFrames(1);
    for (const QString k : {"C", "1", "OK"})
        key(gift, k);
    settle();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_FALSE(ui->savePng("played_shift_gift").isEmpty());
    ASSERT_EQ(server->callsTo("updateFreePlu").size(), 1);
    EXPECT_EQ(server->callsTo("updateFreePlu").at(0).args.back().toString(), "1");
    EXPECT_EQ(db("SELECT amount, dsc FROM pos_detail WHERE id = 9102"), (std::vector<QStringList>{{"30.00", "15.00"}}));
    EXPECT_EQ(v->totalAmountText(), "53.00");
    auto* checkOut = v->button(QStringLiteral("结账"));
    ASSERT_TRUE(checkOut) << v->buttonLabels().join(",").toStdString();
    ui->advance(600);
    ASSERT_TRUE(ui->click(checkOut));
    settle();
    co = checkoutOf(order());
    ASSERT_TRUE(co) << boxesText();
    ui->answerAll("是");
    settle();
    ASSERT_NO_FATAL_FAILURE(chooseDiscountMode(co, "会员九折"));
    const QString due = co->rowText("应收：");
    payByTerminal(co);
    EXPECT_EQ(staOf(cardBill), "O") << boxesText();
    const auto card = payments(cardBill);
    ASSERT_EQ(card.size(), 1u) << boxesText();
    EXPECT_EQ(card[0].value(1), due);
    EXPECT_EQ(card[0].mid(2), (QStringList{"2", "O", "ADMIN"}));
    EXPECT_EQ(lineSum(cardBill), due) << "the payment covers the lines";

    // 2 宫保鸡丁 76.00 and 鱼香肉丝 32.00 at B02, paid from VC2304's balance:
    // the card's mode M1 (八折) goes to the bill first
    const QString memberBill = QStringLiteral("P2612270003");
    const QString balance = money("SELECT printf('%.2f', amount) FROM member_card WHERE card_no = ?", "VC2304");
    co = checkoutFromList(memberBill);
    ASSERT_TRUE(co) << boxesText();
    ui->answerAll("是");
    settle();
    auto* stored = memberCard(co, "储值卡", "VC2304");
    ASSERT_TRUE(stored) << boxesText();
    EXPECT_EQ(db("SELECT mode, cardno FROM pos_master WHERE accnt = ?", {rt::Value(memberBill)}),
              (std::vector<QStringList>{{"M1", "VC2304"}}));
    const QString memberDue = stored->amountInput()->text();
    EXPECT_EQ(memberDue, lineSum(memberBill)) << "the step proposes what the lines come to under the mode";
    // the checkout and the order list beside it show what the bill owes now
    EXPECT_EQ(co->rowText("折扣："), (rt::Decimal::parse("108.00") - rt::Decimal::parse(memberDue)).toFixed(2));
    EXPECT_EQ(co->rowText("应收："), memberDue);
    EXPECT_EQ(order()->totalAmountText(), memberDue);
    EXPECT_FALSE(ui->savePng("played_shift_member").isEmpty());
    post(co);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(staOf(memberBill), "O") << boxesText();
    EXPECT_EQ(payments(memberBill), (std::vector<QStringList>{{"2301", memberDue, "2", "O", "ADMIN"}}));
    EXPECT_EQ(lineSum(memberBill), memberDue);
    const rt::Decimal left = rt::Decimal::parse(balance) - rt::Decimal::parse(memberDue);
    EXPECT_EQ(money("SELECT printf('%.2f', amount) FROM member_card WHERE card_no = ?", "VC2304"), left.toFixed(2))
        << "the card pays exactly what was posted";
    EXPECT_EQ(db("SELECT accnt, printf('%.2f', amount), printf('%.2f', balance) FROM member_card_charge WHERE card_no = 'VC2304'"),
              (std::vector<QStringList>{{memberBill, memberDue, left.toFixed(2)}}));

    // the fast-food counter from the rail: 宫保鸡丁, 拍黄瓜 and
    // 青岛啤酒, 拍黄瓜 taken back in the panel before it was sent, cash at the amount due
    ASSERT_TRUE(pressRail(QStringLiteral("快餐")));
    auto* counter = dynamic_cast<views::FastFoodView*>(LoginView::viewNavigator()->currentView());
    ASSERT_TRUE(counter) << boxesText();
    const QString fastBill = counter->accnt;
    ASSERT_FALSE(fastBill.isEmpty());
    fillMenu();
    for (const QString dish : {"0101", "0201", "0301"})
        tapDish(dish);
    children().tapLine(counter->lineList(), "拍黄瓜");
    children().pressPanel(linePanel(), "快餐退单");
    EXPECT_EQ(counter->totalAmountText(), "53.00");
    tapType("人民币现金");
    EXPECT_EQ(counter->checkOutAmount(), "53.00");
    EXPECT_FALSE(ui->savePng("played_shift_fastfood").isEmpty());
    ui->advance(600);
    ASSERT_TRUE(ui->click(counter->okButton()));
    ui->stepFrames(2);
    settle();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(staOf(fastBill), "O");
    EXPECT_EQ(payments(fastBill), (std::vector<QStringList>{{"9010", "53.00", "2", "O", "ADMIN"}}));
    EXPECT_EQ(lineSum(fastBill), "53.00");
    EXPECT_NE(counter->accnt, fastBill) << "the counter goes on with the next bill";

    // the bill list: the settled bills under their payments and consumption; the cash bill revoked
    ASSERT_TRUE(pressRail(QStringLiteral("账单")));
    tab("已结");
    for (const auto& [accnt, paid, way] : {std::tuple{cardBill, due, QStringLiteral("银行卡终端")},
                                           std::tuple{memberBill, memberDue, QStringLiteral("储值卡G1/金卡#GOLD/金卡计划#主卡#")},
                                           std::tuple{fastBill, QStringLiteral("53.00"), QStringLiteral("人民币现金")}}) {
        SCOPED_TRACE(accnt.toStdString());
        const QStringList row = rowTexts(accnt);
        ASSERT_FALSE(row.isEmpty()) << accnt.toStdString() << " among " << accounts().join(",").toStdString();
        // 消费金额, 付款金额 and 付款方式 (with the payment's remark, the card's) as the row shows them
        ASSERT_GE(row.size(), 8) << row.join("|").toStdString();
        EXPECT_EQ(rt::Decimal::parse(row[3]).toFixed(2), paid) << row.join("|").toStdString();
        EXPECT_EQ(rt::Decimal::parse(row[4]).toFixed(2), paid) << row.join("|").toStdString();
        EXPECT_EQ(row[7], way) << row.join("|").toStdString();
    }
    EXPECT_FALSE(ui->savePng("played_shift_bill_list").isEmpty());
    // the combined query finds each bill under its payment code, and under the user who took it
    const QString totals = QStringLiteral("合计：");
    struct Query {
        QStringList codes, users, accounts;
    };
    for (const Query& q : {Query{{"5005"}, {}, {cardBill, totals}}, Query{{"5001"}, {}, {cashBill, totals}},
                           Query{{"2301"}, {}, {memberBill, totals}}, Query{{"9010"}, {}, {fastBill, totals}},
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
    EXPECT_GT(discount, rt::Decimal::parse("36.00")) << "the gift and both modes are among the discounts";
    EXPECT_FALSE(ui->savePng("played_shift_reports").isEmpty());
}
