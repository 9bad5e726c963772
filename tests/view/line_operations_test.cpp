// The line-operation panel over the order screen, on lines of the test POS
// server: the buttons each kind of line offers, the forms and their checks,
// the operations the server receives and the lines in its database after.
#include "LineOpsFixture.h"
#include "component/CusTitleLabel.h"

#include "component/DropDownListPanel3.h"
#include "component/TitleDropDownList2.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/PageList.h"
#include "util/config/StaticVar.h"
#include "view/operationview/OrderViewOperationViewEight.h"
#include "view/operationview/OrderViewOperationViewFive.h"
#include "view/operationview/OrderViewOperationViewFour.h"
#include "view/operationview/OrderViewOperationViewOne.h"
#include "view/operationview/OrderViewOperationViewSales.h"
#include "view/operationview/OrderViewOperationViewSix.h"
#include "view/operationview/OrderViewOperationViewSix2.h"
#include "entity/PosRoleDiscounts.h"
#include "view/operationview/OrderViewOperationViewTen.h"
#include "view/operationview/OrderViewOperationViewTwo.h"

namespace {

using Rows = std::vector<QStringList>;
using testsupport::Box;

// Drives the line-operation panel from a tapped line to the server and back. A test seeds lines
// with addLine, opens the panel with tapLine, picks a button with press and fills the form that
// opens. It then compares the message boxes, the arguments the server recorded and the rows left
// in the database. Placed lines live in pos_detail and are sent with "0", unplaced ones in
// pos_order with "1". A refusal leaves a box that is answered before the next step, because box
// checks compare the whole list of boxes. Most sent operations close the panel, so the line is
// tapped again for the next one.
class LineOperations : public LineOpsFixture {};

// The flag strings are read by position, counted here from 1. In flag, position 1 brings 套餐, 3
// brings 改名 on an unplaced line, 5 brings 计时 and 14 brings 销售员. In flag1, position 7 turns 不出单
// into 恢复出单. The lists are compared as a whole, so the order of the buttons counts as well as
// their presence.
TEST_F(LineOperations, EachKindOfLineOffersItsButtons)
{
    option("comboChangeNum", "F");
    struct Case {
        const char* name;
        int id;
        bool placed;
        // Only the columns a case is about; an empty set keeps the values addLine gives by itself.
        Columns columns;
        QStringList buttons;
    };
    // An unplaced line offers 调价 when its price is 0 or when it is an open dish. The last case has
    // a null flag: the panel still opens as a popup but holds no button at all.
    const std::vector<Case> cases{
        {"unplaced_dish", 10101, false, {}, {"+1", "-1", "数量", "做法", "删除", "加菜", "复制", "不出单"}},
        {"unplaced_free_price", 10102, false, {{"price", "0"}, {"flag1", "0000001000"}},
         {"+1", "-1", "数量", "做法", "调价", "删除", "加菜", "复制", "恢复出单"}},
        {"unplaced_open_dish", 10103, false, {{"flag", "0010000000"}},
         {"+1", "-1", "数量", "做法", "调价", "改名", "删除", "加菜", "复制", "不出单"}},
        // flags shorter than the positions read count as "0" there
        {"unplaced_timed_short_flag1", 10104, false, {{"flag", "00001"}, {"flag1", "00"}},
         {"+1", "-1", "数量", "删除", "计时", "不出单"}},
        {"placed_dish", 10001, true, {},
         {"折扣", "收服务费", "免服务费", "退菜", "赠送", "转菜", "厨房消息", "加菜", "冲销菜品", "复制"}},
        {"placed_open_dish", 10002, true, {{"flag", "0010000000"}},
         {"调价", "收服务费", "免服务费", "折扣", "退菜", "赠送", "转菜", "厨房消息", "加菜", "冲销菜品", "复制"}},
        {"placed_set_menu", 10003, true, {{"flag", "1"}, {"price", "88.00"}},
         {"折扣", "收服务费", "免服务费", "退菜", "赠送", "转菜", "厨房消息", "加菜", "冲销菜品", "复制", "数量",
          "套餐"}},
        {"placed_timed_salesman", 10004, true, {{"flag", "01001000000001"}, {"flag1", "001"}},
         {"折扣", "收服务费", "免服务费", "退菜", "赠送", "冲销菜品", "计时", "销售员"}},
        {"placed_no_flags", 10005, true, {{"flag", "<null>"}}, {}},
    };
    // The lines are all seeded before the first tap, so each case is tapped on a bill that also
    // holds the others and must get the buttons of its own line.
    for (const auto& c : cases)
        addLine(c.id, c.placed, c.columns);
    for (const auto& c : cases) {
        auto* p = tapLine(c.id);
        ASSERT_TRUE(p) << c.name;
        EXPECT_TRUE(p->isPopUp()) << c.name;
        EXPECT_EQ(shownButtons(), c.buttons) << c.name;
        EXPECT_FALSE(ui->savePng(QStringLiteral("lineops_panel_") + c.name).isEmpty());
    }
}

// Zero and malformed text are told apart: "0", "0.0" and "00" parse to zero and get the zero
// message, while "" and "2-" do not parse and get the input message. A negative number is a valid
// quantity.
TEST_F(LineOperations, TheQuantityFormRefusesZeroAsANumberAndTextThatIsNoNumber)
{
    // Position 2 of flag is what offers 数量 on this placed line; a plain placed dish does not have
    // that button.
    addLine(10001, true, {{"flag", "0100000000"}});
    struct Case {
        const char* typed;
        const char* refusal; // "" sent
        const char* number;  // the line's quantity in the database after
    };
    // The refused values come first, so the line still holds its starting quantity of 2 while they
    // are checked. Each sent value then replaces the one before: 2, then -2, then 3.5.
    const std::vector<Case> cases{
        {"0", "数量不允许为0！", "2"}, {"0.0", "数量不允许为0！", "2"}, {"00", "数量不允许为0！", "2"},
        {"", "数量输入有误！", "2"},   {"2-", "数量输入有误！", "2"},  {"-2", "", "-2"},
        {"3.5", "", "3.5"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(tapLine(10001)) << c.typed;
        ASSERT_TRUE(press("数量")) << c.typed;
        auto* f = form<views::OrderViewOperationViewOne>();
        ASSERT_TRUE(f);
        keyIn(c.typed);
        // Earlier cases may already have sent something, so the count is taken just before OK and
        // compared relative to it: one more for a sent value, no change for a refused one.
        const int sent = server->callsTo("updateCahngeNum").size();
        keys({"OK"});
        if (QString(c.refusal).isEmpty()) {
            ASSERT_EQ(server->callsTo("updateCahngeNum").size(), sent + 1) << c.typed;
            // The quantity goes out as it was typed, "-2" and not "-2.00".
            EXPECT_EQ(lastArgs("updateCahngeNum"), (QStringList{kTable, "0", "10001", "", c.typed}));
            EXPECT_FALSE(panelOpen()) << c.typed;
        } else {
            EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", c.refusal, {"确定"})})) << c.typed;
            ui->answerAll("确定");
            EXPECT_EQ(server->callsTo("updateCahngeNum").size(), sent) << c.typed;
            EXPECT_TRUE(panelOpen());
        }
        // Compared as numbers, because the database may write 3.5 with other decimals than the
        // typed text.
        EXPECT_EQ(db("SELECT number FROM pos_detail WHERE id = 10001")[0][0].toDouble(), QString(c.number).toDouble());
    }
    // the bill is reloaded after each change
    EXPECT_GE(server->callsTo("updateGetPosMasterDtoForCo").size(), 2);
}

TEST_F(LineOperations, ThePriceFormSendsAPriceOfZeroOrMoreAndEmptiesItsRow)
{
    // A price of 0 is enough for an unplaced line to offer 调价; no flag is needed.
    addLine(10101, false, {{"price", "0"}, {"amount", "0"}});
    ASSERT_TRUE(tapLine(10101));
    ASSERT_TRUE(press("调价"));
    auto* f = form<views::OrderViewOperationViewFour>();
    ASSERT_TRUE(f);
    EXPECT_EQ(rowText(f->priceRow()), "0.00");
    EXPECT_FALSE(ui->savePng("lineops_form_price").isEmpty());
    // A negative price, no text and a lone minus sign share one message. The form stays open after
    // each refusal, so the next value is typed without a new tap.
    for (const char* refused : {"-1", "", "-"}) {
        typeInto(f->priceRow(), refused);
        keys({"OK"});
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "请输入合法的金额！", {"确定"})})) << refused;
        ui->answerAll("确定");
    }
    EXPECT_TRUE(server->callsTo("updateCahngePrice").isEmpty());
    keyIn("25.5");
    keys({"OK"});
    EXPECT_EQ(lastArgs("updateCahngePrice"), (QStringList{kTable, "1", "10101", "25.5"}));
    // The amount follows the new price for the line's quantity of 2: 2 x 25.50 = 51.00.
    EXPECT_EQ(db("SELECT price, amount FROM pos_order WHERE id = 10101"), (Rows{{"25.50", "51.00"}}));
    // Read after the form has done its work: the row is cleared on sending, so the old price is
    // not left for the next line that opens the form.
    EXPECT_EQ(rowText(f->priceRow()), "");
    EXPECT_FALSE(panelOpen());
}

// One line goes through three operations in turn: one of its two units is given free, that is
// taken back, then one unit is returned. The steps build on each other, since the second 赠送 acts
// differently only because the first set the line's flag.
TEST_F(LineOperations, FreeAndReturnNeedAReasonAndAPartOfTheLinesQuantity)
{
    addLine(10001, true, {});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("赠送"));
    auto* f = form<views::OrderViewOperationViewTwo>();
    ASSERT_TRUE(f);
    // The form starts with the line's whole quantity, so the first OK lacks nothing but the
    // reason.
    EXPECT_EQ(rowText(f->numRow()), "2.00");
    EXPECT_FALSE(ui->savePng("lineops_form_free").isEmpty());

    keys({"OK"});
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("", "请选择优惠理由！", {"确定"})}));
    ui->answerAll("确定");
    // A reason typed by hand is enough on its own: from here on the refusals are about the
    // quantity only.
    typeInto(f->customRow(), "熟客");
    struct Case {
        const char* quantity;
        const char* refusal;
    };
    // The quantity must be above zero and at most the line's own; 3 exceeds the 2 on the line and
    // gets a message of its own.
    for (const Case& c : std::vector<Case>{{"0", "数量输入有误！"}, {"-1", "数量输入有误！"}, {"", "数量输入有误！"},
                                           {"3", "赠送数量大于已点的菜品数量!"}}) {
        keyIn(c.quantity);
        keys({"OK"});
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("", c.refusal, {"确定"})})) << c.quantity;
        ui->answerAll("确定");
    }
    // CE leaves the form as it is
    keys({"CE"});
    EXPECT_TRUE(panelOpen());
    EXPECT_TRUE(server->callsTo("updateFreePlu").isEmpty());

    // The listed reason is added to the typed one, which is still in its row.
    ASSERT_TRUE(ui->click(f->reasonList()->helper().usedItemRenderers->at(0)));
    keyIn("1");
    keys({"OK"});
    ASSERT_EQ(server->callsTo("updateFreePlu").size(), 1);
    // lastArgs yields texts and cannot tell a number from its digits, so the type sent is checked
    // here.
    EXPECT_TRUE(server->callsTo("updateFreePlu")[0].arg(3).isNumeric());
    // The reason text is built from the listed code and name, a comma, the typed reason, and then
    // the line's quantity 2.00 and the 1 given free.
    EXPECT_EQ(lastArgs("updateFreePlu"), (QStringList{kTable, "0", "10001", "[D01]老板请客,熟客:2.00免1B", "1"}));
    // Position 5 of flag1 marks the line as given free, and dsc takes the value of the one free
    // unit, 15.00. The next press of 赠送 finds that mark and sends the cancellation without opening
    // a form.
    EXPECT_EQ(db("SELECT flag1, dsc FROM pos_detail WHERE id = 10001"), (Rows{{"0000100000", "15.00"}}));

    // on a line given free 赠送 takes the complimentary state off at once
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("赠送"));
    EXPECT_EQ(lastArgs("updateCancleFreePlu"), (QStringList{kTable, "0", "10001", ""}));
    EXPECT_EQ(db("SELECT flag1 FROM pos_detail WHERE id = 10001"), (Rows{{"0000000000"}}));

    // 退菜: a listed reason and the whole quantity
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("退菜"));
    ASSERT_TRUE(panel()->currentForm());
    EXPECT_FALSE(ui->savePng("lineops_form_return").isEmpty());
    keys({"OK"});
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("", "请选择退菜理由!", {"确定"})}));
    ui->answerAll("确定");
    // Reached through the base type that offers the reason list, so the concrete class of the
    // return form does not matter here.
    auto* back = dynamic_cast<views::ReasonQuantityForm*>(panel()->currentForm());
    ASSERT_TRUE(back);
    ASSERT_TRUE(ui->click(back->reasonList()->helper().usedItemRenderers->at(1)));
    keyIn("1");
    keys({"OK"});
    // Unlike the free reason, this one carries only the listed code and name, without the
    // quantities.
    EXPECT_EQ(lastArgs("updateCanclePlu"), (QStringList{kTable, "0", "10001", "[R02]客人不要", "1"}));
    EXPECT_EQ(db("SELECT number FROM pos_detail WHERE id = 10001"), (Rows{{"1.00"}}));
}

// The rate is the share still to be paid, while the server gets the share taken off. A typed rate
// or amount recomputes the other row after a delay, which the test passes with advance(650).
TEST_F(LineOperations, TheDiscountFormKeepsRateAndAmountInStepAndSendsOneMinusTheRate)
{
    // The opening values come from the discount already on the line: 100 - 20 = 80.00 to pay, and
    // 80 / 100 = 0.80 as the rate.
    addLine(10001, true, {{"price", "100"}, {"number", "1"}, {"amount", "100"}, {"dsc", "20"}});
    addLine(10002, true, {{"price", "0"}, {"amount", "0.00"}, {"dsc", "0"}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("折扣"));
    auto* f = form<views::OrderViewOperationViewSix>();
    ASSERT_TRUE(f);
    EXPECT_EQ((QStringList{rowText(f->priceRow()), rowText(f->rateRow()), rowText(f->amountRow())}),
              (QStringList{"100.00", "0.80", "80.00"}));
    EXPECT_FALSE(ui->savePng("lineops_form_discount").isEmpty());

    // 100 x 0.85 = 85.00; the amount typed next works the other way, 70 / 100 = 0.70.
    keypadInto(f->rateRow(), "0.85");
    ui->advance(650);
    EXPECT_EQ(rowText(f->amountRow()), "85.00");
    keypadInto(f->amountRow(), "70");
    ui->advance(650);
    EXPECT_EQ(rowText(f->rateRow()), "0.70");

    keys({"OK"});
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("", "请选择折扣理由！", {"确定"})}));
    ui->answerAll("确定");
    ASSERT_TRUE(ui->click(f->reasonList()->helper().usedItemRenderers->at(0)));
    // The reason is now chosen, so the range of the rate is the one thing left to refuse.
    keypadInto(f->rateRow(), "1.5");
    keys({"OK"});
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("折扣提醒", "折扣比例必須在0到1之间", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_TRUE(server->callsTo("updateDecPlu").isEmpty());

    // OK at once carries out the pending recompute first
    keypadInto(f->rateRow(), "0.85");
    keys({"OK"});
    // Rate 0.85 is sent as 1 - 0.85 = 0.15, with the money taken off, 100 x 0.15 = 15.00. Of the
    // reason only the code D01 goes out. The new discount replaces the earlier 20 instead of
    // adding to it.
    EXPECT_EQ(lastArgs("updateDecPlu"), (QStringList{kTable, "0", "10001", "D01", "0.15", "15.00"}));
    EXPECT_EQ(db("SELECT dsc, amount5, reason FROM pos_detail WHERE id = 10001"), (Rows{{"15.00", "0.15", "D01"}}));
    EXPECT_FALSE(panelOpen());

    // a line of 0.00: the rate reads 1 and typing an amount divides by nothing
    ASSERT_TRUE(tapLine(10002));
    ASSERT_TRUE(press("折扣"));
    EXPECT_EQ(rowText(f->rateRow()), "1");
    keypadInto(f->amountRow(), "5");
    ui->advance(650);
    EXPECT_EQ(rowText(f->rateRow()), "1");
    // A typed rate still works on a line worth nothing: 0 x 0.5 gives 0.00.
    keypadInto(f->rateRow(), "0.5");
    ui->advance(650);
    EXPECT_EQ(rowText(f->amountRow()), "0.00");
}

TEST_F(LineOperations, UnderRoleLimitsARateAtTheFloorIsSentWithTheOperatorsCode)
{
    // Both values are global and are set before 折扣 is pressed. With them the button opens the Six2
    // form in place of Six, and singleDsc is the lowest rate the operator may give alone.
    StaticVar::roleDiscounts = "T";
    auto role = std::make_shared<model::PosRoleDiscounts>();
    role->set("flag", rt::Value(QString("1")));
    role->set("singleDsc", rt::Value(QString("0.8")));
    StaticVar::posRoleDiscounts = role;
    addLine(10001, true, {{"price", "100"}, {"number", "1"}, {"amount", "100"}, {"dsc", "0"}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("折扣"));
    auto* f = form<views::OrderViewOperationViewSix2>();
    ASSERT_TRUE(f);
    EXPECT_EQ(rowText(f->rateRow()), "1.00");
    EXPECT_FALSE(ui->savePng("lineops_form_discount_role").isEmpty());
    // below the floor the supervisor decides: nothing is sent by the panel
    keypadInto(f->rateRow(), "0.79");
    keys({"OK"});
    EXPECT_TRUE(server->callsTo("updateDecPlu").isEmpty());
    // The floor itself is allowed: 0.8 goes out at once, where 0.79 did not. The same form takes
    // the second rate, with no new tap.
    keypadInto(f->rateRow(), "0.8");
    keys({"OK"});
    // No reason is picked in this form; the operator's code ADMIN takes its place in the call and
    // in the reason column. The rate sent is 1 - 0.8 = 0.20, the amount 100 x 0.20 = 20.00.
    EXPECT_EQ(lastArgs("updateDecPlu"), (QStringList{kTable, "0", "10001", "ADMIN", "0.20", "20.00"}));
    EXPECT_EQ(db("SELECT dsc, amount5, reason FROM pos_detail WHERE id = 10001"), (Rows{{"20.00", "0.20", "ADMIN"}}));
}

TEST_F(LineOperations, TheServiceChargeFormSendsTheRateAndTheAmountItAdds)
{
    // The charge is added to the line's amount: 20 / 200 = 0.10 as the rate and 200 + 20 = 220.00
    // as the total shown.
    addLine(10001, true, {{"price", "200"}, {"number", "1"}, {"amount", "200"}, {"srv", "20"}});
    addLine(10002, true, {{"price", "0"}, {"amount", "0.00"}, {"srv", "0"}, {"flag1", "0"}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("收服务费"));
    auto* f = form<views::OrderViewOperationViewTen>();
    ASSERT_TRUE(f);
    EXPECT_EQ((QStringList{rowText(f->rateRow()), rowText(f->amountRow())}), (QStringList{"0.10", "220.00"}));
    EXPECT_FALSE(ui->savePng("lineops_form_service_charge").isEmpty());
    keypadInto(f->rateRow(), "0.15");
    ui->advance(650);
    // 200 + 200 x 0.15 = 230.00, worked out from the line's 200 and not from the 220 shown before.
    EXPECT_EQ(rowText(f->amountRow()), "230.00");
    keypadInto(f->rateRow(), "1.5");
    keys({"OK"});
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("服务费提醒", "服务费比例必須在0到1之间", {"确定"})}));
    ui->answerAll("确定");
    keypadInto(f->rateRow(), "0.15");
    keys({"OK"});
    // Charges share updateDecPlu with discounts, and the first text after the table tells them
    // apart: "srv0" here, "0" for a discount. The rate goes out as typed, not as one minus it,
    // with the charge alone, 200 x 0.15 = 30.00, instead of the total.
    EXPECT_EQ(lastArgs("updateDecPlu"), (QStringList{kTable, "srv0", "10001", "", "0.15", "30.00"}));
    EXPECT_EQ(db("SELECT srv0, srv, flag1 FROM pos_detail WHERE id = 10001"), (Rows{{"0.15", "30.00", "0000010000"}}));

    // on a basis of 0.00 the rate is 0.00, whatever amount is typed
    ASSERT_TRUE(tapLine(10002));
    ASSERT_TRUE(press("收服务费"));
    EXPECT_EQ(rowText(f->rateRow()), "0.00");
    keypadInto(f->amountRow(), "12");
    ui->advance(650);
    EXPECT_EQ(rowText(f->rateRow()), "0.00");

    // 免服务费 asks first; a short flag1 counts as "0" at position 6
    keys({"CE"});
    EXPECT_FALSE(panelOpen());
    ASSERT_TRUE(tapLine(10002));
    ASSERT_TRUE(press("免服务费"));
    // The question quotes the charge the line carries now, here 0.00.
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "是否确认该菜品免服务费:0.00 元?", {"是", "否"})}));
    ASSERT_TRUE(ui->answer("是"));
    settle();
    EXPECT_EQ(lastArgs("updateDecPlu"), (QStringList{kTable, "srv", "10002", "FreeSrv", "0", "0"}));
    // The one-character flag1 comes back ten characters long with position 6 set. That mark makes
    // the next press of 免服务费 ask to undo the waiver, and agreeing clears it again.
    EXPECT_EQ(db("SELECT flag1 FROM pos_detail WHERE id = 10002"), (Rows{{"0000010000"}}));
    ASSERT_TRUE(tapLine(10002));
    ASSERT_TRUE(press("免服务费"));
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "是否撤销该菜品的单菜免服务费", {"是", "否"})}));
    ASSERT_TRUE(ui->answer("是"));
    settle();
    EXPECT_EQ(db("SELECT flag1 FROM pos_detail WHERE id = 10002"), (Rows{{"0000000000"}}));
}

TEST_F(LineOperations, TheSalesmanFormStoresTheChosenSalesmanOfTheLine)
{
    // Position 14 of flag offers 销售员. The second line gets no salesman and is tapped first, so the
    // form has nothing chosen and must refuse.
    addLine(10001, true, {{"flag", "00000000000001"}, {"empid1", "SM02"}});
    addLine(10002, true, {{"flag", "00000000000001"}});
    ASSERT_TRUE(tapLine(10002));
    ASSERT_TRUE(press("销售员"));
    auto* f = form<views::OrderViewOperationViewSales>();
    ASSERT_TRUE(f);
    f->confirm();
    settle();
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("", "请选择销售员", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_TRUE(server->callsTo("updateDataBySql").isEmpty());

    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("销售员"));
    EXPECT_FALSE(f->picker()->text().isEmpty());
    EXPECT_FALSE(ui->savePng("lineops_form_salesman").isEmpty());
    ASSERT_TRUE(ui->clickText("确定"));
    settle();
    // The statement names the one row by its id, and the stored salesman is written again although
    // nothing was changed.
    EXPECT_EQ(lastArgs("updateDataBySql", 0), (QStringList{"UPDATE pos_detail SET empid1 = 'SM02' WHERE id = 10001"}));
    EXPECT_FALSE(panelOpen());
}

// The form is made at its first opening and asked for the line's salesman
// before its list of salesmen has arrived: it shows the salesman once the
// list is there, and "确定" stores that salesman again.
TEST_F(LineOperations, TheSalesmanFormShowsTheLinesSalesmanAtItsFirstOpening)
{
    addLine(10001, true, {{"flag", "00000000000001"}, {"empid1", "SM02"}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("销售员"));
    auto* f = form<views::OrderViewOperationViewSales>();
    ASSERT_TRUE(f);
    // Lets the list arrive; the name can be shown only after that, as the line itself holds just
    // the code SM02.
    settle();
    EXPECT_TRUE(ui->visibleTexts(f->picker()).contains("吴经理"))
        << ui->visibleTexts(f->picker()).join('|').toStdString();
    EXPECT_FALSE(ui->savePng("lineops_form_salesman_first").isEmpty());
    ASSERT_TRUE(ui->clickText("确定"));
    settle();
    // A box here would mean that the form had lost the salesman and asked for one.
    EXPECT_TRUE(ui->boxes().empty()) << ui->boxTexts().join('|').toStdString();
    EXPECT_EQ(lastArgs("updateDataBySql", 0), (QStringList{"UPDATE pos_detail SET empid1 = 'SM02' WHERE id = 10001"}));
}

TEST_F(LineOperations, PlusOneSendsTheStepAndAKitchenTicketButASetMenuIsRefused)
{
    addLine(10101, false, {});
    // Position 1 of flag makes this line a set menu, whose quantity the +1 and -1 buttons may not
    // change.
    addLine(10102, false, {{"flag", "1000000000"}});
    ASSERT_TRUE(tapLine(10101));
    ASSERT_TRUE(press("+1"));
    // The step is sent as a direction, ADD, not as a new quantity; the ticket that follows carries
    // the 1 that was added. The line goes from 2 to 3.00.
    EXPECT_EQ(lastArgs("updateDealNum"), (QStringList{kTable, "1", "10101", "ADD"}));
    EXPECT_EQ(lastArgs("updateKitchenInputDishcard", 0), (QStringList{kBill, "10101", "1"}));
    EXPECT_EQ(db("SELECT number FROM pos_order WHERE id = 10101"), (Rows{{"3.00"}}));
    EXPECT_FALSE(panelOpen());

    ASSERT_TRUE(tapLine(10102));
    ASSERT_TRUE(press("-1"));
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("", "套餐修改数量请使用'数量'功能按钮！", {"确定"})}));
    // Still the single call made for the other line: the refused -1 sent nothing.
    EXPECT_EQ(server->callsTo("updateDealNum").size(), 1);
    ui->answerAll("确定");
    // 删除 drops the unplaced line without a question
    ASSERT_TRUE(press("删除"));
    // The refusal left the panel open, so 删除 is pressed without a new tap. It uses the same
    // operation as 退菜, but with an empty reason and quantity 0, and the row disappears from
    // pos_order.
    EXPECT_EQ(lastArgs("updateCanclePlu"), (QStringList{kTable, "1", "10102", "", "0"}));
    EXPECT_TRUE(db("SELECT id FROM pos_order WHERE id = 10102").empty());
}

TEST_F(LineOperations, TheBackImageAndTheKeypadsCancelCloseThePanel)
{
    addLine(10001, true, {{"flag", "0100000000"}});
    ASSERT_TRUE(tapLine(10001));
    // The back image belongs to an open form; over the plain list of buttons it stays hidden.
    EXPECT_FALSE(testsupport::UiDriver::isShown(panel()->backImage()));
    ASSERT_TRUE(press("数量"));
    EXPECT_TRUE(testsupport::UiDriver::isShown(panel()->backImage()));
    EXPECT_FALSE(ui->savePng("lineops_form_quantity").isEmpty());
    keys({"CE"});
    EXPECT_FALSE(panelOpen());
    ASSERT_TRUE(tapLine(10001));
    // Closing from inside a form also resets the panel: the next tap starts at the buttons, not at
    // the quantity form left before.
    EXPECT_FALSE(panel()->currentForm());
    ASSERT_TRUE(press("数量"));
    ASSERT_TRUE(ui->click(panel()->backImage()));
    settle();
    EXPECT_FALSE(panelOpen());
    EXPECT_TRUE(server->callsTo("updateCahngeNum").isEmpty());
}

TEST_F(LineOperations, LeavingTheOrderScreenByTheBreadcrumbClosesThePanel)
{
    addLine(10001, true, {});
    ASSERT_TRUE(tapLine(10001));
    // the header's crumb of the table map brings the map back without notices
    std::shared_ptr<widgets::CusTitleLabel> crumb;
    // Labels without viewData, hidden ones and those with other texts are passed over, leaving the
    // visible crumb that names the table map.
    for (const auto& label : ui->findAll<widgets::CusTitleLabel>())
        if (label->viewData && testsupport::UiDriver::isShown(label.get()) &&
            testsupport::UiDriver::visibleText(label.get()).contains(QStringLiteral("餐位图")))
            crumb = label;
    ASSERT_TRUE(crumb);
    ASSERT_TRUE(ui->click(crumb));
    settle();
    EXPECT_FALSE(testsupport::UiDriver::isShown(bill()));
    // The panel lies over the order screen as a popup, so it is checked apart from the bill
    // beneath it.
    EXPECT_FALSE(panelOpen());
}

TEST_F(LineOperations, AWriteOffBeyondWhatTheBillHoldsOfTheDishIsRefused)
{
    addLine(10001, true, {});
    // Cancels out the first line: the bill holds 2 + (-2) = 0 of the dish, so writing off another
    // 2 is too much.
    addLine(10002, true, {{"number", "-2"}, {"amount", "-30.00"}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("冲销菜品"));
    // The query asks for the dish's code on the whole bill, not for the tapped line, so the
    // negative line is counted too.
    EXPECT_EQ(lastArgs("getDataBySql", 0),
              (QStringList{"SELECT code, descript, number FROM pos_detail WHERE hotel_group_id = 1 AND hotel_id = 11 "
                           "AND code = '0301' AND accnt = 'P2612271001'"}));
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("警告:", "【青岛啤酒】:2.00不能进行冲销！", {"确定"})}));
    ui->answerAll("确定");
    EXPECT_TRUE(server->callsTo("updateRevokePlu").isEmpty());
}

TEST_F(LineOperations, TheRenameFormStoresTheNameInTheHistoryAndRenamesTheLine)
{
    // plu_code 0199 ties the line to its name history, and position 3 of flag offers 改名.
    addLine(10101, false, {{"plu_code", "0199"}, {"descript", "时价海鲜"}, {"flag", "0010000000"}, {"unit", "斤"}});
    // this dish's history is the one name below
    server->db().exec("DELETE FROM pos_open_food_history WHERE code = '0199'");
    server->db().insertRow("pos_open_food_history", {{"id", rt::Value(10001)},
                                                     {"code", rt::Value(QString("0199"))},
                                                     {"descript", rt::Value(QString("东星斑"))},
                                                     {"helpcode", rt::Value(QString("DXB"))},
                                                     {"unit", rt::Value(QString("条"))},
                                                     {"price", rt::Value(QString("0"))},
                                                     {"number", rt::Value(QString("4"))}});
    ASSERT_TRUE(tapLine(10101));
    ASSERT_TRUE(press("改名"));
    auto* f = form<views::OrderViewOperationViewFive>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->history()->title(), "0199     时价海鲜");
    EXPECT_EQ(rowText(f->nameRow()), "时价海鲜");
    ASSERT_EQ(f->history()->list()->dataProvider()->length(), 1);
    EXPECT_FALSE(ui->savePng("lineops_form_rename").isEmpty());

    // a help code matches what is typed in lower case
    typeInto(f->nameRow(), "dx");
    ui->key(88);
    settle();
    EXPECT_EQ(f->history()->list()->dataProvider()->length(), 1);
    ASSERT_TRUE(ui->click(f->history()->list()->helper().usedItemRenderers->at(0)));
    settle();
    // Picking a name from the history fills in its unit too, so 条 replaces the line's 斤.
    EXPECT_EQ((QStringList{rowText(f->nameRow()), rowText(f->unitRow())}), (QStringList{"东星斑", "条"}));
    typeInto(f->priceRow(), "168");
    f->confirm();
    settle();
    // The quantity row was not touched and goes out as the line's 2.00, while the price goes out
    // as typed.
    EXPECT_EQ(lastArgs("updateCahngeDescriptOr"), (QStringList{kTable, "1", "10101", "东星斑", "2.00", "168", "条"}));
    EXPECT_EQ(db("SELECT descript, price, unit FROM pos_order WHERE id = 10101"), (Rows{{"东星斑", "168.00", "条"}}));
    // Using a known name raises its counter from 4 to 5 instead of adding a second entry.
    EXPECT_EQ(db("SELECT number FROM pos_open_food_history WHERE id = 10001"), (Rows{{"5"}}));
}

TEST_F(LineOperations, TheSetMenuFormMovesComponentsOutAndIn)
{
    addLine(10001, true, {{"descript", "商务套餐"}, {"code", "0901"}, {"flag", "1000000000"}, {"price", "88"},
                          {"number", "1"}, {"amount", "88"}, {"tnumber", "5"}});
    addLine(10002, true, {{"descript", "红烧肉"}, {"price", "30"}, {"inumber", "5"}, {"flag1", "0000000001"}});
    addLine(10003, true, {{"descript", "清蒸鱼"}, {"price", "38"}, {"number", "1"}, {"inumber", "5"},
                          {"flag1", "0000000001"}});
    addLine(10004, true, {{"descript", "米饭"}, {"price", "2"}});
    ASSERT_TRUE(tapLine(10001));
    ASSERT_TRUE(press("套餐"));
    auto* f = form<views::OrderViewOperationViewEight>();
    ASSERT_TRUE(f);
    settle();
    // The sum of the components, not the set menu's own 88: 2 x 30 + 1 x 38 = 98.00.
    EXPECT_EQ(rowText(f->totalRow()), "98.00");
    EXPECT_EQ(f->components()->list()->dataProvider()->length(), 2);
    EXPECT_EQ(f->candidates()->list()->dataProvider()->length(), 1);
    EXPECT_FALSE(ui->savePng("lineops_form_set_menu").isEmpty());

    f->moveOut();
    EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", "请选择要转出的明细菜！", {"确定"})}));
    ui->answerAll("确定");
    ASSERT_TRUE(ui->click(f->components()->list()->helper().usedItemRenderers->at(1)));
    f->moveOut();
    settle();
    // The chosen ids are joined with a comma after each one, even after a single id; the set
    // menu's own id comes last.
    EXPECT_EQ(lastArgs("updateOut", 0), (QStringList{kBill, kTable, "0", "10003,", "10001"}));
    EXPECT_EQ(db("SELECT inumber, flag1 FROM pos_detail WHERE id = 10003"), (Rows{{"0", "0000000000"}}));
    // 98 - 38 = 60.00. Leaving the set menu clears the component's inumber and its mark in flag1,
    // and the panel stays open for further moves.
    EXPECT_EQ(rowText(f->totalRow()), "60.00");
    EXPECT_TRUE(panelOpen());
}

// 改名 checks the quantity and the price as the quantity and price forms do:
// a refusal says so, sends nothing and stores no name; a sound pair goes.
TEST_F(LineOperations, TheRenameFormChecksItsQuantityAndPrice)
{
    addLine(10101, false, {{"plu_code", "0199"}, {"descript", "时价海鲜"}, {"flag", "0010000000"}, {"unit", "斤"}});
    // Counted before the first attempt, so that a name stored by a refused form would show as a
    // difference.
    const int stored = int(db("SELECT id FROM pos_open_food_history").size());
    ASSERT_TRUE(tapLine(10101));
    ASSERT_TRUE(press("改名"));
    auto* f = form<views::OrderViewOperationViewFive>();
    ASSERT_TRUE(f);
    auto confirm = [&] {
        // Searched inside the form only, since the message boxes have a 确定 button as well.
        const auto ok = ui->findByText("确定", f);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(ui->click(ok));
        settle();
    };
    struct Case {
        const char *number, *price, *refusal;
    };
    // Each pair has one bad value next to a sound one, so the message can only come from the row
    // meant.
    for (const Case& c : std::vector<Case>{{"abc", "10", "数量输入有误！"},
                                           {"", "10", "数量输入有误！"},
                                           {"0", "10", "数量不允许为0！"},
                                           {"1-", "10", "数量输入有误！"},
                                           {"1", "-5", "请输入合法的金额！"},
                                           {"1", "abc", "请输入合法的金额！"},
                                           {"1", "", "请输入合法的金额！"}}) {
        SCOPED_TRACE(std::string(c.number) + " / " + c.price);
        typeInto(f->nameRow(), "东星斑");
        typeInto(f->numberRow(), c.number);
        typeInto(f->priceRow(), c.price);
        confirm();
        EXPECT_EQ(ui->boxes(), (std::vector<Box>{box("提示", c.refusal, {"确定"})}));
        ui->answerAll("确定");
        EXPECT_TRUE(server->callsTo("updateCahngeDescriptOr").isEmpty());
        EXPECT_EQ(int(db("SELECT id FROM pos_open_food_history").size()), stored);
        // The same form is still open after a refusal, so the next pair is typed straight into its
        // rows.
        EXPECT_EQ(form<views::OrderViewOperationViewFive>(), f);
    }
    typeInto(f->nameRow(), "东星斑");
    typeInto(f->numberRow(), "-1");
    typeInto(f->priceRow(), "168");
    confirm();
    // As in the quantity form, a negative quantity is accepted. No name was picked from the
    // history, so the unit stays the line's own 斤.
    EXPECT_EQ(lastArgs("updateCahngeDescriptOr"), (QStringList{kTable, "1", "10101", "东星斑", "-1", "168", "斤"}));
    EXPECT_EQ(db("SELECT descript, price FROM pos_order WHERE id = 10101"), (Rows{{"东星斑", "168.00"}}));
}

} // namespace
