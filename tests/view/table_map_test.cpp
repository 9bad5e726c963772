// The table map in the home frame against the test server: what it loads
// and shows (tabs with counts, tiles, footer), its selection across reloads,
// its search, filter panel and refresh timer, and every footer action with
// its rights, messages, pop-ups and the server's rows afterwards.

#include "TableMapFixture.h"

#include "interfaceservice/InterfaceService.h"
#include "posInterface/IntSocketUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include "event/DetailOpraEventThree.h"

namespace {

using namespace tablemap;
using model::TableMapRow;
using views::TableSelectViewTableView;

class TableMap : public TableMapFixture {
protected:
    // The reason pop-up hands back a reason and closes, as the real one does.
    void chooseReason(StandIn* reason, const QString& info)
    {
        model::DetailOpraEventThree chosen(QStringLiteral("masterRevokeEvent"));
        chosen.info = info;
        reason->dispatchEvent(chosen);
        ruvo::PopUpManager::removePopUp(reason);
        settle();
    }
};

// ---- loading, tabs and counts

TEST_F(TableMap, FirstLoadSendsTheSessionAndShowsCountsTilesAndOnlyRefresh)
{
    EXPECT_EQ(lastLoadArgs(), (QStringList{"1", "11", "2026-12-27", "2", "all", "", "all", "2"}));
    EXPECT_EQ(server->callsTo("getTableMap").last().destination, "posResFacade");
    const int tables = server->db().scalar("SELECT COUNT(*) FROM pos_pccode_table").toInt();
    // six bills in use (one hung), one reservation of the day, one warning, one WeChat order
    EXPECT_EQ(map->counts(), (std::vector<int>{tables, tables - 7, 6, 1, 1, 1}));
    EXPECT_EQ(bubbles(), (QStringList{"所有:" + QString::number(tables), "空闲:" + QString::number(tables - 7),
                                      "使用:6", "预定:1", "预警:1", "微信:1"}));
    EXPECT_EQ(map->footerLabels(), QStringList{"刷新"});
    EXPECT_EQ(map->title(), "餐位图");
    // 48 tiles a page; in-use and reserved tables show their note
    EXPECT_EQ(tiles().size(), std::min<std::size_t>(48, std::size_t(tables)));
    EXPECT_EQ(tile("A01")->codeText(), "A01");
    EXPECT_EQ(tile("A01")->descriptText(), "大厅1号");
    EXPECT_EQ(tile("A02")->codeText(), "A02 (4人)");
    EXPECT_EQ(tile("B05")->codeText(), "B05 (张先生)");
    EXPECT_EQ(map->pageBar()->pageList(), map->tableList.get());
    ui->savePng("tablemap_tab_all");
}

TEST_F(TableMap, EachTabSendsItsStateAndShowsItsRows)
{
    const struct {
        const char* tab;
        const char* status;   // sent
        int value;
        bool exact;           // the tiles are exactly `codes`
        QStringList codes;
    } cases[] = {
        {"使用", "2", TableSelectViewTableView::InUseTab, true, {"A02", "B02", "L02", "A05", "B03", "C01"}},
        {"预定", "1", TableSelectViewTableView::ReservedTab, true, {"B05"}},
        {"预警", "1", TableSelectViewTableView::WarningTab, true, {}},          // still the reserved state
        {"所有", "", TableSelectViewTableView::AllTab, false, {}},
        {"预警", "", TableSelectViewTableView::WarningTab, true, {"C01"}},
        {"微信", "", TableSelectViewTableView::WeChatTab, true, {"A09"}},
        {"空闲", "0", TableSelectViewTableView::FreeTab, false, {}},
    };
    for (const auto& c : cases) {
        const int before = loads();
        clickTab(c.tab);
        ASSERT_EQ(loads(), before + 1) << c.tab;
        EXPECT_EQ(lastLoadArgs().value(5), c.status) << c.tab;
        EXPECT_EQ(map->chosenTab(), c.value) << c.tab;
        if (c.exact) {
            QStringList sorted = tileCodes();
            QStringList want = c.codes;
            sorted.sort();
            want.sort();
            EXPECT_EQ(sorted, want) << c.tab;
        }
        for (auto* t : tiles()) {
            const TableMapRow& r = t->row();
            if (c.value == TableSelectViewTableView::FreeTab) {
                EXPECT_TRUE(r.isFree()) << r.tableCode().toStdString();
            }
            if (c.value == TableSelectViewTableView::WarningTab) {
                EXPECT_TRUE(r.hasWarning());
            }
        }
        static const char* const names[] = {"all", "free", "reserved", "in_use", "warning", "wechat"};
        ui->savePng(QStringLiteral("tablemap_tab_%1_status%2")
                        .arg(QString::fromLatin1(names[c.value + 1]), QString::fromLatin1(c.status)));
    }
    // the chosen tab again loads again
    const int before = loads();
    clickTab("空闲");
    EXPECT_EQ(loads(), before + 1);
    // counts are over the whole answer: the server answered free tables only
    EXPECT_EQ(map->counts()[2], 0);
    EXPECT_EQ(map->counts()[1], map->counts()[0]);
}

TEST_F(TableMap, AnswersThatAreNoListOrEmptyListsAndFaults)
{
    clickTile("A02");
    const QStringList footer = map->footerLabels();
    const auto counts = map->counts();
    // no list: nothing changes
    server->scriptAnswer("getTableMap", rt::Value(QStringLiteral("busy")));
    press("刷新");
    EXPECT_EQ(map->counts(), counts);
    EXPECT_EQ(selectedCode(), "A02");
    EXPECT_EQ(map->footerLabels(), footer);
    // a fault takes the common route and the map keeps what it shows
    server->scriptFault("getTableMap", "Server.Processing", "数据库忙");
    press("刷新");
    ui->answerAll("确定");
    settle();
    EXPECT_EQ(map->counts(), counts);
    EXPECT_EQ(selectedCode(), "A02");
    // an empty list: every count 0, no tiles, nothing selected
    server->scriptAnswer("getTableMap", rowsOf({}));
    press("刷新");
    EXPECT_EQ(map->counts(), (std::vector<int>(6, 0)));
    EXPECT_EQ(bubbles(), (QStringList{"所有:0", "空闲:0", "使用:0", "预定:0", "预警:0", "微信:0"}));
    EXPECT_TRUE(tiles().empty());
    EXPECT_FALSE(map->selectedRow());
}

// ---- tiles

TEST_F(TableMap, TilesDrawTheirRowInEveryState)
{
    using widgets::Theme;
    server->scriptAnswer(
        "getTableMap",
        rowsOf({fullRow("F1", "0", "", {{16, "不显示"}}),
                fullRow("R1", "1", "R9", {{16, "李"}}),
                fullRow("W1", "2", "P1", {{17, "1"}, {18, "1"}, {16, "2人"}}),
                fullRow("W2", "2", "P2", {{17, "1"}}),
                fullRow("R2", "1", "R8", {{17, "1"}}),
                fullRow("X1", "2", "P3", {{11, "1111000000"}, {13, "0"}, {14, "1"}}),
                fullRow("X2", "0", "", {{11, "1111000000"}, {13, "0"}, {14, "1"}}),
                fullRow("G1", "2", "P4", {{14, "2"}}),
                fullRow("Q1", "9", "Q9", {{16, "?"}})}));
    press("刷新");
    const struct {
        const char* code;
        const char* text;
        unsigned body, band;
        bool red;
        QStringList icons;
    } cases[] = {
        {"F1", "F1", Theme::TABLE_STATUS_TABLE_FREE_BLUE, Theme::TABLE_STATUS_TABLE_FREE_BOTTOM_BLUE, false, {}},
        {"R1", "R1 (李)", Theme::TABLE_STATUS_TABLE_BOOK_BLUE, Theme::TABLE_STATUS_TABLE_BOOK_BOTTOM_BLUE, false, {}},
        {"W1", "W1 (2人)", Theme::TABLE_STATUS_TABLE_WECHAT_GREEN, Theme::TABLE_STATUS_TABLE_USE_BOTTOM_BLUE, false, {}},
        {"W2", "W2 ()", Theme::TABLE_STATUS_TABLE_WARNING_RED, Theme::TABLE_STATUS_TABLE_USE_BOTTOM_BLUE, false, {}},
        {"R2", "R2 ()", Theme::TABLE_STATUS_TABLE_WARNING_RED, Theme::TABLE_STATUS_TABLE_BOOK_BOTTOM_BLUE, false, {}},
        {"X1", "X1 ()", Theme::TABLE_STATUS_TABLE_USE_BLUE, Theme::DEFAULT_COLOR_BLACK, true,
         {"usered.png", "status_print_enabled.png", "timingplu.png", "link.png"}},
        {"X2", "X2", Theme::TABLE_STATUS_TABLE_FREE_BLUE, Theme::TABLE_STATUS_TABLE_FREE_BOTTOM_BLUE, false, {}},
        {"G1", "G1 ()", Theme::TABLE_STATUS_TABLE_USE_BLUE, Theme::TABLE_STATUS_TABLE_USE_BOTTOM_BLUE, false, {"usegreen.png"}},
        {"Q1", "Q1", Theme::TABLE_STATUS_TABLE_BOOK_BLUE, Theme::TABLE_STATUS_TABLE_BOOK_BOTTOM_BLUE, false, {}},
    };
    for (const auto& c : cases) {
        auto* t = tile(c.code);
        ASSERT_TRUE(t) << c.code;
        EXPECT_EQ(t->codeText(), c.text) << c.code;
        EXPECT_EQ(t->face(), TableListRenderer::Face::Body) << c.code;
        EXPECT_EQ(t->bodyColor(), c.body) << c.code;
        EXPECT_EQ(t->bandColor(), c.band) << c.code;
        EXPECT_EQ(t->labelsRed(), c.red) << c.code;
        EXPECT_EQ(t->icons(), c.icons) << c.code;
    }
    // the body colour reaches the stage
    const QPointF p = tile("W1")->localToGlobal(QPointF(65, 8));
    EXPECT_EQ(ui->pixel(int(p.x()), int(p.y())) & 0xFFFFFF, Theme::TABLE_STATUS_TABLE_WECHAT_GREEN);
    // another state counts under 所有 only and gives no footer
    EXPECT_EQ(map->counts(), (std::vector<int>{9, 2, 4, 2, 3, 1}));
    clickTile("Q1");
    EXPECT_EQ(selectedCode(), "Q1");
    EXPECT_EQ(map->footerLabels(), QStringList{"刷新"});
    EXPECT_EQ(tile("Q1")->face(), TableListRenderer::Face::Selected);
    ui->savePng("tablemap_tiles_every_state");
}

TEST_F(TableMap, SelectingALinkedTableGreysItsGroupAndNothingElse)
{
    // B02 and B03 share the link group P2612270003; A02 has none
    clickTile("B02");
    EXPECT_EQ(StaticVar::pcrec, "P2612270003");
    ui->advance(600);
    ui->stepFrames(2);
    EXPECT_EQ(tile("B02")->face(), TableListRenderer::Face::Selected);
    EXPECT_EQ(tile("B03")->face(), TableListRenderer::Face::LinkGroup);
    EXPECT_EQ(tile("A02")->face(), TableListRenderer::Face::Body);
    const QPointF p = tile("B03")->localToGlobal(QPointF(65, 8));
    EXPECT_EQ(ui->pixel(int(p.x()), int(p.y())) & 0xFFFFFF, widgets::Theme::TABLE_STATUS_TABLE_PCREC_GRAY);
    ui->savePng("tablemap_selected_linked");

    clickTile("A02");
    EXPECT_EQ(StaticVar::pcrec, "");
    ui->advance(600);
    ui->stepFrames(2);
    EXPECT_EQ(tile("B03")->face(), TableListRenderer::Face::Body);
    ui->savePng("tablemap_selected_in_use");

    // a click on the selected tile clears the selection and the group; the footer stays
    const QStringList footer = map->footerLabels();
    clickTile("A02");
    EXPECT_FALSE(map->selectedRow());
    EXPECT_EQ(StaticVar::pcrec, "");
    EXPECT_EQ(map->footerLabels(), footer);
}

// ---- selection and footer

TEST_F(TableMap, FooterFollowsTheStateOfTheSelectedTable)
{
    clickTile("A01");
    EXPECT_EQ(map->footerLabels(), (QStringList{"开台", "刷新"}));
    ui->savePng("tablemap_selected_free");
    clickTile("B05");
    EXPECT_EQ(map->footerLabels(), (QStringList{"详情", "刷新"}));
    ui->savePng("tablemap_selected_reserved");
    clickTile("A02");
    EXPECT_EQ(map->footerLabels(),
              (QStringList{"点菜", "结账", "打印", "联单", "换桌", "消单", "厨房消息", "刷新"}));
    // warning, order mark "2" and the option: eleven buttons, the surplus behind "更多..."
    option("open_table_repeat", "T");
    server->scriptAnswer("getTableMap", rowsOf({fullRow("A02", "2", "P2612270001", {{14, "2"}, {17, "1"}})}));
    press("刷新");
    EXPECT_EQ(selectedCode(), "A02");
    EXPECT_EQ(map->footerLabels(), (QStringList{"点菜", "结账", "打印", "联单", "换桌", "消单", "厨房消息", "复制台",
                                                "分单", "取消预警", "刷新"}));
    ui->stepFrames(2);
    EXPECT_TRUE(ui->findByText("更多..."));
    ui->savePng("tablemap_footer_eleven");
}

// After a reload the selection stays on its table and bill wherever the row
// now stands, and is cleared when no row has both: a timer refresh can never
// move 消单 or 结账 onto another table's bill.
TEST_F(TableMap, SelectionFollowsItsTableAndBillAcrossReloads)
{
    server->scriptAnswer("getTableMap", rowsOf({fullRow("T1", "2", "P1"), fullRow("T2", "2", "P2"), fullRow("T3", "0")}));
    press("刷新");
    clickTile("T2");
    ASSERT_EQ(map->tableList->selectedIndex(), 1);

    // the tables moved: T2 is now first and T3 stands at its old position
    server->scriptAnswer("getTableMap", rowsOf({fullRow("T2", "2", "P2"), fullRow("T3", "0"), fullRow("T1", "2", "P1")}));
    press("刷新");
    EXPECT_EQ(selectedCode(), "T2");
    EXPECT_EQ(map->tableList->selectedIndex(), 0);
    EXPECT_EQ(map->footerLabels().value(0), "点菜");

    // T2 now holds another bill: nothing is selected and 消单 sends nothing
    server->scriptAnswer("getTableMap", rowsOf({fullRow("T2", "2", "P7"), fullRow("T1", "2", "P1")}));
    press("刷新");
    EXPECT_FALSE(map->selectedRow());
    EXPECT_EQ(map->tableList->selectedIndex(), -1);
    server->clearRecords();
    press("消单");
    EXPECT_TRUE(server->callsTo("updateMasterRevoke").isEmpty());
    press("结账");
    EXPECT_EQ(boxes(), onlyBox("请先选择桌号", "提示"));
}

TEST_F(TableMap, ClickOnTheEmptyPartOfTheGridAndDoubleClicks)
{
    std::vector<QString> heard;
    for (const QString& type : {TableSelectViewTableView::OPEN_TABLE, TableSelectViewTableView::ORDER_EVENT,
                               TableSelectViewTableView::CO_EVENT, TableSelectViewTableView::SPLIT_ORDER_EVENT})
        map->addEventListener(type, [&heard, type](rt::Event&) { heard.push_back(type); });
    // 开台, 点菜 and 分单 send their events without a selection; the home screen answers
    map->openTableAction();
    map->orderAction();
    map->splitAction();
    EXPECT_EQ(heard, (std::vector<QString>{"openTable", "orderEvent", "splitOrderEvent"}));
    heard.clear();
    // the home screen refuses each without a table
    while (!boxes().empty() && answer())
        ;

    // a double click selects the tile and runs the first action of its state
    for (const auto& [code, event] : std::vector<std::pair<QString, QString>>{{"A01", "openTable"}, {"A05", "orderEvent"}}) {
        auto* t = tile(code);
        ASSERT_TRUE(t);
        const QPointF c = testsupport::UiDriver::centreOf(t);
        ui->clickAt(c.x(), c.y());
        ui->clickAt(c.x(), c.y());
        settle();
        EXPECT_EQ(selectedCode(), code);
        ASSERT_EQ(heard.size(), 1u) << code.toStdString();
        EXPECT_EQ(heard[0], event);
        heard.clear();
        // the home screen has opened the table's screen: back to the map
        LoginView::show(QStringLiteral("TableSelectView"));
        settle();
    }
    // 结账 on a table in use hands it over after the right
    clickTile("A02");
    press("结账");
    EXPECT_EQ(heard, std::vector<QString>{"coEvent"});
}

// ---- rights and messages

TEST_F(TableMap, RefusedRightsAreShownAndNothingIsSent)
{
    UserManager::getUser()->setCode("WANG");
    clickTile("A02");
    server->clearRecords();
    const struct {
        const char* button;
        const char* right;
        const char* descript;
    } cases[] = {{"结账", "pos!posCashier!checkOut", "结账"}, {"联单", "pos!posCashier!link", "联单"},
                 {"换桌", "pos!posCashier!change", "换桌"},   {"消单", "pos!posCashier!revoke", "消单"}};
    for (const auto& c : cases) {
        press(c.button);
        EXPECT_EQ(boxes(), onlyBox(QStringLiteral("您的权限不足！\n权限代码：%1 权限描述：%2").arg(c.right, c.descript),
                                   "提示信息:"))
            << c.button;
        ASSERT_TRUE(answer());
    }
    EXPECT_EQ(actionCalls(), 0);
    // WANG may order
    bool ordered = false;
    map->addEventListener(TableSelectViewTableView::ORDER_EVENT, [&](rt::Event&) { ordered = true; });
    press("点菜");
    EXPECT_TRUE(ordered);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(TableMap, MissingSelectionsAndWrongStatesAnswerWithTheirMessages)
{
    option("open_table_repeat", "T");
    server->scriptAnswer("getTableMap", rowsOf({fullRow("A02", "2", "P2612270001", {{14, "2"}, {17, "1"}}),
                                                fullRow("F1", "0"), fullRow("R1", "1", "R2612270001"),
                                                fullRow("E1", "", "")}));
    press("刷新");
    clickTile("A02");   // the full footer
    const QStringList footer = map->footerLabels();
    const struct {
        const char* select;    // "" none
        const char* button;
        const char* text;      // "" nothing shown
    } cases[] = {
        {"", "结账", "请先选择桌号"},           {"", "联单", "请先选择桌号"},
        {"", "换桌", "请先选择桌号"},           {"", "厨房消息", "请先选择桌号"},
        {"", "复制台", "请先选择桌号"},         {"", "取消预警", "请先选择桌号"},
        {"", "打印", ""},                       {"", "消单", ""},
        {"F1", "结账", "该桌未开台,请选择其它桌号!"},
        {"R1", "厨房消息", "该桌未开台,请选择其它桌号!"},
        {"E1", "取消预警", "该桌未开台,请选择其它桌号!"},
        {"F1", "联单", "该桌未开台, 请选择其它桌号!"},
        {"R1", "换桌", "该桌未开台,不允许换台, 请选择其它桌号!"},
    };
    for (const auto& c : cases) {
        // select through the grid without touching the footer
        map->tableList->setSelectedIndex(-1);
        for (auto* t : tiles())
            if (t->row().tableCode() == c.select)
                map->tableList->setSelectedIndex(t->index());
        ui->stepFrames(2);
        server->clearRecords();
        ASSERT_EQ(map->footerLabels(), footer);
        press(c.button);
        EXPECT_EQ(boxes(), onlyBox(c.text, "提示")) << c.select << " " << c.button << ": " << boxesText();
        ui->answerAll("确定");
        EXPECT_EQ(actionCalls(), 0) << c.button;
    }
}

// ---- 消单

TEST_F(TableMap, CancellingABillRunsTheThreeSteps)
{
    standIn("OrderViewTableInfoReasonView");
    const QString accnt = "P2612270001";   // A02: two dishes sent
    clickTile("A02");
    press("消单");
    const auto pre = server->callsTo("updateMasterRevoke");
    ASSERT_EQ(pre.size(), 1);
    EXPECT_FALSE(pre[0].arg(0).toBool());
    EXPECT_EQ(pre[0].arg(1).toString(), accnt);
    EXPECT_EQ(pre[0].arg(2).toString(), "2");
    EXPECT_EQ(pre[0].arg(3).toString(), "ADMIN");
    EXPECT_EQ(pre[0].arg(4).toString(), "77");
    EXPECT_EQ(pre[0].arg(5).toString(), "消单");
    EXPECT_EQ(boxes(), (std::vector{box("主单有已经下单的菜品,是否确认消单!", "警告!", {"确定", "取消"})}));
    ASSERT_TRUE(answer("确定"));
    settle();
    auto* reason = madeOf("OrderViewTableInfoReasonView");
    ASSERT_TRUE(reason);
    EXPECT_TRUE(reason->isPopUp());
    ui->savePng("tablemap_revoke_reason_open");

    // a timer-like reload that moves the tables does not change the bill cancelled
    server->scriptAnswer("getTableMap", rowsOf({fullRow("A02", "2", "P2612270009"), fullRow("A03", "2", accnt)}));
    map->rf();
    settle();
    const int before = loads();
    chooseReason(reason, "02/客人取消");
    const auto sure = server->callsTo("updateMasterRevoke");
    ASSERT_EQ(sure.size(), 2);
    EXPECT_TRUE(sure[1].arg(0).toBool());
    EXPECT_EQ(sure[1].arg(1).toString(), accnt);
    EXPECT_EQ(sure[1].arg(5).toString(), "02/客人取消");
    EXPECT_EQ(boxes(), onlyBox("消单成功!", "提示"));
    EXPECT_EQ(masterCell(accnt, "sta"), "X");
    EXPECT_EQ(masterCell(accnt, "reason"), "02/客人取消");
    EXPECT_EQ(loads(), before + 1);
    ASSERT_TRUE(answer());
    EXPECT_EQ(tile("A02")->row().state(), TableMapRow::kFree);
}

TEST_F(TableMap, CancelAnswersAndTheOperatorsNo)
{
    standIn("OrderViewTableInfoReasonView");
    clickTile("C01");   // P2612270006
    // no dish sent: the plain question; 取消 ends it
    server->scriptAnswer("updateMasterRevoke", rt::Value(QStringLiteral("0")));
    press("消单");
    EXPECT_EQ(boxes(), (std::vector{box("是否确认消单!", "提示", {"确定", "取消"})}));
    ASSERT_TRUE(answer("取消"));
    settle();
    EXPECT_FALSE(madeOf("OrderViewTableInfoReasonView"));
    EXPECT_EQ(server->callsTo("updateMasterRevoke").size(), 1);

    // a refusal answer: "消单失败!" and no reload
    press("消单");
    ASSERT_TRUE(answer("确定"));
    settle();
    auto* reason = madeOf("OrderViewTableInfoReasonView");
    ASSERT_TRUE(reason);
    server->scriptAnswer("updateMasterRevoke", rt::Value(QStringLiteral("账单不是未结状态,不能消单")));
    const int before = loads();
    chooseReason(reason, "01/点错菜");
    EXPECT_EQ(boxes(), onlyBox("消单失败!", "提示"));
    EXPECT_EQ(loads(), before);
    EXPECT_EQ(masterCell("P2612270006", "sta"), "I");

    // without the reason pop-up registered nothing opens after the question
    ScreenRegistry::reset();
    ui->answerAll("确定");
    rt::TraceCapture trace;
    press("消单");
    ASSERT_TRUE(answer("确定"));
    settle();
    EXPECT_TRUE(trace.contains("screen OrderViewTableInfoReasonView is not registered: nothing opens"));
    EXPECT_TRUE(boxes().empty());
}

// ---- 打印

TEST_F(TableMap, PrintCountsZeroLinesOfTheGroupAndPrintsTheSelectedBill)
{
    struct Printed {
        int copies;
        QString dataId, code, language;
        std::shared_ptr<rt::Object> params;
    };
    std::vector<Printed> printed;
    TableSelectViewTableView::printBill = [&](int copies, const QString& id, const QString& code,
                                              const std::shared_ptr<rt::Object>& p, const QString& lang) {
        printed.push_back({copies, id, code, lang, p});
    };
    // a zero-price dish line on B03, in the group of B02
    server->db().exec("INSERT INTO pos_detail (hotel_group_id, hotel_id, accnt, code, descript, number, price, amount, "
                      "sta, type) VALUES (1, 11, 'P2612270004', '0199', '时价海鲜', 1, 0, 0, 'I', '1')");

    // option absent: the bill is fetched and nothing prints
    clickTile("B02");
    server->clearRecords();
    press("打印");
    ASSERT_EQ(server->statements().size(), 1);
    EXPECT_TRUE(server->statements()[0].contains("m.pcrec = 'P2612270003'"));
    EXPECT_TRUE(server->statements()[0].contains("d.hotel_group_id = 1 AND d.hotel_id = 11"));
    EXPECT_EQ(boxes(), (std::vector{box("有零价格或零数量的菜，确定打印？", "提示", {"确定", "取消"})}));
    ASSERT_TRUE(answer("确定"));
    settle();
    const auto fetched = server->callsTo("getPosBillDtoByAccnt");
    ASSERT_EQ(fetched.size(), 1);
    EXPECT_EQ(fetched[0].arg(0).toString(), "P2612270003");
    EXPECT_EQ(fetched[0].arg(1).toString(), "B02");
    EXPECT_TRUE(printed.empty());

    // "F": one copy without the setting, two with "2"
    option("list_print_select", "F");
    for (const auto& [setting, copies] : std::vector<std::pair<QString, int>>{{"", 1}, {"2", 2}}) {
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::POS_LIST_NUM, setting);
        printed.clear();
        press("打印");
        ASSERT_TRUE(answer("确定"));
        settle();
        ASSERT_EQ(printed.size(), 1u) << setting.toStdString();
        EXPECT_EQ(printed[0].copies, copies);
        EXPECT_EQ(printed[0].dataId, "1");
        EXPECT_EQ(printed[0].code, "801");
        EXPECT_EQ(printed[0].language, "C");
        const auto& p = printed[0].params;
        EXPECT_EQ(p->get("accnt").toString(), "P2612270003");
        EXPECT_EQ(p->get("tableNo").toString(), "B02");
        EXPECT_EQ(p->get("tableDesc").toString(), "玫瑰厅");
        EXPECT_EQ(p->get("pcDesc").toString(), "中餐厅");
        EXPECT_TRUE(p->get("num").isNumber());
        EXPECT_EQ(p->get("num").toNumber(), 10);
        EXPECT_EQ(p->get("printMode").toString(), "N");
        EXPECT_EQ(p->get("defineCode").toString(), "801");
        EXPECT_EQ(p->get("language").toString(), "C");
    }
    // a table without a group counts its own bill and, without zero lines, asks nothing
    printed.clear();
    clickTile("A02");
    server->clearRecords();
    press("打印");
    ASSERT_EQ(server->statements().size(), 1);
    EXPECT_TRUE(server->statements()[0].contains("m.accnt = 'P2612270001'"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(printed.size(), 1u);
}

// Keys of the count query are written as literals and the session's ids as
// checked numbers; with ids that are no numbers nothing is sent.
TEST_F(TableMap, PrintStatementKeepsItsShapeForAnyKey)
{
    const QString hostile = "x' OR '1'='1";
    const TableMapRow row(fullRow("A02", "2", hostile));
    const QString sql = TableSelectViewTableView::zeroLinesSql(row);
    EXPECT_TRUE(sql.endsWith("m.accnt = 'x'' OR ''1''=''1'")) << sql.toStdString();
    const auto counted = server->runClientSql(sql, fake::PosDatabase::Mode::Query);
    ASSERT_EQ(counted.rows.size(), 1u);
    EXPECT_EQ(counted.rows[0][0].toInt(), 0);
    const TableMapRow linked(fullRow("B02", "2", "P1", {{12, "g\\' OR 1=1 -- "}}));
    EXPECT_EQ(server->runClientSql(TableSelectViewTableView::zeroLinesSql(linked), fake::PosDatabase::Mode::Query)
                  .rows[0][0].toInt(), 0);
    EXPECT_TRUE(TableSelectViewTableView::zeroLinesSql(TableMapRow(fullRow("A", "2", QString("a") + QChar(0)))).isEmpty());

    auto hotel = std::make_shared<model::Hotel>();
    hotel->setId("11 OR 1=1");
    UserManager::setHotel(hotel);
    EXPECT_TRUE(TableSelectViewTableView::zeroLinesSql(row).isEmpty());
    clickTile("A02");
    server->clearRecords();
    press("打印");
    EXPECT_EQ(actionCalls(), 0);
}

// ---- 联单, 换桌, 厨房消息, 复制台, 取消预警, 详情

TEST_F(TableMap, LinkAndChangeTablePopUpsGetTheirFieldsAndReloadTheMap)
{
    standIn("TableSelectViewLinkTableView");
    standIn("TableSelectViewChangeTableView");
    clickTile("B02");
    press("联单");
    auto* link = madeOf("TableSelectViewLinkTableView");
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->isPopUp());
    EXPECT_TRUE(link->fields.at("isLink").toBool());
    const TableMapRow data(link->fields.at("data"));
    EXPECT_EQ(data.tableCode(), "B02");
    EXPECT_EQ(data.accnt(), "P2612270003");
    EXPECT_EQ(data.linkGroup(), "P2612270003");
    // centred over the map that owns it
    EXPECT_EQ(link->x(), map->localToGlobal(QPointF(0, 0)).x() + (map->width() - 400) / 2);
    // the server links B03 out of the group; the pop-up's event reloads the map
    server->db().exec("UPDATE pos_master SET pcrec = NULL WHERE accnt IN ('P2612270003', 'P2612270004')");
    int before = loads();
    raise(link, QStringLiteral("linkTable"));
    settle();
    EXPECT_EQ(loads(), before + 1);
    EXPECT_EQ(tile("B03")->row().linkGroup(), "");
    ruvo::PopUpManager::removePopUp(link);

    press("换桌");
    auto* change = madeOf("TableSelectViewChangeTableView");
    ASSERT_TRUE(change);
    EXPECT_EQ(change->field("currentPcocde"), "100");
    EXPECT_EQ(change->field("oldTableNo"), "B02");
    EXPECT_EQ(change->field("accnt"), "P2612270003");
    before = loads();
    raise(change, QStringLiteral("changeTableEvent"));
    settle();
    EXPECT_EQ(loads(), before + 1);
}

TEST_F(TableMap, PopUpsThatAreNotRegisteredOrTakeNoFieldsOpenNothing)
{
    ScreenRegistry::reset();
    ScreenRegistry::addPopUp("TableSelectViewChangeTableView",
                             [] { return std::static_pointer_cast<ruvo::UIComponent>(rt::make<Fieldless>()); });
    clickTile("A02");
    const struct {
        const char* button;
        const char* line;
    } cases[] = {{"联单", "screen TableSelectViewLinkTableView is not registered: nothing opens"},
                 {"换桌", "TableSelectViewChangeTableView takes no opener fields: nothing opens"},
                 {"厨房消息", "screen KitchenMessageChange is not registered: nothing opens"}};
    for (const auto& c : cases) {
        rt::TraceCapture trace;
        press(c.button);
        EXPECT_EQ(trace.lines(), QStringList{c.line}) << c.button;
        EXPECT_TRUE(ui->findAll<Fieldless>().empty());
        EXPECT_TRUE(boxes().empty());
    }
}

// 打印 reaches the local interface service: the print request with the
// bill's data, and the print notice to the server once it was queued.
TEST_F(TableMap, PrintReachesTheLocalInterfaceService)
{
    fake::InterfaceService service;
    ASSERT_TRUE(service.listen());
    EncryptedLocalStoreUtil::setItem(IntSocketUtil::SYS_PRINT_SERVER, service.hostText());
    EncryptedLocalStoreUtil::setItem("posListNum", "2");
    option("list_print_select", "F");
    clickTile("A02");
    ASSERT_TRUE(map->selectedRow());
    const QString accnt = map->selectedRow()->accnt();
    server->clearRecords();
    press("打印");
    ASSERT_TRUE(until([&] { return !service.frames().isEmpty(); }));
    const QString body = service.bodies().value(0);
    EXPECT_TRUE(body.startsWith("107|")) << body.toStdString();
    EXPECT_TRUE(body.contains(accnt)) << body.toStdString();
    EXPECT_TRUE(body.contains("|801|")) << body.toStdString();
    ASSERT_TRUE(until([&] { return !server->callsTo("updatePosMasterByAccnt").isEmpty(); }));
    EXPECT_EQ(server->callsTo("updatePosMasterByAccnt")[0].arg(0).toString(), accnt);
    IntSocketUtil::reset();
    service.close();
}

TEST_F(TableMap, KitchenMessageCopyTableWarningAndReservationDetails)
{
    standIn("KitchenMessageChange");
    clickTile("A05");
    press("厨房消息");
    auto* kitchen = madeOf("KitchenMessageChange");
    ASSERT_TRUE(kitchen);
    EXPECT_EQ(kitchen->field("accnt"), "P2612270002");
    EXPECT_EQ(kitchen->field("tableno"), "A05");
    EXPECT_EQ(kitchen->field("detailId"), "0");
    EXPECT_EQ(kitchen->operations, QStringList{"getCondDate"});
    EXPECT_TRUE(kitchen->isPopUp());
    ruvo::PopUpManager::removePopUp(kitchen);

    // 取消预警: A05 has no warning; C01 has one, which the server cancels
    option("open_table_repeat", "T");
    clickTile("C01");
    ASSERT_TRUE(map->footerLabels().contains("取消预警"));
    press("取消预警");
    EXPECT_EQ(server->callsTo("updateCancelWarning").size(), 1);
    EXPECT_EQ(server->db().scalar("SELECT sta FROM pos_warning WHERE accnt = 'P2612270006'").toString(), "X");
    EXPECT_FALSE(tile("C01")->row().hasWarning());
    EXPECT_EQ(map->counts()[4], 0);
    // the reload took the button away; the action on the row without a warning
    EXPECT_FALSE(map->footerLabels().contains("取消预警"));
    map->cancelWarningAction();
    ui->stepFrames(2);
    EXPECT_EQ(boxes(), onlyBox("该桌未到预警时间或者已经取消预警", "提示"));
    ASSERT_TRUE(answer());

    // 复制台: another server's outlet is refused
    StaticVar::serverCode = "OTHER";
    press("复制台");
    EXPECT_EQ(boxes(), onlyBox("该营业点不归该服务代码[OTHER]管辖,不允许开台", "提示"));
    ASSERT_TRUE(answer());
    StaticVar::serverCode = "LOCAL01";
    // the open-table form gets a copy of the row; the map's row stays as it was
    ScreenRegistry::add<StandIn>("TableOpenView");
    clickTile("A02");
    press("复制台");
    auto* form = dynamic_cast<StandIn*>(LoginView::viewNavigator()->currentView());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->field("copyTable"), "CP-A02");
    const TableMapRow copy(form->fields.at("tableData"));
    EXPECT_EQ(copy.tableCode(), "A02-1");
    EXPECT_EQ(copy.state(), "0");
    EXPECT_EQ(copy.stateName(), "空闲");
    EXPECT_EQ(copy.accnt(), "");
    EXPECT_EQ(copy.billFlags(), "");
    EXPECT_EQ(copy.linkGroup(), "");
    EXPECT_EQ(copy.tableDescript(), "大厅2号");
    EXPECT_EQ(form->operations, QStringList{"initPage"});
    EXPECT_EQ(map->selectedRow()->tableCode(), "A02");
    EXPECT_EQ(map->selectedRow()->accnt(), "P2612270001");
    int before = loads();
    raise(form, QStringLiteral("opensucess"));
    settle();
    EXPECT_EQ(loads(), before + 1);
    LoginView::show(QStringLiteral("TableSelectView"));
    ui->stepFrames(2);

    // 详情: the reservation record in the map's panel; its 返回 hides it and reloads
    standIn("TableSelectViewReserveInfoView");
    clickTile("B05");
    press("详情");
    const auto asked = server->callsTo("getCodeDetailHistory");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].arg(0).toString(), "PosRes");
    EXPECT_EQ(asked[0].arg(1).get("accnt").toString(), "R2612270001");
    EXPECT_EQ(asked[0].arg(1).get("hotelGroupId").toString(), "1");
    EXPECT_EQ(asked[0].arg(1).get("hotelId").toString(), "11");
    auto* panel = madeOf("TableSelectViewReserveInfoView");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(testsupport::UiDriver::isShown(panel));
    EXPECT_EQ(panel->fields.at("posRes").get("resName").toString(), "张先生");
    before = loads();
    raise(panel, QStringLiteral("resInfoEvent"));
    settle();
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(loads(), before + 1);
}

// ---- search

TEST_F(TableMap, SearchFiltersTheTabsRowsByCodeOrDescription)
{
    map->doSearch("a0");
    ui->stepFrames(2);
    QStringList codes = tileCodes();
    EXPECT_EQ(codes.size(), 9);
    for (const QString& c : codes)
        EXPECT_TRUE(c.startsWith("A0")) << c.toStdString();
    map->doSearch("厅");
    ui->stepFrames(2);
    EXPECT_TRUE(tileCodes().contains("B02"));   // 玫瑰厅
    EXPECT_TRUE(tileCodes().contains("A01"));   // 大厅1号
    EXPECT_FALSE(tileCodes().contains("L01"));
    // the selection follows its table through a search
    clickTile("B02");
    map->doSearch("b0");
    ui->stepFrames(2);
    EXPECT_EQ(selectedCode(), "B02");
    map->doSearch("a");
    ui->stepFrames(2);
    EXPECT_FALSE(map->selectedRow());
    map->doSearch("");
    ui->stepFrames(2);
    EXPECT_EQ(int(tiles().size()), std::min<int>(48, int(map->currentRows().size())));
    // a reload replaces a search result with the tab's rows
    map->doSearch("L0");
    ui->stepFrames(2);
    EXPECT_EQ(tileCodes().size(), 8);
    press("刷新");
    EXPECT_GT(tileCodes().size(), 8);
    // no current rows: a key changes nothing
    server->scriptAnswer("getTableMap", rowsOf({}));
    press("刷新");
    map->doSearch("A");
    ui->stepFrames(2);
    EXPECT_TRUE(tiles().empty());
}

// ---- filter panel

TEST_F(TableMap, FilterPanelSendsOutletsInTheOrderChosenAndOneType)
{
    auto* filter = map->filterView();
    ASSERT_TRUE(filter);
    EXPECT_FALSE(filter->isOpen());
    EXPECT_EQ(server->callsTo("getPosPccode").size(), 1);
    EXPECT_EQ(server->callsTo("getTableType").size(), 1);
    clickToggle();
    settle();
    ASSERT_TRUE(filter->isOpen());
    ui->savePng("tablemap_filter_open");

    auto cell = [&](ruvo::ButtonGroup* list, const QString& text) -> rt::DisplayObject* {
        for (const auto& c : *list->helper().usedItemRenderers)
            if (auto* r = ruvo::asItemRenderer(c.get()); r && r->data().get("descript").toString() == text)
                return c.get();
        return nullptr;
    };
    const struct {
        bool outlet;
        const char* tap;
        const char* pccode;
        const char* typecode;
    } cases[] = {
        {true, "大堂吧", "200", "all"},     {true, "中餐厅", "200,100", "all"}, {true, "所有", "all", "all"},
        {true, "中餐厅", "100", "all"},     {true, "中餐厅", "all", "all"},     {false, "包厢", "all", "B"},
        {false, "包厢", "all", "all"},      {false, "大厅", "all", "A"},
    };
    for (const auto& c : cases) {
        auto* list = c.outlet ? filter->outletList() : filter->typeList();
        auto* target = cell(list, c.tap);
        ASSERT_TRUE(target) << c.tap;
        const int before = loads();
        ASSERT_TRUE(ui->click(target)) << c.tap;
        settle();
        EXPECT_EQ(loads(), before + 1) << c.tap;
        EXPECT_EQ(lastLoadArgs().value(4), c.pccode) << c.tap;
        EXPECT_EQ(lastLoadArgs().value(6), c.typecode) << c.tap;
        EXPECT_TRUE(filter->isOpen()) << c.tap;
    }
    // after 所有 only 所有 stayed marked
    // a click outside closes the panel; the label opens and closes it
    ui->clickAt(300, 400);
    settle();
    EXPECT_FALSE(filter->isOpen());
    clickToggle();
    ui->stepFrames(2);
    clickToggle();
    ui->stepFrames(2);
    EXPECT_FALSE(filter->isOpen());
}

TEST_F(TableMap, ChoosingAllLeavesOnlyAllMarked)
{
    auto* filter = map->filterView();
    clickToggle();
    settle();
    auto* list = filter->outletList();
    auto tap = [&](int i) {
        ASSERT_TRUE(ui->click((*list->helper().usedItemRenderers)[std::size_t(i)]));
        settle();
    };
    tap(1);
    tap(2);
    EXPECT_EQ(*list->selectedIndices(), (std::vector<int>{1, 2}));
    tap(0);
    EXPECT_EQ(*list->selectedIndices(), (std::vector<int>{0}));
    tap(1);
    EXPECT_EQ(*list->selectedIndices(), (std::vector<int>{1}));
    EXPECT_EQ(lastLoadArgs().value(4), "100");
}

// ---- refresh timer

struct TimerCase {
    const char* autoRefresh;
    const char* seconds;
    double interval;   // 0: no timer
};

class TableMapTimer : public TableMapFixture, public ::testing::WithParamInterface<TimerCase> {
protected:
    void beforeHome() override
    {
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::TPMAP_AUTO_REFRESH, GetParam().autoRefresh);
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::TPMAP_REFRESH_TIME, GetParam().seconds);
    }
};

TEST_P(TableMapTimer, ArmsByTheSettingsAndLoadsOnlyWhileShown)
{
    EXPECT_EQ(map->refreshInterval(), GetParam().interval);
    // the long intervals are not waited for: the idle lock would come first
    if (GetParam().interval == 0 || GetParam().interval > 1000)
        return;
    int before = loads();
    ui->advance(GetParam().interval + 50);
    settle();
    EXPECT_EQ(loads(), before + 1);
    // hidden (the order screen in the home frame): the tick is skipped
    LoginView::show<StandIn>();
    settle();
    ASSERT_FALSE(testsupport::UiDriver::isShown(map));
    before = loads();
    ui->advance(GetParam().interval * 2 + 50);
    settle();
    EXPECT_EQ(loads(), before);
}

INSTANTIATE_TEST_SUITE_P(Settings, TableMapTimer,
                         ::testing::Values(TimerCase{"T", "0.5", 500}, TimerCase{"T", "", 60000},
                                           TimerCase{"T", "abc", 60000}, TimerCase{"T", "-3", 60000},
                                           TimerCase{"T", "0", 60000}, TimerCase{"t", "5", 0},
                                           TimerCase{"", "5", 0}));

} // namespace
