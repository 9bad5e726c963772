// The order screen on bills of the test POS server: opening and loading, the
// lines and totals, adding dishes, sending with and without kitchen
// tickets, taking back unsent dishes, the line-operation pop-up's events and
// the way back home after a send.
#include "OrderFixture.h"

#include "component/AppSearchTextInput.h"
#include "component/AppViewNavigator.h"
#include "component/CusTextArea.h"
#include "component/DropDownListPanel4.h"
#include "component/YesButton.h"
#include "renderer/HandListRenderer6.h"
#include "shell/KeyboardManager.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "view/orderview/ConfirmOrderView.h"
#include "shell/LoginViewHomeIcon.h"
#include "view/tableselectview/TableSelectView.h"

namespace {

using Rows = std::vector<QStringList>;

// Tests in this suite share the fixture's server, user driver and open(), which puts a bill on the
// order screen and returns the view. Call counts such as callsTo("...").size() run up over a whole
// test unless the records are cleared, so later assertions include the earlier calls.
class OrderScreen : public OrderFixture {};

// An expected empty row: the row number goes on counting past the last line while the other four
// cells stay blank. A bill of two lines therefore ends with filler(3) to filler(10) on its first
// page.
QStringList filler(int n) { return {QString::number(n), "", "", "", ""}; }

// The buttons of a loaded bill with at least one unsent line; 确认下单 and 取消 act on those lines.
const QStringList kSendButtons{"打印", "确认下单", "取消", "客人清单", "批量处理"};
// The buttons once nothing is unsent: 结账 takes the place of the send and cancel buttons. While no
// bill is loaded 批量处理 is absent too.
const QStringList kSentButtons{"打印", "结账", "客人清单", "批量处理"};

// Follows one opening from the calls on the server to the menu, the rows, the totals and the
// header. The bill has one sent and one unsent line, so both kinds of row show side by side.
TEST_F(OrderScreen, OpensABillWithSentLinesFirstAndUnsentLinesInRed)
{
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->title(), "点菜");

    // the bill is marked open here, then loaded for the table
    ASSERT_EQ(server->callsTo("savePosSelectedObject").size(), 1);
    // The size is asserted first because ASSERT leaves the test on failure; without it, taking the
    // first call of an empty list would crash the run.
    const auto mark = server->callsTo("savePosSelectedObject")[0];
    EXPECT_EQ(mark.destination, "posSystemFacade");
    EXPECT_EQ(text(mark.arg(0)), "P2612270006");
    EXPECT_EQ(text(mark.arg(1)), "");
    EXPECT_EQ(text(mark.arg(2)), "CHECK");
    // Reads the server's table as well as the call, so the mark is known to be stored under this
    // bill and mode.
    EXPECT_EQ(db("SELECT accnt, mode FROM pos_selected_object"), (Rows{{"P2612270006", "CHECK"}}));
    ASSERT_EQ(server->callsTo("getPosMasterDtoByAccnt").size(), 1);
    const auto load = server->callsTo("getPosMasterDtoByAccnt")[0];
    EXPECT_EQ(load.destination, "posMasterFacade");
    EXPECT_EQ((QStringList{text(load.arg(0)), text(load.arg(1)), text(load.arg(2))}),
              (QStringList{"P2612270006", "C01", "I"}));

    // the menu is cleared first, then follows the loaded bill
    auto* m = menu(v);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->columns, 5);
    // The list is compared in order. The first four entries blank the menu; the next four give it
    // the outlet before the bill and the table. The bill type is empty in both rounds, so
    // masterType= appears twice.
    EXPECT_EQ(m->calls, (QStringList{"pcCode=", "masterType=", "accnt=", "tableno=", "masterType=", "pcCode=100",
                                     "accnt=P2612270006", "tableno=C01"}));

    // A row holds number, name, quantity over price and unit, amount and tag; "red" for an unsent
    // line and "stroke" for a held-back one are appended when they apply.
    const Rows shown = rows(v);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], (QStringList{"1", "时价海鲜", "1.00\n0.00/斤", "0.00", "计"}));
    EXPECT_EQ(shown[1], (QStringList{"2", "鱼香肉丝", "1.00\n32.00/份", "32.00", "", "red"}));
    EXPECT_EQ(shown[2], filler(3));
    EXPECT_EQ(shown[9], filler(10));
    // Sent and unsent lines both count: 1.00 + 1.00 gives 2.00, and 0.00 + 32.00 gives 32.00.
    EXPECT_EQ(v->totalQuantityText(), "2.00");
    EXPECT_EQ(v->totalAmountText(), "32.00");
    EXPECT_EQ(v->buttonLabels(), kSendButtons);

    // the header strip names the bill
    auto* h = v->header();
    EXPECT_EQ(h->tableText(), "C01");
    EXPECT_EQ(h->accntText(), "单号: P2612270006");
    EXPECT_EQ(h->personsText(), "人数: 3");
    EXPECT_EQ(h->tablesText(), "桌数:1");
    EXPECT_EQ(h->staText(), "I");
    EXPECT_EQ(h->outletTableText(), "中餐厅-卡座1");
    const auto q = server->callsTo("getDataBySql");
    ASSERT_FALSE(q.isEmpty());
    // The last query is compared, because other statements may go through the same call before the
    // header asks for its outlet and table name.
    EXPECT_EQ(text(q.last().arg(0)),
              "SELECT CONCAT(b.descript,'-',a.descript) FROM pos_pccode_table a LEFT JOIN pos_pccode b "
              "ON a.hotel_group_id = b.hotel_group_id AND a.hotel_id = b.hotel_id AND a.pccode = b.code "
              "WHERE a.hotel_group_id = 1 AND a.hotel_id = 11 AND a.code = 'C01'");
    EXPECT_FALSE(ui->savePng("order_screen_sent_and_unsent").isEmpty());
}

// The home frame's search box reaches the menu through the order screen; a
// load empties it and gives it the focus for the next search. With keyboard
// ordering on, key presses drive the menu's grid.
TEST_F(OrderScreen, TheSearchTextAndTheKeysGoToTheMenu)
{
    // Set before open(), so the screen already finds keyboard ordering on when the bill is shown.
    LoadConfig::isUseKeyBoard = "T";
    auto* v = open("P2612270001", "A02");
    ASSERT_TRUE(v);
    EXPECT_TRUE(KeyboardManager::operationEnabled);
    // The cast makes both sides pointers to the same interface type; the view's own address may
    // differ from that of its interface part.
    EXPECT_EQ(KeyboardManager::operationTarget, static_cast<widgets::IKeyboardOpertaionTarget*>(v));
    // Hands the code straight to the router without a key event, which separates the route from
    // router to menu from the keyboard itself.
    KeyboardManager::route(40);
    EXPECT_EQ(menu(v)->keys, std::vector<unsigned>{40});
    auto* search = widgets::AppSearchTextInput::getInstance();
    // The click puts the focus in the box; the text typed next goes to whatever holds the focus.
    ASSERT_TRUE(ui->click(search));
    ui->type("gb");
    ui->stepFrames(2);
    // Only the final text matters here, however many searches the typing caused on the way.
    EXPECT_EQ(menu(v)->searches.last(), "gb");
    // The box still holds "gb" at this point, so the empty text after the dish is answered proves
    // that it was cleared.
    menu(v)->tap("0101");
    settle();
    EXPECT_EQ(search->text(), "");
}

// Keys pressed on the keyboard reach the menu through the main class's key
// router while keyboard ordering is on, and nowhere while it is off.
TEST_F(OrderScreen, KeysPressedOnTheKeyboardReachTheMenu)
{
    LoadConfig::isUseKeyBoard = "T";
    auto* v = open("P2612270001", "A02");
    ASSERT_TRUE(v);
    for (unsigned key : {40u, 38u, 13u})
        ui->key(key);
    ui->stepFrames(1);
    // Compares the whole list, so a key lost, doubled or out of order fails the test.
    EXPECT_EQ(menu(v)->keys, (std::vector<unsigned>{40, 38, 13}));

    // Opens the bill anew after the switch is off, so the check does not rest on a screen opened
    // with it on.
    LoadConfig::isUseKeyBoard = "F";
    auto* again = open("P2612270001", "A02");
    ASSERT_TRUE(again);
    // Drops the keys recorded so far; otherwise the empty list below could not show that the next
    // key stayed away.
    menu(again)->keys.clear();
    ui->key(40);
    EXPECT_TRUE(menu(again)->keys.empty());
}

// A click on the remark field opens the hotel's remarks; the chosen ones
// and the typed text become the remark.
TEST_F(OrderScreen, TheRemarkPickerFillsTheRemark)
{
    auto* v = open("P2612270001", "A02");
    ASSERT_TRUE(v);
    // The picker is filled from a query, so the answer has to be waited for before the pop-up is
    // looked up.
    ASSERT_TRUE(ui->click(v->remarkField()));
    settle();
    auto picker = ui->find<widgets::DropDownListPanel4>();
    ASSERT_TRUE(picker && picker->isPopUp());
    EXPECT_EQ(picker->title(), "整单备注");
    EXPECT_EQ(picker->y(), 80);
    EXPECT_EQ(text(server->callsTo("getDataBySql").last().arg(0)),
              "SELECT code,descript FROM code_base WHERE hotel_group_id = 1 AND hotel_id = 11 AND parent_code = 'pos_remark'");
    EXPECT_FALSE(ui->savePng("order_remark_picker").isEmpty());
    // the cells of the remarks, in the order chosen
    for (const char* remark : {"不要葱", "少辣"}) {
        // The search is limited to the picker, so the same words elsewhere on the screen cannot be
        // hit by mistake.
        auto label = ui->findByText(remark, picker.get());
        ASSERT_TRUE(label && label->parent()) << remark;
        // The click goes to the label's parent, the cell that takes the choice, and not to the
        // text inside it.
        ASSERT_TRUE(ui->click(label->parent())) << remark;
        ui->stepFrames(2);
    }
    ASSERT_TRUE(ui->click(picker->okButton()));
    ui->stepFrames(2);
    EXPECT_FALSE(picker->isPopUp());
    // The chosen remarks are joined with a comma in the order of the clicks, with no comma at the
    // end.
    EXPECT_EQ(v->remarkText(), "不要葱,少辣");
}

// Adds two dishes to a bill whose lines are all sent and follows them through the call, the stored
// rows, the list, the totals and the buttons.
TEST_F(OrderScreen, TappedDishesBecomeUnsentLinesAtTheEnd)
{
    auto* v = open("P2612270001", "A02");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->buttonLabels(), kSentButtons);
    EXPECT_EQ(v->totalAmountText(), "68.00");

    // The second argument is the quantity, so the line costs 2 x 38.00 = 76.00; the tap on 0301
    // below leaves it out and gets 1.
    menu(v)->tap("0101", "2");
    settle();
    ASSERT_EQ(server->callsTo("savePosOrderNew").size(), 1);
    const auto add = server->callsTo("savePosOrderNew")[0];
    EXPECT_EQ(add.destination, "posPluFacade");
    EXPECT_EQ(text(add.arg(0).get("accnt")), "P2612270001");
    EXPECT_EQ(text(add.arg(1)), "A02");
    EXPECT_EQ(text(add.arg(2).get("code")), "0101");
    EXPECT_EQ(text(add.arg(3)), "2");
    menu(v)->tap("0301");
    settle();

    EXPECT_EQ(db("SELECT plu_code, number, amount, orderno, flag, flag1, tnumber, pcid, tableno FROM pos_order "
                 "WHERE accnt = 'P2612270001' ORDER BY id"),
              (Rows{{"0101", "2.00", "76.00", "0", "0000000000", "0000000000", "1", "77", "A02"},
                    {"0301", "1.00", "15.00", "0", "0000000000", "0000000000", "2", "77", "A02"}}));
    const Rows shown = rows(v);
    EXPECT_EQ(shown[2], (QStringList{"3", "宫保鸡丁", "2.00\n38.00/份", "76.00", "", "red"}));
    EXPECT_EQ(shown[3], (QStringList{"4", "青岛啤酒", "1.00\n15.00/瓶", "15.00", "", "red"}));
    // The bill starts with 3.00 pieces for 68.00; the dishes add 2.00 + 1.00 pieces and 76.00 +
    // 15.00, giving 6.00 and 159.00.
    EXPECT_EQ(v->totalQuantityText(), "6.00");
    EXPECT_EQ(v->totalAmountText(), "159.00");
    EXPECT_EQ(v->buttonLabels(), kSendButtons);
    // nothing is reloaded for a dish: the answer's line is appended
    EXPECT_EQ(server->callsTo("getPosMasterDtoByAccnt").size(), 1);
}

// The list must turn to the page of the new line by itself and keep numbering across pages.
TEST_F(OrderScreen, ADishAddedToALongBillShowsTheLastPageNumberedOn)
{
    // With the bill's own two lines these fourteen make 16 sent lines; at ten rows a page they
    // fill the first page and six rows of the second.
    for (int i = 0; i < 14; ++i)
        addSentLine("P2612270001", {{"tnumber", QString::number(i + 1)}});
    auto* v = open("P2612270001", "A02");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->lineList()->currentPage(), 1);
    menu(v)->tap("0102");
    settle();
    // 16 sent lines and the new one. Page numbers count from 1, so page 2 holds numbers 11 to 20:
    // index 5 is number 16, index 6 the new 17, and index 7 the first filler, 18.
    EXPECT_EQ(v->haveOrderData()->length(), 17u);
    EXPECT_EQ(v->lineList()->currentPage(), 2);
    const Rows shown = rows(v);
    EXPECT_EQ(shown[5][0], "16");
    EXPECT_EQ(shown[6], (QStringList{"17", "鱼香肉丝", "1.00\n32.00/份", "32.00", "", "red"}));
    EXPECT_EQ(shown[7], filler(18));
}

// Both cases run on the same open bill and end with no dish sent; they differ in whether the user
// is told why.
TEST_F(OrderScreen, TapsAreRefusedWithoutTheRightOnAStagedListOrWhereOrderingIsOff)
{
    auto* v = open("P2612270001", "A02");
    ASSERT_TRUE(v);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // The boxes expected after the tap; an empty list means that the refusal is silent.
        std::vector<testsupport::Box> boxes;
    };
    const Case cases[] = {
        {"workstation may not order", [] { LoadConfig::isNotArrowOrder = "T"; }, {}},
        // a user the right is not granted to
        {"right refused",
         [] {
             // Must be undone before the tap: with the switch of the first case still on, the tap
             // would end silently and the right would not be asked for.
             LoadConfig::isNotArrowOrder = "F";
             // The user changes while the bill stays open, so the right is judged for the user
             // logged in at the moment of the tap.
             testsupport::loginAs("WANG");
         },
         {box("您的权限不足！\n权限代码：pos!posOrder!order 权限描述：点菜", "提示信息:")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        menu(v)->tap("0101");
        settle();
        EXPECT_EQ(boxes(), c.boxes);
        // Closes the box of this case; left open it would still be there for the next step.
        ui->answerAll("确定");
        EXPECT_EQ(server->callsTo("savePosOrderNew").size(), 0);
    }
}

// A bill opened while another was shown is blank until it has loaded, and
// stays blank when its load fails: a dish tapped meanwhile lands nowhere.
TEST_F(OrderScreen, NothingOfThePreviousBillStaysWhileTheNextLoadsOrFails)
{
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    // Typed by hand and not loaded from the bill, so its disappearance shows that the opening also
    // clears what the user entered.
    v->setRemarkText("少辣");
    // Holds the answer back long enough to look at the screen between the two bills.
    server->scriptDelay("getPosMasterDtoByAccnt", 400);
    // The last argument makes open() return without waiting for the bill to load.
    open("P2612270001", "A02", "100", false);
    ui->stepFrames(2);
    EXPECT_FALSE(v->posMaster());
    EXPECT_EQ(rows(v)[0], filler(1));
    EXPECT_EQ(v->totalQuantityText(), "0");
    EXPECT_EQ(v->totalAmountText(), "0");
    EXPECT_EQ(v->remarkText(), "");
    EXPECT_EQ(v->header()->accntText(), "单号:");
    // These are the header's first texts, shown when it has no bill; nothing of C01 may remain in
    // it.
    EXPECT_EQ(v->header()->tableText(), "数量");
    EXPECT_EQ(v->buttonLabels(), (QStringList{"打印", "结账", "客人清单"}));
    // With no bill loaded the screen refuses the dish with a box, and does not book it on the bill
    // before or on the one to come.
    menu(v)->tap("0101");
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("非有效状态，不能入账！", "提示"));
    answer();
    settle();
    // The refused tap does not disturb the load: the delayed answer still arrives and fills the
    // screen.
    EXPECT_EQ(v->posMaster()->accnt(), "P2612270001");

    // Now the load is answered with an error; the box it brings is closed by answerAll below.
    server->scriptFault("getPosMasterDtoByAccnt", "Server.Processing", "账单读取失败");
    open("P2612270006", "C01");
    ui->answerAll("确定");
    // After the failure the screen holds no bill at all and does not fall back to the one shown
    // before.
    EXPECT_FALSE(v->posMaster());
    EXPECT_EQ(v->haveOrderData()->length(), 0u);
    menu(v)->tap("0101");
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("非有效状态，不能入账！", "提示"));
    answer();
    // Counts both taps of this test, the one during the load and the one after the failure.
    EXPECT_EQ(server->callsTo("savePosOrderNew").size(), 0);
}

// The answer of an earlier opening that arrives late is dropped.
TEST_F(OrderScreen, ALateAnswerOfAnEarlierBillIsDropped)
{
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    // Slows the load of A02 so that B02 is opened while that answer is still on its way.
    server->scriptDelay("getPosMasterDtoByAccnt", 300);
    open("P2612270001", "A02", "100", false);
    ui->stepFrames(2);
    open("P2612270003", "B02", "100", false);
    settle();
    // Three loads were sent: the first opening, the delayed one and the last. Waiting for the
    // count and then settling gives the late answer its chance to do harm before the screen is
    // checked.
    ASSERT_TRUE(until([&] { return server->callsTo("getPosMasterDtoByAccnt").size() == 3; }));
    settle();
    ASSERT_TRUE(v->posMaster());
    // The bill opened last wins, whatever the order in which the answers come in.
    EXPECT_EQ(v->posMaster()->accnt(), "P2612270003");
    EXPECT_EQ(rows(v)[0][1], "宫保鸡丁");
    EXPECT_EQ(rows(v)[1][1], "鱼香肉丝");
    EXPECT_EQ(rows(v)[2], filler(3));
}

// Checks the two guarded calls in turn, adding a dish and sending the bill: while one runs, a
// second try must not reach the server, where it would book or send twice.
TEST_F(OrderScreen, ASecondTapOrPressWhileTheFirstCallRunsSendsNothing)
{
    auto* v = open("P2612270001", "A02");
    ASSERT_TRUE(v);
    server->scriptDelay("savePosOrderNew", 300);
    menu(v)->tap("0101");
    ui->stepFrames(2);
    EXPECT_TRUE(maskShown());
    // Names the dish to the menu directly and is no click at a place on the screen, so the screen
    // must refuse it even where the mask does not catch it.
    menu(v)->tap("0102");
    ui->stepFrames(2);
    settle();
    EXPECT_EQ(server->callsTo("savePosOrderNew").size(), 1);
    // The first dish is stored and the second left no trace; it is neither queued nor sent later.
    EXPECT_EQ(db("SELECT plu_code FROM pos_order WHERE accnt = 'P2612270001'"), (Rows{{"0101"}}));
    // once answered the next tap goes through
    menu(v)->tap("0102");
    settle();
    // The one call from before and the one now.
    EXPECT_EQ(server->callsTo("savePosOrderNew").size(), 2);

    clickButton(v, "确认下单");
    // confirmPopUp() is tested before use because it can be null until the pop-up has been made.
    ASSERT_TRUE(v->confirmPopUp() && v->confirmPopUp()->isPopUp());
    server->scriptDelay("updateOrderToDetail", 300);
    ASSERT_TRUE(ui->click(v->confirmPopUp()->okButton()));
    ui->stepFrames(2);
    EXPECT_TRUE(maskShown());
    // The pop-up closes as soon as the send starts and does not wait for the answer.
    EXPECT_FALSE(v->confirmPopUp()->isPopUp());
    // the press lands on the busy mask
    ui->click(v->button("确认下单"));
    ui->stepFrames(2);
    EXPECT_FALSE(v->confirmPopUp()->isPopUp());
    settle();
    EXPECT_EQ(server->callsTo("updateOrderToDetail").size(), 1);
}

// The bill has one sent line, one unsent from the start and one tapped here; the send must move
// both unsent ones in one batch and leave the sent one as it was.
TEST_F(OrderScreen, ConfirmSendsTheUnsentLinesWithTicketsAndTheRemark)
{
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    menu(v)->tap("0101");
    settle();
    v->setRemarkText("少辣");
    clickButton(v, "确认下单");
    auto* c = v->confirmPopUp();
    ASSERT_TRUE(c && c->isPopUp());
    EXPECT_EQ(c->title(), "提示");
    EXPECT_EQ(c->width(), 380);
    EXPECT_EQ(c->height(), 180);
    EXPECT_EQ(c->accnt, "P2612270006");
    // 出单 is the choice offered first, so pressing the button without choosing prints tickets.
    EXPECT_EQ(c->choices()->selectedIndex(), 0);
    const auto cells = ui->findAll<widgets::HandListRenderer6>(c);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->label()->text(), "出单");
    EXPECT_EQ(cells[1]->label()->text(), "不出单");
    EXPECT_EQ(cells[0]->width(), 145);
    EXPECT_EQ(cells[0]->label()->fontSize(), 14);
    EXPECT_FALSE(ui->savePng("order_confirm_popup").isEmpty());

    ASSERT_TRUE(ui->click(c->okButton()));
    settle();
    EXPECT_FALSE(c->isPopUp());
    // Sending with tickets needs no marking, so no statement goes out before the send.
    EXPECT_EQ(server->callsTo("updateDataBySql").size(), 0);
    ASSERT_EQ(server->callsTo("updateOrderToDetail").size(), 1);
    const auto send = server->callsTo("updateOrderToDetail")[0];
    EXPECT_EQ(text(send.arg(0).get("accnt")), "P2612270006");
    EXPECT_EQ(text(send.arg(1)), "C01");
    EXPECT_EQ(text(send.arg(2)), "少辣");
    // the bill is recomputed and reloaded
    ASSERT_EQ(server->callsTo("updateGetPosMasterDtoForCo").size(), 1);
    const auto co = server->callsTo("updateGetPosMasterDtoForCo")[0];
    EXPECT_EQ(text(co.arg(0)), "P2612270006");
    EXPECT_EQ(text(co.arg(1)), "");
    // The day is read in UTC+8, the zone of the business date. Midnight there is 16:00 of the day
    // before in UTC, so a plain date() could give the wrong day on another machine.
    EXPECT_EQ(co.arg(2).asDate().toTimeZone(QTimeZone(8 * 3600)).date(), seedBizDate().date());
    // One load from the opening and one after the send.
    EXPECT_EQ(server->callsTo("getPosMasterDtoByAccnt").size(), 2);

    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_order WHERE accnt = 'P2612270006'"), (Rows{{"0"}}));
    // The sent lines get the next batch number, 2, and carry the remark and the table; the line
    // sent earlier keeps batch 1 and gets neither.
    EXPECT_EQ(db("SELECT code, orderno, info, tableno FROM pos_detail WHERE accnt = 'P2612270006' ORDER BY id"),
              (Rows{{"0199", "1", "", ""}, {"0102", "2", "少辣", "C01"}, {"0101", "2", "少辣", "C01"}}));
    // One kitchen ticket for either line of the new batch, none for 0199, which was sent before.
    EXPECT_EQ(db("SELECT code, descript, table_code, isprint, cook_all FROM pos_dishcard WHERE accnt = 'P2612270006' "
                 "ORDER BY id"),
              (Rows{{"0102", "鱼香肉丝", "C01", "F", "少辣"}, {"0101", "宫保鸡丁", "C01", "F", "少辣"}}));
    // 0.00 + 32.00 + 38.00, recomputed on the server and stored with the bill.
    EXPECT_EQ(db("SELECT amount FROM pos_master WHERE accnt = 'P2612270006'"), (Rows{{"70.00"}}));
    const Rows shown = rows(v);
    // The row no longer ends with "red": after the reload the line counts as sent.
    EXPECT_EQ(shown[1], (QStringList{"2", "鱼香肉丝", "1.00\n32.00/份", "32.00", ""}));
    EXPECT_EQ(shown[2], (QStringList{"3", "宫保鸡丁", "1.00\n38.00/份", "38.00", ""}));
    EXPECT_EQ(v->buttonLabels(), kSentButtons);
    // The remark outlives the reload, although opening another bill clears it.
    EXPECT_EQ(v->remarkText(), "少辣");
}

// "不出单" marks the bill's unsent lines before they are sent: every one, or
// with "station_control_order" "F" only those entered at this workstation.
class NoTickets : public OrderFixture {
protected:
    // Runs one send with 不出单. sqlTail is what the marking statement has after the bill number,
    // tickets the dishes that still get one, flags the flag1 of the sent lines. An ASSERT in here
    // leaves just this helper, so the tests call it as their last step.
    void sendWithoutTickets(const QString& stationOption, const QString& sqlTail, const Rows& tickets,
                            const Rows& flags)
    {
        // An empty text leaves the option unset, which tests the behaviour without a setting
        // rather than with a blank one.
        if (!stationOption.isEmpty())
            option("station_control_order", stationOption);
        // the seed's unsent line was entered at another workstation
        server->db().exec("UPDATE pos_order SET flag1 = '0000000000', pcid = '502' WHERE id = 9201");
        // The bill now has a line from workstation 502; the dish tapped next is entered at 77.
        // That makes the two tests tell the lines apart.
        auto* v = open("P2612270006", "C01");
        ASSERT_TRUE(v);
        menu(v)->tap("0101");
        settle();
        clickButton(v, "确认下单");
        auto* c = v->confirmPopUp();
        ASSERT_TRUE(c);
        auto choice = ui->findAll<widgets::HandListRenderer6>(c);
        ASSERT_EQ(choice.size(), 2u);
        ASSERT_TRUE(ui->click(choice[1]));
        ui->stepFrames(2);
        EXPECT_EQ(c->choices()->selectedIndex(), 1);
        ASSERT_TRUE(ui->click(c->okButton()));
        settle();
        // One statement covers the lines together, before the send; it has to come first, since
        // the send empties pos_order.
        ASSERT_EQ(server->callsTo("updateDataBySql").size(), 1);
        // flag1 has ten positions: the first six are kept, the seventh becomes 1 and the last
        // three are kept, so 0000000000 turns into 0000001000.
        EXPECT_EQ(text(server->callsTo("updateDataBySql")[0].arg(0)),
                  QString("UPDATE pos_order SET flag1 = CONCAT(LEFT(flag1,6),'1',RIGHT(flag1,3)) WHERE "
                          "hotel_group_id = 1 AND hotel_id = 11 AND accnt = 'P2612270006'") +
                      sqlTail);
        EXPECT_EQ(server->callsTo("updateOrderToDetail").size(), 1);
        // Batch 2 is the one just sent; the condition keeps the line sent earlier out of the
        // comparison. The flag must travel with the line from pos_order to pos_detail.
        EXPECT_EQ(db("SELECT code, flag1 FROM pos_detail WHERE accnt = 'P2612270006' AND orderno = '2' ORDER BY id"),
                  flags);
        EXPECT_EQ(db("SELECT code FROM pos_dishcard WHERE accnt = 'P2612270006' ORDER BY id"), tickets);
        // a held-back line is struck through
        EXPECT_EQ(rows(v)[2], (QStringList{"3", "宫保鸡丁", "1.00\n38.00/份", "38.00", "", "stroke"}));
    }
};

TEST_F(NoTickets, EveryUnsentLineOfTheBillIsMarked)
{
    // No setting, so nothing follows the bill number: both lines are marked, whoever entered them,
    // and no ticket is made.
    sendWithoutTickets("", "", {}, {{"0102", "0000001000"}, {"0101", "0000001000"}});
}

TEST_F(NoTickets, WithStationControlOnlyThisWorkstationsLinesAreMarked)
{
    sendWithoutTickets("F", " AND pcid = '77'", {{"0102"}}, {{"0102", "0000000000"}, {"0101", "0000001000"}});
}

// If the marking fails the send must not follow, or the kitchen would get tickets the user chose
// not to print.
TEST_F(OrderScreen, AFaultOfTheMarkingKeepsThePopUpAndSendsNothing)
{
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    clickButton(v, "确认下单");
    auto* c = v->confirmPopUp();
    ASSERT_TRUE(c);
    // Selects 不出单 without a click, since the choice itself is covered by the tests above.
    c->choices()->setSelectedIndex(1);
    server->scriptFault("updateDataBySql", "Server.Processing", "更新失败");
    ASSERT_TRUE(ui->click(c->okButton()));
    settle();
    ui->answerAll("确定");
    // The pop-up stays, so the user can try again or cancel; a send that starts does close it.
    EXPECT_TRUE(c->isPopUp());
    EXPECT_EQ(server->callsTo("updateOrderToDetail").size(), 0);
    // 取消 closes it without a send
    ASSERT_TRUE(ui->click(c->cancelButton()));
    settle();
    EXPECT_FALSE(c->isPopUp());
    EXPECT_EQ(server->callsTo("updateOrderToDetail").size(), 0);
}

// Both answers are tried in turn on the same bill: 否 must leave everything as it is, so that 是
// still finds the unsent dish to remove.
TEST_F(OrderScreen, CancelTakesBackTheUnsentDishesAfterAYes)
{
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    clickButton(v, "取消");
    EXPECT_EQ(boxes(), (std::vector<testsupport::Box>{box("是否确认取消未送单菜项?", "提示", {"是", "否"})}));
    answer("否");
    settle();
    EXPECT_EQ(server->callsTo("deletePosOrder").size(), 0);
    clickButton(v, "取消");
    answer("是");
    settle();
    ASSERT_EQ(server->callsTo("deletePosOrder").size(), 1);
    const auto del = server->callsTo("deletePosOrder")[0];
    EXPECT_EQ(text(del.arg(0).get("accnt")), "P2612270006");
    EXPECT_EQ(text(del.arg(1)), "C01");
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_order WHERE accnt = 'P2612270006'"), (Rows{{"0"}}));
    // The unsent dish leaves the list as well as the table; its row is a filler again and the sent
    // line stays at the top.
    EXPECT_EQ(rows(v)[1], filler(2));
    EXPECT_EQ(v->buttonLabels(), kSentButtons);
}

// Opens the pop-up on a line, checks what it is handed and raises its events one after the other.
// The steps build on each other: most of them clear the selection, so a line is clicked again
// before the next.
TEST_F(OrderScreen, TheLinePanelGetsTheLineAndItsEventsActOnTheBill)
{
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    ASSERT_TRUE(menu(v));
    // A reference to the list's own cells, not a copy, so used[n] is the cell in row n also after
    // the rows have changed.
    auto& used = *v->lineList()->helper().usedItemRenderers;
    ASSERT_TRUE(ui->click(used[1]));
    settle();
    // The fixture's panel takes the place of the pop-up here and records what it is given; raise()
    // sends the event a press on one of its buttons would cause.
    auto* p = dynamic_cast<PanelStandIn*>(v->operationPanel());
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isPopUp());
    EXPECT_FALSE(p->isFastFood);
    EXPECT_EQ(p->pm->accnt(), "P2612270006");
    EXPECT_EQ(p->tableNo, "C01");
    EXPECT_EQ(text(rt::Value(p->selItem).get("descript")), "鱼香肉丝");
    // The panel gets the screen's own line list, so both work on the same lines.
    EXPECT_EQ(p->orderarr, v->haveOrderData());
    EXPECT_EQ(p->inits, 1);
    EXPECT_EQ(p->x(), 300);
    EXPECT_EQ(p->y(), 40);

    // 不出单 and 恢复出单 switch flag1 position 7 of the one line
    p->raise("noPosDish");
    settle();
    ASSERT_EQ(server->callsTo("updateDataBySql").size(), 1);
    // The statement names the line by its id, so other unsent lines of the bill keep their
    // tickets.
    EXPECT_EQ(text(server->callsTo("updateDataBySql")[0].arg(0)),
              "UPDATE pos_order SET flag1 = '0000001000' WHERE id = 9201");
    EXPECT_EQ(db("SELECT flag1 FROM pos_order WHERE id = 9201"), (Rows{{"0000001000"}}));
    // The event ends the operation: the panel closes and the selection goes, which is why the line
    // is clicked again before 恢复出单.
    EXPECT_FALSE(p->isPopUp());
    EXPECT_EQ(v->lineList()->selectedIndex(), -1);
    // Two marks at once: still unsent, hence red, and held back from the kitchen, hence struck
    // through.
    EXPECT_EQ(rows(v)[1], (QStringList{"2", "鱼香肉丝", "1.00\n32.00/份", "32.00", "", "red", "stroke"}));
    EXPECT_FALSE(ui->savePng("order_screen_no_ticket_line").isEmpty());
    ASSERT_TRUE(ui->click(used[1]));
    settle();
    p->raise("recoverPosDish");
    settle();
    EXPECT_EQ(db("SELECT flag1 FROM pos_order WHERE id = 9201"), (Rows{{"0000000000"}}));

    // 加菜: one more of the line's dish under the line's name
    ASSERT_TRUE(ui->click(used[0]));
    settle();
    EXPECT_EQ(text(rt::Value(p->selItem).get("descript")), "时价海鲜");
    p->raise("addRePosOrder");
    settle();
    ASSERT_EQ(server->callsTo("savePosOrder").size(), 1);
    // The line's dish code goes through savePosOrder, not through savePosOrderNew, which a tap in
    // the menu uses.
    EXPECT_EQ(text(server->callsTo("savePosOrder")[0].arg(2).get("code")), "0199");
    // The added dish is a new unsent line at the end, although the line it was taken from is
    // already sent.
    EXPECT_EQ(rows(v)[2][1], "时价海鲜");
    EXPECT_EQ(rows(v)[2][5], "red");

    // 上移 on a plain line only clears the selection
    ASSERT_TRUE(ui->click(used[0]));
    settle();
    p->raise("upDetail");
    settle();
    // The line is no set-menu component, so there is nothing to swap with and nothing is stored.
    EXPECT_EQ(v->lineList()->selectedIndex(), -1);
    EXPECT_EQ(server->callsTo("updateCode").size(), 0);

    // an operation done: recompute and reload
    const int loads = server->callsTo("getPosMasterDtoByAccnt").size();
    ASSERT_TRUE(ui->click(used[0]));
    settle();
    p->raise("dealBack");
    settle();
    EXPECT_EQ(server->callsTo("updateGetPosMasterDtoForCo").size(), 1);
    // Compared with the count taken before the event, so the loads of the earlier steps do not
    // matter.
    EXPECT_EQ(server->callsTo("getPosMasterDtoByAccnt").size(), loads + 1);
    EXPECT_EQ(v->lineList()->selectedIndex(), -1);

    // a tap on the selected line clears it and closes the panel
    ASSERT_TRUE(ui->click(used[1]));
    settle();
    EXPECT_TRUE(p->isPopUp());
    // The second click on the same line works as a switch, while the first one opened the panel.
    ASSERT_TRUE(ui->click(used[1]));
    settle();
    EXPECT_FALSE(p->isPopUp());
}

TEST_F(OrderScreen, TheHeaderStripCountsTablesAndMarksLinkedBills)
{
    auto* v = open("P2612270003", "B02");
    ASSERT_TRUE(v);
    // The same strip is kept through the second opening below, which shows that the red of a
    // linked bill is taken back for a plain one.
    auto* h = v->header();
    EXPECT_EQ(h->tableTextColor(), 0xFF0000u);
    EXPECT_EQ(h->personsText(), "人数: 10");
    // Count the two events apart, because a click on the table box may raise one or the other but
    // not both.
    int icon = 0, strip = 0;
    h->addEventListener("iconClick", [&](rt::Event&) { ++icon; });
    h->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++strip; });
    struct Case {
        QString tableNos;
        QString shown;
        int icons, strips;
    };
    // The comma at the end adds no table: "A01,A02," counts 2 and an empty text 0. With more than
    // one table the box raises iconClick; with one or none the click goes to the strip.
    const Case cases[] = {{"A01,A02,", "桌数:2", 1, 0}, {"", "桌数:0", 0, 1}, {"B02", "桌数:1", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tableNos.toStdString());
        // Both counters start from zero for each case, otherwise the click of the case before
        // would be counted again.
        icon = strip = 0;
        h->setTableNos(c.tableNos);
        ui->stepFrames(2);
        EXPECT_EQ(h->tablesText(), c.shown);
        ASSERT_TRUE(ui->click(h->tableBox()));
        // the order screen answers a box click with the linked-bills list
        settle();
        EXPECT_EQ(icon, c.icons);
        EXPECT_EQ(strip, c.strips);
    }
    server->db().exec("UPDATE pos_master SET children = 2 WHERE accnt = 'P2612270001'");
    open("P2612270001", "A02");
    EXPECT_EQ(h->tableTextColor(), 0xFFFFFFu);
    EXPECT_EQ(h->personsText(), "人数: 6");
}

// The cells of a bill's lines, one rule per line.
TEST_F(OrderScreen, LineCellsShowNamesTagsAmountsAndCookingNotes)
{
    // The fields that decide how a line looks; shown holds the expected name, amount and tag, and
    // cook is expected unchanged as the note.
    struct Line {
        const char* descript;
        const char* flag;
        const char* flag1;
        const char* inumber;
        const char* tnumber;
        const char* anumber;
        const char* srv0;
        const char* cook;
        QStringList shown;
    };
    // Position 1 of flag1 gives 折, but position 5 wins over it and gives 赠. Position 6 gives 加服
    // with a service charge in srv0 and 免服 with 0. A nonzero anumber indents a plain line; a 1 in
    // the last position of flag makes a component, which gets "**" and no indent.
    const Line lines[] = {
        {"赠折菜", "0000000000", "1000100000", "0", "1", "0", "0", "", {"赠折菜", "12.00", "赠"}},
        {"折菜", "0000000000", "1000000000", "0", "2", "0", "0", "", {"折菜", "12.00", "折"}},
        {"加服菜", "0000000000", "0000010000", "0", "3", "0", "5", "", {"加服菜", "12.00", "加服"}},
        {"免服菜", "0000000000", "0000010000", "0", "4", "0", "0", "", {"免服菜", "12.00", "免服"}},
        {"缩进菜", "0000000000", "0000000000", "0", "5", "5", "0", "少盐", {"       缩进菜", "12.00", ""}},
        {"套餐", "1000000000", "0000000000", "0", "1", "0", "0", "", {"套餐", "12.00", ""}},
        {"套餐明细", "0000000001", "0000000000", "3", "2", "2", "0", "", {"**套餐明细", "25.00", ""}},
    };
    for (const auto& l : lines)
        addSentLine("P2612270002", {{"descript", l.descript},
                                    {"number", "2"},
                                    {"price", "12.5"},
                                    {"flag", l.flag},
                                    {"flag1", l.flag1},
                                    {"inumber", l.inumber},
                                    {"tnumber", l.tnumber},
                                    {"anumber", l.anumber},
                                    {"srv0", l.srv0},
                                    {"cook", l.cook}});
    // Set before the opening, as the cells are made from it: the component shows 2 x 12.5 = 25.00,
    // while the other lines show their stored 12.00.
    option("show_amount_package_detail", "T");
    auto* v = open("P2612270002", "A05");
    ASSERT_TRUE(v);
    // the seed's 拍黄瓜 (tnumber unset) leads the plain lines
    std::vector<widgets::HaveOrderListRenderer*> cells;
    for (const auto& c : *v->lineList()->helper().usedItemRenderers)
        cells.push_back(dynamic_cast<widgets::HaveOrderListRenderer*>(c.get()));
    // Besides counting the rows this makes the access to cells[i + 1] below valid.
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[0]->nameText(), "拍黄瓜");
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i].descript);
        // Shifted by one, because the bill's own first line stands before the added ones.
        auto* c = cells[i + 1];
        EXPECT_EQ((QStringList{c->nameText(), c->amountText(), c->flagText()}), lines[i].shown);
        EXPECT_EQ(c->cookText(), lines[i].cook);
    }
    EXPECT_FALSE(ui->savePng("order_screen_line_cells").isEmpty());
}

TEST_F(OrderScreen, AfterASendWithOrderToTablemapTheHomeScreenIsBack)
{
    option("order_to_tablemap", "T");
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    // Taken before the send: the 0 at the end proves a deletion only if there was a mark to begin
    // with.
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_selected_object WHERE accnt = 'P2612270006'"), (Rows{{"1"}}));
    clickButton(v, "确认下单");
    ASSERT_TRUE(ui->click(v->confirmPopUp()->okButton()));
    settle();
    EXPECT_EQ(server->callsTo("updateOrderToDetail").size(), 1);
    // The option changes where a send ends: on the table map and not on the reloaded bill.
    EXPECT_TRUE(dynamic_cast<views::TableSelectView*>(LoginView::viewNavigator()->currentView()));
    EXPECT_EQ(server->callsTo("deletePosSelectedObject").size(), 1);
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_selected_object WHERE accnt = 'P2612270006'"), (Rows{{"0"}}));
}

// The home icon leaves the bill: this workstation's marks are gone.
TEST_F(OrderScreen, TheHomeIconEndsTheBillsMark)
{
    auto* v = open("P2612270006", "C01");
    ASSERT_TRUE(v);
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_selected_object WHERE accnt = 'P2612270006'"), (Rows{{"1"}}));
    ASSERT_TRUE(ui->click(frame->homeIcon()));
    settle();
    EXPECT_TRUE(dynamic_cast<views::TableSelectView*>(LoginView::viewNavigator()->currentView()));
    EXPECT_EQ(server->callsTo("deletePosSelectedObject").size(), 1);
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_selected_object WHERE accnt = 'P2612270006'"), (Rows{{"0"}}));
    // The order screen must also be off the display, not merely stay behind the map.
    EXPECT_FALSE(testsupport::UiDriver::isShown(v));
}

// 上移 and 下移 swap a set-menu component with its neighbour component and
// store both; a neighbour that is no component refuses.
TEST_F(OrderScreen, SetMenuComponentsMoveAmongThemselves)
{
    // flag tells head from component, inumber ties a component to its set menu and tnumber gives
    // the place.
    struct Line {
        const char* descript;
        const char* flag;
        const char* inumber;
        const char* tnumber;
    };
    // The head has a 1 in the first position of flag, the components in the last. Their inumber 1
    // is the head's tnumber, and their own tnumber 1 and 2 set the order among them.
    const Line lines[] = {{"套餐", "1000000000", "0", "1"}, {"凉菜拼", "0000000001", "1", "1"}, {"热菜拼", "0000000001", "1", "2"}};
    for (const auto& l : lines)
        addSentLine("P2612270002", {{"descript", l.descript},
                                    {"price", "0"},
                                    {"amount", "0"},
                                    {"flag", l.flag},
                                    {"inumber", l.inumber},
                                    {"tnumber", l.tnumber}});
    auto* v = open("P2612270002", "A05");
    ASSERT_TRUE(v);
    // Reads the rows anew at each call and leaves out the fillers, whose name is empty.
    auto names = [&] {
        QStringList out;
        for (const auto& r : rows(v))
            if (!r[1].isEmpty())
                out << r[1];
        return out;
    };
    EXPECT_EQ(names(), (QStringList{"拍黄瓜", "套餐", "**凉菜拼", "**热菜拼"}));
    auto& used = *v->lineList()->helper().usedItemRenderers;
    // Row index 3 is 热菜拼, the second component, with a component above it to swap with.
    ASSERT_TRUE(ui->click(used[3]));
    settle();
    auto* p = dynamic_cast<PanelStandIn*>(v->operationPanel());
    ASSERT_TRUE(p);
    p->raise("upDetail");
    settle();
    const auto stored = server->callsTo("updateCode");
    // A swap takes two stores, the moved line first with its new place 1, then its neighbour with
    // 2; one alone would leave both on the same place.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].destination, "posCodeFacade");
    EXPECT_EQ((QStringList{text(stored[0].arg(0).get("descript")), text(stored[0].arg(0).get("tnumber"))}),
              (QStringList{"热菜拼", "1"}));
    EXPECT_EQ((QStringList{text(stored[1].arg(0).get("descript")), text(stored[1].arg(0).get("tnumber"))}),
              (QStringList{"凉菜拼", "2"}));
    // Sorted by id, so the rows themselves stay where they were and just their tnumber values are
    // exchanged.
    EXPECT_EQ(db("SELECT descript, tnumber FROM pos_detail WHERE accnt = 'P2612270002' AND inumber = '1' ORDER BY id"),
              (Rows{{"凉菜拼", "2"}, {"热菜拼", "1"}}));
    EXPECT_EQ(names(), (QStringList{"拍黄瓜", "套餐", "**热菜拼", "**凉菜拼"}));
    // The selection follows the dish from row 3 to row 2 and the panel stays open, so it can be
    // moved again at once.
    EXPECT_EQ(v->lineList()->selectedIndex(), 2);
    EXPECT_TRUE(p->isPopUp());

    // the set menu's head above is no component; nothing is below the last line
    p->raise("upDetail");
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("本菜品上一菜品不是明细菜,不可以继续上移", "提示"));
    answer();
    // 凉菜拼 is now the last line, with nothing but fillers below it, so the move down is refused.
    v->lineList()->setSelectedIndex(3);
    p->raise("downDetail");
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("本菜品已经在最底部或者下一菜品不是明细菜,不可以继续下移", "提示"));
    answer();
    settle();
    // Still the two stores of the one successful swap; neither refusal wrote anything.
    EXPECT_EQ(server->callsTo("updateCode").size(), 2);
}

// A hung bill takes dishes, but sending them needs the right for hung bills.
TEST_F(OrderScreen, AHungBillIsSentOnlyWithTheRightForHungBills)
{
    // The third argument is the outlet, here 200, where the other tests open their bills in 100.
    auto* v = open("P2612270005", "L02", "200");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->header()->staText(), "S");
    menu(v)->tap("0301");
    settle();
    EXPECT_EQ(v->buttonLabels(), kSendButtons);
    clickButton(v, "确认下单");
    // The right is asked for at the press on 确认下单, before the pop-up, so a refused user does not
    // see the choice of tickets.
    EXPECT_EQ(boxes(), onlyBox("您的权限不足！\n权限代码：pos!posCashier!SstaChange 权限描述：S单操作", "提示信息:"));
    answer();
    // Holds both when the pop-up was never made and when it exists but is closed.
    EXPECT_FALSE(v->confirmPopUp() && v->confirmPopUp()->isPopUp());
    // The grant counts at the next press, without logging in again or reopening the bill.
    grant("ADMIN", "pos!posCashier!SstaChange");
    clickButton(v, "确认下单");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_TRUE(v->confirmPopUp() && v->confirmPopUp()->isPopUp());
}

} // namespace
