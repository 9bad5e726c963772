// A supervisor's business day through the real main class against the test
// POS server, on the test clock, with the real screens: the day's
// reservations listed and one registered (its bill seats the reservation's
// guests, the map shows the table in use), bills settled by card and cash
// from the map's 结账, a part-paid bill split and its parts settled, the
// rest hung, the shift-close payments report, the upload and 夜间稽核, then
// the program started anew and the next day's login, where 历史 holds the
// closed day. The money on the server's rows adds up at every step.
#include "view/ReservationFixture.h"
#include "view/SplitBillFixture.h"
#include "view/RailSteps.h"

#include "component/ButtonGroupWithMore.h"
#include "component/CheckoutButton.h"
#include "component/ModeTitleTextInput.h"
#include "component/TitleTextInput.h"
#include "entity/CodeTransaction.h"
#include "component/TitleDateInput.h"
#include "renderer/HandListRenderer2.h"
#include "renderer/ListCellSupport.h"
#include "runtime/process/Process.h"
#include "ruvo/component/List.h"
#include "ruvo/component/TextInput.h"
#include "service/PosTableFacade.h"
#include "shell/ExceptUtil.h"
#include "shell/LoginViewHomeIcon.h"
#include "shell/LogoutViewPanel2.h"
#include "support/LoginAs.h"
#include "util/cache/SyncDBUtil.h"
#include "view/checkoutview/CheckOutPaymentForm.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/ModeCardView.h"
#include "view/checkoutview/ModeFormBase.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/orderview/ConfirmOrderView.h"
#include "view/operationview/OrderOperationView.h"
#include "ruvo/component/ButtonGroup.h"
#include "view/orderview/TimingFoodControlView.h"
#include "view/orderview/OrderView.h"
#include "view/settingview/SettingView.h"
#include "view/settingview/SettingViewSyncCheck.h"
#include "renderer/OrderViewButtonBarButton.h"
#include "view/tableselectview/pages/BillListColumns.h"
#include "view/tableselectview/pages/TableSelectViewBillView.h"
#include "view/tableselectview/pages/TransferListColumns.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/pages/TableSelectViewTransferView.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace {

class BusinessDayPlayed : public RailSteps<SplitBillFixture> {
protected:
    BusinessDayPlayed() { listAllCachedTables = true; }
    void SetUp() override
    {
        RailSteps::SetUp();
        if (HasFatalFailure())
            return;
        ExceptUtil::start();
        Service::userDto = testsupport::requestIdentity(QStringLiteral("ADMIN"));
        StaticVar::serverUrl = QStringLiteral("http://127.0.0.1/pos");
        // the workstation belongs to the station of both outlets
        server->db().exec("INSERT INTO pos_station (id, hotel_group_id, hotel_id, code, descript, pccodes) "
                          "VALUES (3501, 1, 11, 'WS01', '前台一号', '100,200')");
        plantReservations(*server);
        plantRunningTea();
        syncCache();
        // the shift chosen at the login's cashier panel is told to the server,
        // which books the session's payments under it
        bool shiftSet = false;
        PosTableFacade::setCashier(UserManager::getCashier(), [&](rt::ResultEvent&) { shiftSet = true; });
        settle();
        ASSERT_TRUE(shiftSet);
        MainView::closeWindow = [this] { ++ended; };
        rt::process::setStarter([this](const QString& program, const QStringList& args) {
            started << (QStringList{program} + args).join(' ');
            return true;
        });
    }
    void TearDown() override
    {
        rt::process::setStarter({});
        RailSteps::TearDown();
    }
    // C01's box tea timed since 13:20 at the hotel, as the demo's day has it:
    // the line running ("1" in the third place of flag1) with its start note.
    void plantRunningTea()
    {
        server->db().exec("UPDATE pos_detail SET code = '0801', descript = '包厢茶位', unit = '位', price = '20.00', "
                          "amount = '20.00', flag = '0000100000', flag1 = '0010000000' WHERE id = 9108");
        server->db().insertRow("pos_timing_plu_note", {{"hotel_group_id", rt::Value(1)},
                                                       {"hotel_id", rt::Value(11)},
                                                       {"accnt", rt::Value(QString("P2612270006"))},
                                                       {"detail_id", rt::Value(QString("9108"))},
                                                       {"code", rt::Value(QString("0801"))},
                                                       {"descript", rt::Value(QString("包厢茶位"))},
                                                       {"inumber", rt::Value(QString("1"))},
                                                       {"sta", rt::Value(QString("I"))},
                                                       {"type", rt::Value(QString("0"))},
                                                       {"logdate", rt::Value(QString("2026-12-27 13:20:00"))}});
    }
    // ---- the home rail
    bool pressRail(const QString& label)
    {
        maskDown();
        return RailSteps::pressRail(label);
    }
    template <class Page> Page* current()
    {
        return dynamic_cast<Page*>(views::TableSelectView::viewNavigator()->currentView());
    }

    // ---- 订单
    QStringList reservations()
    {
        QStringList out;
        for (const auto& c : tiles<views::ReserveListRenderer>(current<views::TableSelectViewReserveView>()->list()))
            if (c->texts().size() > 2 && !c->texts()[2].isEmpty())
                out << c->texts()[2];
        out.sort();
        return out;
    }
    void chooseReservation(const QString& number)
    {
        for (const auto& c : tiles<views::ReserveListRenderer>(current<views::TableSelectViewReserveView>()->list()))
            if (c->texts().size() > 2 && c->texts()[2] == number) {
                press(c.get());
                return;
            }
        ADD_FAILURE() << "no reservation " << number.toStdString();
    }

    // ---- the map's 结账 and the checkout screen
    views::OrderView* order() { return dynamic_cast<views::OrderView*>(LoginView::viewNavigator()->currentView()); }
    // The table's tile tapped on the map, then that footer button.
    void fromMap(const QString& table, const QString& footer)
    {
        findOnMap(table);
        // the map keeps its tile chosen across loads; a tap on it would clear it
        const bool chosen = map()->selectedRow() && map()->selectedRow()->tableCode() == table;
        for (const auto& t : tiles<TableListRenderer>(map()->tableList.get()))
            if (!chosen && !t->data().isNullOrUndefined() && t->row().tableCode() == table) {
                ui->advance(600);
                EXPECT_TRUE(ui->click(t.get()));
                settle();
                break;
            }
        EXPECT_EQ(map()->selectedRow() ? map()->selectedRow()->tableCode() : QString(), table);
        pressFooter(footer);
        maskDown();
    }
    views::OrderViewCheckOutView* checkoutFromMap(const QString& table)
    {
        fromMap(table, QStringLiteral("结账"));
        // lines still to be sent go to the kitchen first, then 结账 again
        if (boxShown(QStringLiteral("有未下单菜项，不能结账！"))) {
            answer();
            clickBar(QStringLiteral("确认下单"));
            EXPECT_TRUE(order()->confirmPopUp() && order()->confirmPopUp()->isPopUp());
            if (order()->confirmPopUp())
                EXPECT_TRUE(ui->click(order()->confirmPopUp()->okButton()));
            settle();
            maskDown();
            ui->answerAll("确定");
            settle();
            clickBar(QStringLiteral("结账"));
        }
        // a line of no price is settled as it is
        while (boxShown(QStringLiteral("有菜项金额为0，是否继续结账?"))) {
            answer("是");
            maskDown();
        }
        auto* v = order();
        return v ? dynamic_cast<views::OrderViewCheckOutView*>(v->checkOutPage()) : nullptr;
    }
    template <class Cell> void tapCell(const rt::DisplayObject* from, const QString& label)
    {
        for (auto& cell : ui->findAll<Cell>(from))
            if (cell->labelText() == label) {
                ASSERT_TRUE(ui->click(cell)) << label.toStdString();
                settle();
                return;
            }
        FAIL() << "no " << label.toStdString();
    }
    // The code of that tab and label chosen, the amount typed (and a card's
    // number), "入账" once the button's guard has passed.
    void pay(views::OrderViewCheckOutView* page, const QString& tab, const QString& code, const QString& amount)
    {
        tapCell<widgets::ButtonGroupButtonForFlag>(page->tabBar(), tab);
        auto* chosen = page->codeTiles()->selectedItem().as<model::CodeTransaction>().get();
        if (chosen && chosen->descript() == code)
            tapCell<widgets::HandListRenderer2>(page->codeTiles(), code);
        tapCell<widgets::HandListRenderer2>(page->codeTiles(), code);
        auto* f = page->modeView()->currentDisplayObject();
        widgets::ModeTitleTextInput* row = nullptr;
        if (auto* plain = dynamic_cast<views::CheckOutPaymentForm*>(f))
            row = plain->amountRow();
        else if (auto* base = dynamic_cast<views::ModeFormBase*>(f))
            row = base->amountRow();
        ASSERT_TRUE(row) << code.toStdString();
        row->textinput->setText(amount);
        if (auto* card = dynamic_cast<views::ModeCardView*>(f))
            card->cardRow()->textinput->setText(QStringLiteral("6222021234567890"));
        ui->stepFrames(1);
        ui->advance(1100);
        ASSERT_TRUE(ui->click(page->lowerButton()));
        ui->stepFrames(2);
        settle();
        maskDown();
    }
    // A button of the order screen's bar, behind "更多..." when it does not fit.
    void clickBar(const QString& label)
    {
        auto* v = order();
        ASSERT_TRUE(v);
        auto* b = v->button(label);
        ASSERT_TRUE(b) << label.toStdString() << " in " << v->buttonLabels().join(",").toStdString();
        if (!testsupport::UiDriver::isShown(b)) {
            ASSERT_TRUE(ui->clickText("更多..."));
            ui->stepFrames(2);
        }
        ui->advance(600);
        ASSERT_TRUE(ui->click(b)) << label.toStdString();
        settle();
        maskDown();
    }

    // ---- what the server keeps
    QString field(const QString& accnt, const QString& column)
    {
        const auto rows = db(QStringLiteral("SELECT IFNULL(%1, '') FROM pos_master WHERE accnt = ?").arg(column), {rt::Value(accnt)});
        return rows.empty() ? QString() : rows[0][0];
    }
    // "sta charge credit": the bill's state, the sum of its lines and of its live payments, to the cent.
    QString money(const QString& accnt, const QString& master = QStringLiteral("pos_master"),
                  const QString& lines = QStringLiteral("pos_detail"), const QString& pays = QStringLiteral("pos_account"))
    {
        const auto r = db(QStringLiteral("SELECT m.sta, printf('%.2f', m.charge), printf('%.2f', m.credit), "
                                         "(SELECT printf('%.2f', IFNULL(SUM(d.amount - IFNULL(d.dsc, 0) + IFNULL(d.srv, 0) + "
                                         "IFNULL(d.tax, 0)), 0)) FROM %2 d WHERE d.accnt = m.accnt AND IFNULL(d.sta, 'I') <> 'X'), "
                                         "(SELECT printf('%.2f', IFNULL(SUM(a.credit), 0)) FROM %3 a WHERE a.accnt = m.accnt AND "
                                         "IFNULL(a.sta, 'I') <> 'X') FROM %1 m WHERE m.accnt = ?")
                              .arg(master, lines, pays),
                          {rt::Value(accnt)});
        return r.empty() ? QString() : r[0].join(' ');
    }
    QStringList openBills()
    {
        QStringList out;
        for (const auto& r : db("SELECT tableno FROM pos_master WHERE sta IN ('I', 'C') ORDER BY tableno"))
            out << r[0];
        return out;
    }

    // ---- the next day's login through the login and cashier panels
    bool loginAgain()
    {
        auto* p = panel();
        if (!p)
            return false;
        p->codeInput()->setText("H001");
        p->userInput()->setText("ADMIN");
        p->passwordInput()->setText("123456");
        if (!ui->clickText("登录"))
            return false;
        LogoutViewPanel2* cashier = nullptr;
        until([&] {
            cashier = ui->find<LogoutViewPanel2>().get();
            return cashier && cashier->x() == 0 && cashier->list()->selectedIndex() >= 0;
        }, 60000);
        if (!cashier || cashier->list()->selectedIndex() < 0)
            return false;
        if (!ui->click(ui->findByText("确定", cashier)))
            return false;
        const bool shownHome = until([&] { return ui->find<LoginView>() != nullptr && home(); });
        maskDown();
        waitForTableMap();
        return shownHome;
    }

    // ---- 账单
    void billTab(const QString& label)
    {
        auto* bills = current<views::TableSelectViewBillView>();
        ASSERT_TRUE(bills);
        for (const auto& b : ui->findAll<views::TableSelectViewButtonBarButton>(bills->tabs()))
            if (b->label() == label) {
                press(b.get());
                ui->stepFrames(2);
                settle();
                return;
            }
        FAIL() << "no tab " << label.toStdString();
    }
    QStringList billAccounts()
    {
        QStringList out;
        for (const auto& c : tiles<views::BillListRenderer>(current<views::TableSelectViewBillView>()->list()))
            if (c->texts().size() > 1 && !c->texts()[1].isEmpty() && c->texts()[1] != QStringLiteral("合计："))
                out << c->texts()[1];
        out.sort();
        return out;
    }

    int ended = 0;
    QStringList started;
};

} // namespace

TEST_F(BusinessDayPlayed, ASupervisorsDayAndTheNextDaysLogin)
{
    // ---- 订单: the day's reservations of the station; one registered
    ASSERT_TRUE(pressRail("订单"));
    ui->advance(views::TableSelectViewReserveView::kSelfLoadMs);
    settle();
    ASSERT_TRUE(current<views::TableSelectViewReserveView>());
    EXPECT_EQ(reservations(), (QStringList{"R2612270001", "R2612270101", "R2612270102", "R2612270103", "R2612270104",
                                           "R2612270105"}));
    chooseReservation("R2612270105");
    auto* registerButton = current<views::TableSelectViewReserveView>()->button("登记");
    ASSERT_TRUE(registerButton);
    press(registerButton);
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes()[0].title, "登记成功");
    const auto registered = db("SELECT accnt, tableno, printf('%d', gsts), sta FROM pos_master WHERE resno = 'R2612270105'");
    ASSERT_EQ(registered.size(), 1u);
    const QString seated = registered[0][0];
    // the bill seats the reservation's two guests
    EXPECT_EQ(registered[0].mid(1), (QStringList{"L07", "2", "I"}));
    answer("否");
    settle();
    // the map, shown again from the rail, shows the table in use
    ASSERT_TRUE(pressRail("餐位图"));
    findOnMap("L07");
    EXPECT_EQ(mapTiles(), QStringList{"L07 2 " + seated});

    // ---- B02 settled by card and cash from the map's 结账
    const QString b02 = "P2612270003";
    auto* page = checkoutFromMap("B02");
    ASSERT_TRUE(page) << boxesText();
    EXPECT_TRUE(boxes().empty()) << boxesText();
    pay(page, "现付", "信用卡", "50.00");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(field(b02, "sta"), "I") << "part paid";
    const QString rest = db("SELECT printf('%.2f', charge - credit) FROM pos_master WHERE accnt = ?", {rt::Value(b02)})[0][0];
    pay(page, "现付", "人民币", rest);
    ui->answerAll("确定");
    settle();
    const QStringList b02Money = money(b02).split(' ');
    ASSERT_EQ(b02Money.size(), 5);
    EXPECT_EQ(b02Money[0], "O") << "settled";
    EXPECT_EQ(b02Money[1], b02Money[2]) << "paid what it costs";
    EXPECT_EQ(b02Money[2], b02Money[4]) << "the payments make the paid total";
    EXPECT_EQ(b02Money[1], b02Money[3]) << "the lines make the bill's cost";
    EXPECT_EQ(db("SELECT COUNT(*) FROM pos_account WHERE accnt = ? AND IFNULL(sta, 'I') <> 'X'", {rt::Value(b02)})[0][0], "2");
    EXPECT_FALSE(ui->savePng("business_day_settled").isEmpty());

    // ---- A02, part paid: split in two; each part settled in cash
    // what A02's lines cost and its payment holds
    const QStringList before{
        db("SELECT printf('%.2f', SUM(amount)) FROM pos_detail WHERE accnt = 'P2612270001' AND IFNULL(sta, 'I') <> 'X'")[0][0],
        db("SELECT printf('%.2f', SUM(credit)) FROM pos_account WHERE accnt = 'P2612270001' AND IFNULL(sta, 'I') <> 'X'")[0][0]};
    auto* v = openSplit("A02");
    ASSERT_TRUE(v) << boxesText();
    evenSplit("2");
    SplitBillFixture::pressButton("确定");
    ASSERT_TRUE(answer("确定"));
    ASSERT_TRUE(answered("saveSplitPosMasterDto", 1));
    settle();
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_TRUE(boxes()[0].text.startsWith("分单成功:")) << boxesText();
    answer("确定");
    settle();
    const auto parts = db("SELECT accnt, tableno FROM pos_master WHERE tableno LIKE 'A02%' AND sta = 'I' ORDER BY tableno");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(db("SELECT printf('%.2f', SUM(charge)), printf('%.2f', SUM(credit)) FROM pos_master WHERE tableno LIKE 'A02%' AND sta = 'I'")[0],
              before)
        << "the parts cost and hold what the bill did";
    for (const auto& part : parts) {
        auto* p = checkoutFromMap(part[1]);
        ASSERT_TRUE(p) << part[1].toStdString() << boxesText();
        const QString left = db("SELECT printf('%.2f', charge - IFNULL(credit, 0)) FROM pos_master WHERE accnt = ?", {rt::Value(part[0])})[0][0];
        pay(p, "现付", "人民币", left);
        ui->answerAll("确定");
        settle();
        const QStringList m = money(part[0]).split(' ');
        ASSERT_EQ(m.size(), 5) << part[0].toStdString();
        EXPECT_EQ(m[0], "O") << part[0].toStdString();
        EXPECT_EQ(m[1], m[2]) << part[0].toStdString();
        EXPECT_EQ(m[2], m[4]) << part[0].toStdString();
    }

    // ---- C01: its tea's timing ended from the line's 计时, the unsent dish
    // sent, the bill settled in cash
    const QString c01 = "P2612270006";
    fromMap("C01", "点菜");
    ASSERT_TRUE(order()) << boxesText();
    // the lines come in after the screen's own first turn
    ui->advance(600);
    settle();
    for (const auto& cell : *order()->lineList()->helper().usedItemRenderers)
        if (auto* r = dynamic_cast<widgets::HaveOrderListRenderer*>(cell.get()); r && r->data().get("id").toString() == "9108") {
            ASSERT_TRUE(ui->click(cell));
            settle();
            break;
        }
    auto* linePanel = dynamic_cast<views::OrderOperationView*>(order()->operationPanel());
    ASSERT_TRUE(linePanel && linePanel->isPopUp());
    for (const auto& cell : *linePanel->buttonList()->helper().usedItemRenderers)
        if (ui->visibleTexts(cell.get()).value(0) == "计时") {
            ASSERT_TRUE(ui->click(cell));
            settle();
            break;
        }
    auto timing = ui->find<views::TimingFoodControlView>();
    ASSERT_TRUE(timing);
    EXPECT_TRUE(testsupport::UiDriver::isShown(timing->stopButton()));
    ASSERT_TRUE(ui->click(timing->stopButton()));
    settle();
    ui->answerAll("确定");
    settle();
    EXPECT_EQ(db("SELECT flag1 FROM pos_detail WHERE id = 9108"), (std::vector<QStringList>{{"0090000000"}}));
    auto* c01Page = checkoutFromMap("C01");
    ASSERT_TRUE(c01Page) << boxesText();
    const QString c01Due = db("SELECT printf('%.2f', charge - IFNULL(credit, 0)) FROM pos_master WHERE accnt = ?", {rt::Value(c01)})[0][0];
    pay(c01Page, "现付", "人民币", c01Due);
    ui->answerAll("确定");
    settle();
    {
        const QStringList m = money(c01).split(' ');
        ASSERT_EQ(m.size(), 5);
        EXPECT_EQ(m[0], "O");
        EXPECT_EQ(m[1], m[2]);
        EXPECT_EQ(m[2], m[4]);
        EXPECT_EQ(m[1], m[3]) << "the lines make the bill's cost";
    }

    // ---- the bills still open hung from the checkout screen ("挂S")
    for (const QString& table : openBills()) {
        auto* p = checkoutFromMap(table);
        ASSERT_TRUE(p) << table.toStdString() << boxesText();
        clickBar("挂S");
        ui->answerAll("确定");
        settle();
    }
    EXPECT_EQ(openBills(), QStringList{});
    EXPECT_EQ(field(seated, "sta"), "S");

    // ---- 交班关账: the day's payments of the session's user and shift
    ASSERT_TRUE(pressRail("交班关账"));
    auto* shift = current<views::TableSelectViewTransferView>();
    ASSERT_TRUE(shift);
    {
        auto node = ui->findByText("收款明细表", shift->reportList());
        rt::DisplayObject* at = node.get();
        while (at && !dynamic_cast<ruvo::IItemRenderer*>(at))
            at = at->parent();
        ASSERT_TRUE(at);
        press(at);
    }
    press(shift->previewButton());
    settle();
    // the report is asked for the business day and the session's user
    ASSERT_FALSE(server->callsTo("getShiftCloseList").isEmpty());
    const auto asked = server->callsTo("getShiftCloseList").last();
    EXPECT_EQ(asked.arg(3).toString(), "ADMIN");
    EXPECT_EQ(asked.arg(5).toString(), "2026-12-27");
    // and it holds what that user took in that shift, to the cent: the
    // payments posted since the login, whatever shift opened their bills
    EXPECT_EQ(boxesText(), "");
    {
        rt::Decimal shown = rt::Decimal::parse("0");
        for (const rt::Value& r : shift->rows())
            shown += rt::Decimal::parse(widgets::fieldText(r, "amount"));
        const QString taken = db("SELECT printf('%.2f', IFNULL(SUM(credit), 0)) FROM pos_account WHERE "
                                 "create_user = 'ADMIN' AND IFNULL(sta, 'I') <> 'X' AND shift = ? AND "
                                 "substr(biz_date, 1, 10) = '2026-12-27'",
                                 {asked.arg(4)})[0][0];
        EXPECT_NE(taken, "0.00");
        EXPECT_EQ(shown.toFixed(2), taken);
    }
    EXPECT_FALSE(ui->savePng("business_day_shift_close").isEmpty());
    ui->answerAll("确定");
    settle();

    // ---- 夜间稽核: the records uploaded, the day closed
    const QStringList closedBills = [&] {
        QStringList out;
        for (const auto& r : db("SELECT accnt FROM pos_master WHERE sta IN ('O', 'X') ORDER BY accnt"))
            out << r[0];
        return out;
    }();
    const QString b02Before = money(b02);
    StaticVar::isCloud = false;
    ASSERT_TRUE(pressRail("更多"));
    auto* more = ui->find<views::SettingView>().get();
    ASSERT_TRUE(more);
    for (const auto& c : ui->findAll<widgets::OrderViewButtonBarButton>(more->pageList()))
        if (c->visible() && c->text() == QStringLiteral("夜间稽核")) {
            press(c.get());
            break;
        }
    ui->advance(300);
    settle();
    auto* audit = ui->find<views::SettingViewSyncCheck>().get();
    ASSERT_TRUE(audit);
    ui->advance(600);
    press(audit->syncButton());
    settle();
    EXPECT_EQ(boxes(), onlyBox("数据上传操作,请等待刷新", "提示")) << boxesText();
    answer();
    settle();
    ui->advance(3100);
    settle();
    ui->advance(600);
    press(audit->auditButton());
    settle();
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes()[0].text, "是否确定进行夜间稽核？");
    answer("确定");
    settle();
    ASSERT_EQ(boxes().size(), 1u) << boxesText();
    EXPECT_EQ(boxes()[0].text, "稽核完成,请重新登陆系统！");
    EXPECT_EQ(server->bizDate().toTimeZone(QTimeZone(8 * 3600)).date(), QDate(2026, 12, 28));
    // the closed day's bills are in the history, their money as it was
    EXPECT_EQ(money(b02, "pos_master_history", "pos_detail_history", "pos_account_history"), b02Before);
    answer("确定");
    settle();
    // the program starts anew and this one ends
    EXPECT_EQ(started, QStringList{(QStringList{QCoreApplication::applicationFilePath()} +
                                    QCoreApplication::arguments().mid(1)).join(' ')});
    EXPECT_EQ(ended, 1);

    // ---- the next morning: the new program's login on the next business day
    restartUi();
    ui->clock().setWall(QDateTime(QDate(2026, 12, 28), QTime(14, 0), Qt::LocalTime));
    ASSERT_TRUE(loginAgain()) << ui->dump().toStdString();
    EXPECT_EQ(DateUtils::formatDate(UserManager::bizDate()), "2026-12-28");
    EXPECT_TRUE(boxes().empty()) << boxesText();
    ASSERT_TRUE(pressRail("账单"));
    billTab("历史");
    auto* bills = current<views::TableSelectViewBillView>();
    ASSERT_TRUE(bills);
    EXPECT_EQ(bills->dateField()->text(), "2026-12-28");
    EXPECT_EQ(billAccounts(), QStringList{});
    bills->dateField()->textinput->setText("2026-12-27");
    press(bills->button("查询"));
    settle();
    const QStringList listed = billAccounts();
    for (const QString& accnt : {b02, parts[0][0], parts[1][0]})
        EXPECT_TRUE(listed.contains(accnt)) << accnt.toStdString() << " among " << listed.join(',').toStdString();
    EXPECT_FALSE(listed.contains(seated)) << "a hung bill stays open";
    (void)closedBills;
    EXPECT_FALSE(ui->savePng("business_day_next_day_history").isEmpty());
}
