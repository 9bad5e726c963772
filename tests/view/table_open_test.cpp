// The open-table form and its auxiliary-table picker, opened as the home
// screen opens them, against the test POS server.

#include "OrderEntryFixture.h"

#include "component/CusAlert.h"
#include "component/CusDropDownList2.h"
#include "component/CusTextArea.h"
#include "component/CusTextInput.h"
#include "component/DropDownListPanel2.h"
#include "component/LoadingView.h"
#include "component/SearchTextInput.h"
#include "renderer/ExtTableRenderer.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "runtime/display/TextField.h"
#include "ruvo/component/NumericStepper.h"
#include "service/TableMapQuery.h"
#include "component/AppViewNavigator.h"
#include "view/orderview/ConfirmOrderView.h"
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewSelectView.h"
#include "view/tableopenview/TableOpenBaseInfoView.h"
#include "view/tableopenview/TableOpenExtTableView.h"
#include "view/tableopenview/TableOpenView.h"

namespace {

using views::TableOpenView;
using Rows = std::vector<QStringList>;

// Fixture for the form's tests: it works the form through simulated clicks, then checks the
// requests the fake server recorded, the rows in its database and the screen left standing. The
// helpers are public because the lambdas in the case tables take a plain TableOpen& and call
// info() and openForm() through it, which protected members would not allow.
class TableOpen : public OrderEntryFixture {
public:
    // The map's row of a table.
    model::TableMapRow rowOf(const QString& code)
    {
        // The session comes from whoever is logged in at this moment, so a test that switches
        // users must log in before it calls openForm().
        TableMapSession s{UserManager::getHotelGroupId(), UserManager::getHotelId(),
                          UserManager::bizDate().toLocalTime().date(), UserManager::getCashier()};
        std::vector<model::TableMapRow> rows;
        // Both outlets are asked for, so that tables of 100 such as A01 and of 200 such as L01 can
        // be found. The callback writes into the local rows by reference, so settle() has to
        // deliver the answer before rows is searched and before it goes out of scope.
        TableMapQuery::load(TableMapQuery::forTableMap(s, {"100", "200"}, "", ""), [&](std::vector<model::TableMapRow> r) {
            rows = std::move(r);
        });
        settle();
        for (const auto& r : rows)
            if (r.tableCode() == code)
                return r;
        // ADD_FAILURE marks the test failed without leaving the method, so the caller goes on with
        // an empty row.
        ADD_FAILURE() << "no table " << code.toStdString();
        return {};
    }
    // The form for a table, as the home screen opens it.
    TableOpenView* openForm(const QString& code, const QString& copy = QString())
    {
        auto* f = dynamic_cast<TableOpenView*>(LoginView::show(QStringLiteral("TableOpenView")));
        EXPECT_TRUE(f);
        if (!f)
            return nullptr;
        // One listener per test is enough for repeated openForm() calls. Were the same form
        // subscribed twice, one opening would raise the counter by two and the exact checks on
        // opened would fail.
        if (!subscribed) {
            f->addEventListener(TableOpenView::OPEN_SUCCESS, [this](rt::Event&) { ++opened; });
            subscribed = true;
        }
        // The row and the copy marker are set before initPage(), so the page is initialised with
        // both in place. Passing no copy also resets whatever marker an earlier opening had set.
        f->setTableData(rowOf(code));
        f->copyTable = copy;
        f->initPage();
        settle();
        // Drops the requests made while loading, so tests count from zero and index from the first
        // request of their own. The picker test relies on this: rowOf() has already asked for the
        // table map, yet exactly one getTableMap call is expected there.
        server->clearRecords();
        return f;
    }
    views::TableOpenBaseInfoView& info(TableOpenView* f) { return *f->baseInfo(); }
    // Chooses the entries with these descriptions in a pick list, as the operator does.
    void choose(widgets::CusDropDownList2* list, const QStringList& labels)
    {
        // A failed ASSERT in a helper returns from the helper alone, and the test carries on with
        // its next line. That form of ASSERT also needs a void return type, which is why choose(),
        // press(), tap() and search() return nothing.
        ASSERT_TRUE(ui->click(list));
        ui->stepFrames(2);
        auto* panel = list->panel();
        ASSERT_TRUE(panel && panel->isPopUp());
        for (const QString& l : labels) {
            // Entries are clicked in the order of the labels given, not in list order, and that
            // order can matter to the result, as it does for the waiters.
            const int i = indexOf(panel->list(), "descript", l);
            ASSERT_GE(i, 0) << l.toStdString();
            clickCell(panel->list(), i);
        }
        ASSERT_TRUE(ui->click(panel->okButton()));
        ui->stepFrames(3);
    }
    // Reads the descriptions from the open panel's data provider, in the provider's order, and
    // leaves by the cancel button so that looking at a list does not change the form's choice.
    QStringList choices(widgets::CusDropDownList2* list)
    {
        ui->click(list);
        ui->stepFrames(2);
        QStringList out = fieldOf(list->panel()->list()->dataProvider(), "descript");
        ui->click(list->panel()->cancelButton());
        ui->stepFrames(2);
        return out;
    }
    // Waits until the server's answers have been worked through. A test that needs to act while a
    // request is still running must call ui->click() itself.
    void press(ruvo::Button* b)
    {
        ASSERT_TRUE(ui->click(b));
        settle();
    }
    // The bills the server holds on a table, newest last.
    std::vector<std::shared_ptr<rt::Object>> billsOn(const QString& table)
    {
        return server->db().records("com.zarvelle.entity.PosMaster", "SELECT * FROM pos_master WHERE tableno = ? ORDER BY id",
                                    {rt::Value(table)});
    }
    // Compares by class name against the navigator's current view, so it tells whether the form
    // has really been left, not merely whether its request succeeded.
    bool homeShown() { return ScreenRegistry::isA(LoginView::viewNavigator()->currentView(), "TableSelectView"); }

    // Number of OPEN_SUCCESS events since the start of the test. Tests that loop over several
    // openings and expect exactly one each time have to set it back to zero.
    int opened = 0;
    bool subscribed = false;
};

TEST_F(TableOpen, ShowsTheTableAndFillsItsPickListsFromTheServer)
{
    auto* f = openForm("A01");
    ASSERT_TRUE(f);
    auto& in = info(f);
    EXPECT_EQ(in.idNoBody->text(), "新开单");
    EXPECT_EQ(in.tableNoBody->text(), "A01");
    EXPECT_EQ(in.tableLinkNoBody->text(), "");
    EXPECT_EQ(in.personNumBody->value(), 1);
    EXPECT_EQ(in.waiter2Body->text(), "ADMIN");
    EXPECT_EQ(in.isOrderPlu->label(), "");
    for (const char* caption : {"订单号:", "桌号:", "辅桌:", "人数:", "统计码:", "销售员:", "市场码:", "来源码:",
                                "餐单类别:", "服务员:", "是否排菜:", "工号:", "备注信息:"})
        EXPECT_TRUE(testsupport::UiDriver::isShown(ui->findByText(caption).get())) << caption;
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("table_open_form").isEmpty());

    // what each pick list offers: the server's rows under the session's scope
    EXPECT_EQ(choices(in.staticTi.get()), (QStringList{"商务宴请", "家庭聚餐"}));
    EXPECT_EQ(choices(in.saleTi.get()), (QStringList{"周经理", "吴经理"}));
    EXPECT_EQ(choices(in.marketTi.get()), (QStringList{"散客", "团队"}));
    EXPECT_EQ(choices(in.sourceTi.get()), (QStringList{"电话预订", "到店", "网络"}));
    EXPECT_EQ(choices(in.type1Ti.get()), (QStringList{"宴会", "酒会", "套餐"}));
    EXPECT_EQ(choices(in.waiterBody.get()), (QStringList{"刘服务", "陈服务"}));

    // a table of the other outlet reloads the statistics codes for it
    auto row = rowOf("L01");
    // The same form is given a new row directly, without openForm(), so the records are not
    // cleared. The query looked at below is therefore the last one in the list, not the first.
    f->setTableData(row);
    f->initPage();
    settle();
    EXPECT_EQ(in.tableNoBody->text(), "L01");
    // 家庭聚餐 is offered by both outlets, 商务宴请 drops out with outlet 100 and 酒吧消费 comes in with 200.
    // A list left over from A01 would fail here.
    EXPECT_EQ(choices(in.staticTi.get()), (QStringList{"家庭聚餐", "酒吧消费"}));
    const auto sqls = server->callsTo("getDataBySql");
    ASSERT_FALSE(sqls.isEmpty());
    // The outlet's code appears inside INSTR, while rows with blank or NULL pccodes pass for any
    // outlet. Since the whole text is compared, a change of spacing or of the order of conditions
    // in the query fails this test too.
    EXPECT_EQ(text(sqls.back().arg(0)),
              "SELECT code, descript FROM pos_statical_coding WHERE hotel_group_id = 1 AND hotel_id = 11 AND "
              "(INSTR(pccodes, '200') > 0 OR pccodes = '' OR pccodes IS NULL) AND (is_halt IS NULL OR is_halt <> 'T')");
}

TEST_F(TableOpen, OpenWritesTheBillAndItsChoicesThenGoesHome)
{
    auto* f = openForm("A01");
    auto& in = info(f);
    // One step up from the starting value of 1, which is the gsts of "2" expected in the request.
    ASSERT_TRUE(ui->click(in.personNumBody->increment()));
    ui->stepFrames(2);
    choose(in.type1Ti.get(), {"宴会"});
    choose(in.saleTi.get(), {"周经理"});
    choose(in.marketTi.get(), {"团队"});
    choose(in.staticTi.get(), {"商务宴请"});
    // Chosen against list order on purpose: the list offers 刘服务 first, but the request must carry
    // "CHEN,LIU,", the order of the clicks, with a comma after each code.
    choose(in.waiterBody.get(), {"陈服务", "刘服务"});
    ASSERT_TRUE(ui->click(in.isOrderPlu));
    ui->stepFrames(2);
    EXPECT_EQ(in.isOrderPlu->label(), "需厨师长排菜");
    in.noteBody->setText("靠窗");
    ui->stepFrames(2);
    press(f->openButton());
    ASSERT_TRUE(boxes().empty()) << boxesText();

    // the creation request carries what the creation takes
    ASSERT_EQ(server->callsTo("savePosMaster").size(), 1);
    const auto save = server->callsTo("savePosMaster")[0];
    EXPECT_EQ(text(save.arg(1)), "77");
    auto sent = save.arg(0).asObject();
    ASSERT_TRUE(sent);
    EXPECT_EQ(text(sent->get("tableno")), "A01");
    EXPECT_EQ(text(sent->get("pccode")), "100");
    EXPECT_EQ(text(sent->get("gsts")), "2");
    EXPECT_EQ(text(sent->get("empid")), "CHEN,LIU,");
    // The request and the stored header number these fields differently. The category code BQ
    // travels as type2 and is stored as type1, and the copy marker travels as type3 and is stored
    // as type2. The stored type3 holds the statistics code, here T01.
    EXPECT_EQ(text(sent->get("type2")), "BQ");
    EXPECT_EQ(text(sent->get("type3")), "");
    EXPECT_EQ(text(sent->get("extra")), "1000000000");
    EXPECT_EQ(text(sent->get("info")), "靠窗");
    EXPECT_EQ(text(sent->get("createUser")), "ADMIN");

    // the stored header, completed with what the creation does not take
    const auto bills = billsOn("A01");
    ASSERT_EQ(bills.size(), 1u);
    const auto& b = bills[0];
    EXPECT_EQ(text(b->get("sta")), "I");
    EXPECT_EQ(text(b->get("type1")), "BQ");
    EXPECT_EQ(text(b->get("type2")), "");
    EXPECT_EQ(text(b->get("type3")), "T01");
    EXPECT_EQ(text(b->get("saleid")), "SM01");
    EXPECT_EQ(text(b->get("saleinfo")), "周经理");
    EXPECT_EQ(text(b->get("market")), "M02");
    EXPECT_EQ(text(b->get("extra")), "1000000000");
    const QString accnt = text(b->get("accnt"));
    // After the creation the form reads the stored header back by its new account number, then
    // writes the remaining choices with a single updateCode. The read happens even when there is
    // nothing to add, the update does not.
    ASSERT_EQ(server->callsTo("getCodeDetailHistory").size(), 1);
    EXPECT_EQ(text(server->callsTo("getCodeDetailHistory")[0].arg(0)), "PosMaster");
    EXPECT_EQ(text(server->callsTo("getCodeDetailHistory")[0].arg(1).get("accnt")), accnt);
    ASSERT_EQ(server->callsTo("updateCode").size(), 1);
    // the registration's audit flag
    ASSERT_EQ(server->callsTo("updatePosServerRegisterAuditFlag").size(), 1);
    EXPECT_EQ(text(server->db().scalar("SELECT audit_flag FROM pos_ip WHERE code = 'LOCAL01'")), "T");

    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(homeShown());
    // The form empties itself as it leaves. The blank table number matters most, since it is what
    // stops a later press from opening a second bill.
    EXPECT_EQ(in.tableNoBody->text(), "");
    EXPECT_EQ(in.personNumBody->value(), 1);
    EXPECT_FALSE(in.isOrderPlu->selected());
}

TEST_F(TableOpen, AnOpeningWithoutChoicesSendsNoUpdateAndOrderNeedsNoRegistration)
{
    // With the same two values cleared, the open button is refused by the registration check in
    // the case table further down. The order button has to get through without them.
    StaticVar::serverCode.clear();
    StaticVar::serverUrl.clear();
    auto* f = openForm("A03");
    press(f->orderButton());
    ASSERT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(billsOn("A03").size(), 1u);
    EXPECT_EQ(text(billsOn("A03")[0]->get("type3")), "");
    EXPECT_EQ(server->callsTo("getCodeDetailHistory").size(), 1);
    EXPECT_TRUE(server->callsTo("updateCode").isEmpty());
    EXPECT_EQ(opened, 1);
    // doType records which way the form was left: "1" after the order button here, "3" after 取消 in
    // the copy test.
    EXPECT_EQ(f->doType, "1");
    EXPECT_EQ(info(f).tableNoBody->text(), "");
}

// The road of one order: a free table opened with 点菜, a dish chosen in the
// order screen's own menu browser, and the line sent to the kitchen.
TEST_F(TableOpen, OrderOpensTheBillOnTheOrderScreenWhereDishesGoToTheKitchen)
{
    auto* f = openForm("A03");
    press(f->orderButton());
    // the order screen comes in and reads its bill
    ui->advance(600);
    settle();
    ASSERT_TRUE(boxes().empty()) << boxesText();
    ASSERT_EQ(billsOn("A03").size(), 1u);
    const QString accnt = text(billsOn("A03")[0]->get("accnt"));

    auto* order = dynamic_cast<views::OrderView*>(LoginView::viewNavigator()->currentView());
    ASSERT_TRUE(order) << "the order screen shows the new bill";
    // The account number ties the steps together: the bill row, the order screen and the menu
    // browser must all hold the same one, or dishes would be booked on another bill.
    EXPECT_EQ(order->accnt, accnt);
    EXPECT_EQ(order->tableNo, "A03");
    auto* menu = dynamic_cast<views::OrderViewSelectView*>(order->rightNavigator()->currentView());
    ASSERT_TRUE(menu) << "the menu browser stands on the right";
    EXPECT_EQ(menu->accnt, accnt);
    EXPECT_EQ(menu->pcCode(), "100");

    // The index is kept so that it can be compared again after the dish is added, when a reload of
    // the browser could have thrown the category back.
    const int dish = indexOf(menu->categoryList.get(), "descript", "热菜");
    ASSERT_GE(dish, 0);
    clickCell(menu->categoryList.get(), dish);
    settle();
    EXPECT_EQ(menu->categoryList->selectedIndex(), dish);
    const int i = indexOf(menu->foodList.get(), "code", "0101");
    ASSERT_GE(i, 0);
    clickCell(menu->foodList.get(), i);
    settle();
    ASSERT_TRUE(boxes().empty()) << boxesText();
    // Until it is confirmed, the dish waits in pos_order with orderno 0.
    EXPECT_EQ(db("SELECT plu_code, descript, orderno FROM pos_order WHERE accnt = '" + accnt + "'"), (Rows{{"0101", "宫保鸡丁", "0"}}));
    EXPECT_EQ(order->buttonLabels(), (QStringList{"打印", "确认下单", "取消", "客人清单", "批量处理"}));
    EXPECT_EQ(menu->categoryList->selectedIndex(), dish) << "the browser stays on its category";

    ASSERT_TRUE(ui->click(order->button("确认下单")));
    ui->stepFrames(2);
    ASSERT_TRUE(order->confirmPopUp() && order->confirmPopUp()->isPopUp());
    ASSERT_TRUE(ui->click(order->confirmPopUp()->okButton()));
    settle();
    // Confirming moves the line: pos_order is empty for this account, pos_detail holds dish 0101
    // under orderno 1, and pos_dishcard has the kitchen's card for table A03. Checking all three
    // catches a line that was copied but not removed.
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_order WHERE accnt = '" + accnt + "'"), (Rows{{"0"}}));
    EXPECT_EQ(db("SELECT code, orderno FROM pos_detail WHERE accnt = '" + accnt + "'"), (Rows{{"0101", "1"}}));
    EXPECT_EQ(db("SELECT code, table_code FROM pos_dishcard WHERE accnt = '" + accnt + "'"), (Rows{{"0101", "A03"}}));
    EXPECT_FALSE(ui->savePng("order_road_sent").isEmpty());
}

TEST_F(TableOpen, ChecksStopTheOpeningBeforeAnythingIsSent)
{
    struct Case {
        const char* name;
        // The form pointer is passed by reference because a case may open the form anew, as the
        // copy case does, and the button pressed afterwards must belong to that form.
        std::function<void(TableOpen&, TableOpenView*&)> prepare;
        bool openButton;
        testsupport::Box expected;
    };
    const std::vector<Case> cases = {
        {"no registration", [](TableOpen&, TableOpenView*&) { StaticVar::serverCode.clear(); StaticVar::serverUrl.clear(); },
         true, box("服务注册错误,请检查pos_ip表设置!", "提示")},
        {"empty table number", [](TableOpen& t, TableOpenView*& f) { t.info(f).tableNoBody->setText(""); }, true,
         box("请先选择桌号！", "提示信息:")},
        {"copy of A02 typed as B01", [](TableOpen& t, TableOpenView*& f) { f = t.openForm("B01", "CP-A02"); }, false,
         box("输入桌号的格式不对，赋值台请用原桌号后面再跟数字，比如1001-1,1001-2...！", "提示信息:")},
        {"a user without the right", [](TableOpen&, TableOpenView*&) { testsupport::loginAs("ZHOU"); }, true,
         box("您的权限不足！\n权限代码：pos!posOrder!create 权限描述：开台", "提示信息:")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases clear the registration or switch the user, so both are put back each
        // round. This has to come before openForm(), which reads the table's row under the current
        // login.
        testsupport::loginAs("ADMIN");
        StaticVar::serverCode = "LOCAL01";
        StaticVar::serverUrl = "http://127.0.0.1/pos";
        TableOpenView* f = openForm("A01");
        c.prepare(*this, f);
        ui->stepFrames(2);
        press(c.openButton ? f->openButton() : f->orderButton());
        // The comparison is with a list of exactly one box, so a check that reported its fault and
        // let the next check run as well would fail.
        EXPECT_EQ(boxes(), std::vector<testsupport::Box>{c.expected});
        ui->answerAll("确定");
        EXPECT_TRUE(server->callsTo("savePosMaster").isEmpty());
        EXPECT_FALSE(homeShown());
    }
}

TEST_F(TableOpen, RequiredFieldsFollowTheHotelsOption)
{
    struct Case {
        const char* option;
        int guestsAtStart;
        const char* message;   // "" when the opening goes through
    };
    // Each position of the option makes one field mandatory when it holds 1: guests, market,
    // source, statistics code, salesperson, then category in the sixth place. "01000" thus asks
    // for the market code. An empty or shorter option requires nothing for the places it lacks.
    // When guests are mandatory the count starts at 0 instead of 1, so the operator has to enter
    // it.
    const Case cases[] = {
        {"", 1, ""},
        {"0000", 1, ""},
        {"10000", 0, "必须输入人数！"},
        {"01000", 1, "必须选择市场码！"},
        {"00100", 1, "必须选择来源码！"},
        {"00010", 1, "必须选择统计码！"},
        {"00001", 1, "必须选择销售员！"},
        {"000001", 1, "必须选择餐单类别！"},
    };
    // One free table per case, so both arrays must grow together. Tables cannot be shared: the
    // first two cases really open A03 and A04, and those are then occupied.
    const char* tables[] = {"A03", "A04", "A06", "A07", "A08", "A09", "A10", "A11"};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // The option must be set before the form is opened, because the starting guest count
        // already depends on it.
        setOption("pos", "open_item_limit", c.option);
        const QString table = tables[n++];
        auto* f = openForm(table);
        EXPECT_EQ(info(f).personNumBody->value(), c.guestsAtStart);
        press(f->openButton());
        EXPECT_EQ(boxes(), onlyBox(c.message, "提示信息:"));
        ui->answerAll("确定");
        EXPECT_EQ(billsOn(table).size(), QString(c.message).isEmpty() ? 1u : 0u);
        // A refused opening stays on the form, so the test goes home itself before the next round.
        // A successful one has already gone there.
        if (!QString(c.message).isEmpty())
            LoginView::show(QStringLiteral("TableSelectView"));
    }
}

TEST_F(TableOpen, ACopyOpeningKeepsItsMarkerForOneOpeningOnly)
{
    auto* f = openForm("A02", "CP-A02");
    // A copy must keep the original number and add a suffix, so A02-1 passes with the marker
    // CP-A02, where B01 is refused in the case table above.
    info(f).tableNoBody->setText("A02-1");
    ui->stepFrames(2);
    press(f->openButton());
    ASSERT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(text(server->callsTo("savePosMaster")[0].arg(0).get("type3")), "CP-A02");
    ASSERT_EQ(billsOn("A02-1").size(), 1u);
    EXPECT_EQ(text(billsOn("A02-1")[0]->get("type2")), "CP-A02");
    EXPECT_EQ(f->copyTable, "");

    // 取消 after a copy opening leaves no marker behind
    f = openForm("A02", "CP-A02");
    press(f->cancelButton());
    EXPECT_EQ(f->doType, "3");
    EXPECT_TRUE(homeShown());
    f = openForm("A03");
    press(f->openButton());
    EXPECT_EQ(text(server->callsTo("savePosMaster")[0].arg(0).get("type3")), "");
}

TEST_F(TableOpen, ARefusedCreationIsShownAndTheFormStays)
{
    auto* f = openForm("A01");
    info(f).tableNoBody->setText("A02");   // a table in use
    ui->stepFrames(2);
    press(f->openButton());
    EXPECT_EQ(boxes(), onlyBox("0,桌号[A02]已占用", "提示"));
    ui->answerAll("确定");
    EXPECT_EQ(info(f).tableNoBody->text(), "A02");
    // The request did reach the server and was refused there, so no success event may be raised
    // and the operator's typing must survive for a correction.
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(homeShown());
    // the form takes another try
    info(f).tableNoBody->setText("A01");
    ui->stepFrames(2);
    // This works only if the refusal also ended the running state that blocks a second press. If
    // it stayed set, the corrected number could never be sent.
    press(f->openButton());
    EXPECT_EQ(billsOn("A01").size(), 1u);
    EXPECT_EQ(opened, 1);
}

// Once the account exists the opening always finishes: a later fault is
// shown, the form leaves, and no second bill is opened.
TEST_F(TableOpen, FaultsAfterTheBillExistsFinishTheOpening)
{
    struct Case {
        const char* name;
        std::function<void(fake::PosServer&)> script;
        // How many updateCode calls must have gone out. It is 0 in the first two cases because
        // without a usable stored header there is nothing to complete and send back.
        int updates;
        const char* fault;   // the fault string shown, "" for none
    };
    const std::vector<Case> cases = {
        {"stored header fault", [](fake::PosServer& s) { s.scriptFault("getCodeDetailHistory", "Server.Error", "读取账单失败"); },
         0, "读取账单失败"},
        {"answer that is no bill header", [](fake::PosServer& s) { s.scriptAnswer("getCodeDetailHistory", rt::Value::null()); },
         0, ""},
        {"update fault", [](fake::PosServer& s) { s.scriptFault("updateCode", "Server.Error", "保存账单失败"); }, 1,
         "保存账单失败"},
    };
    const char* tables[] = {"A06", "A07", "A08"};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened = 0;
        const QString table = tables[n++];
        auto* f = openForm(table);
        // A choice is needed for the last case to mean anything: an opening without choices sends
        // no updateCode, so the scripted fault would never be met.
        choose(info(f).marketTi.get(), {"散客"});
        // Scripted after the form has loaded and the choice is made, so that the fault falls on
        // the opening itself.
        c.script(*server);
        press(f->openButton());
        EXPECT_EQ(server->callsTo("savePosMaster").size(), 1);
        EXPECT_EQ(server->callsTo("updateCode").size(), c.updates);
        EXPECT_EQ(billsOn(table).size(), 1u);
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(homeShown());
        EXPECT_FALSE(f->opening());
        if (QString(c.fault).isEmpty())
            EXPECT_TRUE(boxes().empty()) << boxesText();
        else
            EXPECT_TRUE(boxTexts().join("|").contains(c.fault)) << boxesText();
        ui->answerAll("确定");
        // the form was left emptied: shown again, it opens nothing more
        EXPECT_EQ(info(f).tableNoBody->text(), "");
        LoginView::show(QStringLiteral("TableOpenView"));
        ui->stepFrames(2);
        press(f->openButton());
        ui->answerAll("确定");
        // The count is still 1 because the emptied table number stops the press at the form's own
        // check. The box that check raises is what the answerAll() above closes.
        EXPECT_EQ(server->callsTo("savePosMaster").size(), 1);
        EXPECT_EQ(billsOn(table).size(), 1u);
    }
}

TEST_F(TableOpen, ASecondPressWhileTheOpeningRunsSendsNothingMore)
{
    auto* f = openForm("A01");
    // The delay holds the creation request open, which gives the later clicks a moment when the
    // opening is still running.
    server->scriptDelay("savePosMaster", 300);
    ASSERT_TRUE(ui->click(f->openButton()));
    ui->stepFrames(2);
    EXPECT_TRUE(widgets::LoadingView::getInstance()->isShown());
    // The results of these two clicks are not asserted, as the loading view may take them instead
    // of the buttons. What counts is that one request and one bill come out, whichever of the two
    // holds them back.
    ui->click(f->openButton());
    ui->click(f->orderButton());
    settle();
    EXPECT_EQ(server->callsTo("savePosMaster").size(), 1);
    EXPECT_EQ(billsOn("A01").size(), 1u);
    EXPECT_EQ(opened, 1);
}

// Each pick list opens its picker under its own title, shown in the picker's
// title band on the stage (the waiters' picker "服务员" as the form gives it).
TEST_F(TableOpen, EachPickerShowsItsTitle)
{
    auto* f = openForm("A01");
    ASSERT_TRUE(f);
    auto& in = info(f);
    const struct {
        widgets::CusDropDownList2* list;
        const char* title;
    } cases[] = {{in.staticTi.get(), "统计码"}, {in.saleTi.get(), "销售员"},     {in.marketTi.get(), "市场码"},
                 {in.sourceTi.get(), "来源码"}, {in.type1Ti.get(), "餐单类别"}, {in.waiterBody.get(), "服务员"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(ui->click(c.list));
        ui->stepFrames(2);
        auto* panel = c.list->panel();
        ASSERT_TRUE(panel && panel->isPopUp());
        // The property alone would not prove that the operator sees the title, so the text is also
        // looked up on the stage within this panel.
        EXPECT_EQ(panel->title(), c.title);
        const auto shown = ui->findByText(c.title, panel);
        ASSERT_TRUE(shown && testsupport::UiDriver::isShown(shown.get())) << ui->visibleTexts(panel).join("|").toStdString();
        // in the band above the choices, clear of the search box there
        // the title's text, centred in its band
        const QRectF band = rectOf(panel->header());
        const double textWidth = panel->header()->textFieldNode()->textWidth();
        // A rectangle of zero width intersects nothing, so without this check a title that was
        // never laid out would pass the overlap test below.
        ASSERT_GT(textWidth, 0);
        // The header spans the whole band, so its own rectangle would say little about the text.
        // The text's extent is worked out from the centre: in a band from 100 to 300 with a text
        // 60 wide, it runs from 170 to 230.
        const QRectF title(band.center().x() - textWidth / 2, band.top(), textWidth, band.height());
        // The extra 1 lets the band touch the list or overlap it by less than one unit.
        EXPECT_LT(title.bottom(), rectOf(panel->list()).top() + 1);
        EXPECT_FALSE(title.intersects(rectOf(panel->searchInput.get())))
            << "title " << title.x() << "+" << title.width() << ", search box " << rectOf(panel->searchInput.get()).x();
        if (QString(c.title) == "服务员")
            EXPECT_FALSE(ui->savePng("table_open_waiter_picker").isEmpty());
        ASSERT_TRUE(ui->click(panel->cancelButton()));
        ui->stepFrames(2);
    }
}

// ---------------------------------------------------------------- picker

class ExtTablePicker : public TableOpen {
protected:
    views::TableOpenExtTableView* openPicker(TableOpenView* f)
    {
        // The picker opens from a click on the auxiliary-table field. Its rows come from a server
        // request, so they are not there to read until settle() has run.
        EXPECT_TRUE(ui->click(info(f).tableLinkNoBody));
        settle();
        return f->extTablePicker();
    }
    QStringList shownCodes(views::TableOpenExtTableView* p)
    {
        QStringList out;
        for (const rt::Value& v : p->tableList()->dataProvider()->items())
            out << model::TableMapRow(v).tableCode();
        return out;
    }
    void tap(views::TableOpenExtTableView* p, const QString& code)
    {
        // The position is looked up afresh for every tap, since a search changes which tables are
        // listed and where. A second tap on a chosen table takes it out again.
        const auto shown = shownCodes(p);
        const int i = int(shown.indexOf(code));
        ASSERT_GE(i, 0) << code.toStdString();
        clickCell(p->tableList(), i);
    }
    void search(views::TableOpenExtTableView* p, const QString& key)
    {
        ASSERT_TRUE(ui->click(p->searchInput()));
        p->searchInput()->setText(key);
        ui->stepFrames(2);
        // Setting the text does not filter by itself here, so the helper also sends the Enter key.
        // The click beforehand puts the focus in the search box so that the key arrives there.
        ui->key(13);
        ui->stepFrames(2);
    }
};

TEST_F(ExtTablePicker, ListsTheFreeTablesOfTheOutletButTheOneOpened)
{
    auto* f = openForm("A01");
    auto* p = openPicker(f);
    ASSERT_TRUE(p && p->isPopUp());
    ASSERT_EQ(server->callsTo("getTableMap").size(), 1);
    const auto q = server->callsTo("getTableMap")[0];
    QStringList args;
    for (const auto& a : q.args)
        args << text(a);
    EXPECT_EQ(args, (QStringList{"1", "11", seedBizDate().date().toString(Qt::ISODate), "2", "100", "0", "all", "2"}));
    const QStringList shown = shownCodes(p);
    // Pins the start of the list, where B01 comes ahead of the A tables, and leaves the rest open.
    // What must be missing is listed separately below: the table being opened, tables that are not
    // free such as A02, and L01 of the other outlet.
    EXPECT_EQ(shown.mid(0, 3), (QStringList{"B01", "A03", "A04"}));
    for (const char* never : {"A01", "A02", "A05", "B02", "B03", "C01", "L01"})
        EXPECT_FALSE(shown.contains(never)) << never;
    // The picker's left edge lies 60 units to the left of the base information view, compared in
    // stage coordinates because the two have different parents.
    EXPECT_EQ(p->x(), f->baseInfo()->localToGlobal(QPointF(-60, 0)).x());
    ui->stepFrames(2);
    EXPECT_FALSE(ui->savePng("table_open_picker").isEmpty());

    // 取消 answers nothing
    info(f).tableLinkNoBody->setText("B01");
    ASSERT_TRUE(ui->click(p->cancelButton()));
    ui->stepFrames(2);
    EXPECT_FALSE(p->isPopUp());
    EXPECT_EQ(info(f).tableLinkNoBody->text(), "B01");
    // confirming with nothing chosen empties the field, whatever it held
    p = openPicker(f);
    ASSERT_TRUE(ui->click(p->okButton()));
    ui->stepFrames(2);
    EXPECT_EQ(info(f).tableLinkNoBody->text(), "");
}

TEST_F(ExtTablePicker, AnswersTheChosenTablesInTheOrderChosenAcrossSearches)
{
    auto* f = openForm("A01");
    auto* p = openPicker(f);
    tap(p, "A06");
    tap(p, "A04");
    // a search by a lower-case letter of the code or the description
    search(p, "b");
    // B05 is held by the day's reservation
    EXPECT_EQ(shownCodes(p), (QStringList{"B01", "B04", "B06"}));
    tap(p, "B04");
    search(p, "荷花");
    EXPECT_EQ(shownCodes(p), (QStringList{"B04"}));
    // Three tables are chosen by now, A06, A04 and B04, but the filtered list shows one of them.
    // B04 must be marked at its new position, and the two hidden choices must not leave marks on
    // other rows.
    EXPECT_TRUE(p->tableList()->selectedIndices()->size() == 1);
    // the choice stays with the tables, not with positions
    search(p, "");
    tap(p, "A06");   // unchosen
    // A06 was first and is removed, so the order A06, A04, B04 closes up to A04, B04. The field
    // and the bill's exttableno then hold these joined by a comma.
    EXPECT_EQ(p->chosen(), (QStringList{"A04", "B04"}));
    ui->stepFrames(2);
    ASSERT_TRUE(ui->click(p->okButton()));
    ui->stepFrames(2);
    EXPECT_EQ(info(f).tableLinkNoBody->text(), "A04,B04");

    // the auxiliary tables go with the new bill
    press(f->openButton());
    ASSERT_EQ(billsOn("A01").size(), 1u);
    EXPECT_EQ(text(billsOn("A01")[0]->get("exttableno")), "A04,B04");
    // each opening starts with nothing chosen
    f = openForm("A03");
    p = openPicker(f);
    // The chosen codes and the marked rows are checked separately, because clearing one does not
    // prove that the other was cleared.
    EXPECT_TRUE(p->chosen().isEmpty());
    EXPECT_TRUE(p->tableList()->selectedIndices()->empty());
}

} // namespace
