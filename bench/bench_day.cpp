// A day of service through the real main class and window against the test
// POS server: the cashier logs in, then plays bills one after the other. A
// bill: a table opened on its form, five dishes ordered from the menu
// browser and sent to the kitchen, the check-out screen, cash for the amount
// due, the bill settled, the table map shown again. Every 50th bill is split
// in two before it is paid, both bills settled, one revoked and settled
// again; every 100th bill is followed by a sale on the fast-food counter and
// the shift report opened and closed.
//
// Goal: the memory the program keeps grows by at most 5 % from after bill
// 100 to after bill 1,000 (the ratio of the two printed last). The memory the
// program keeps is its anonymous memory (heap, stacks, the buffers it draws
// into) whether the machine holds it in RAM or has swapped it out: RssAnon +
// VmSwap of /proc/self/status. A private anonymous page leaves RssAnon only
// for the swap (where VmSwap counts it) or when the program hands it back, so
// the sum moves with what the program does and not with the machine's
// paging; the resident part alone does not (on a machine short of memory
// part of the process is out on the swap at one reading and not at the
// other). The mapped files (the program's code, the fonts) come and go with
// the machine's page cache whatever the program does: the whole resident
// set, its resident anonymous part, the swap, the allocator's committed
// memory and the main thread's heap in use are printed beside it.
//
// The test server runs in a child process, so that its own database (which
// keeps every bill of the day) is not counted in the client's memory. The
// program runs on the test clock as the tests drive it: waiting for an
// answer never moves it, the clock steps 20 ms only while nothing is under
// way. Before each reading the allocator hands back the pages it keeps free
// (mi_collect, malloc_trim), so that the reading counts what the program holds, not
// what the allocator keeps for later; the untrimmed reading is printed too.
//
// POS_BENCH_DAY_BILLS sets the number of bills (1,000 by default; the
// second reading is taken after the last bill). POS_BENCH_DAY_CENSUS=N prints,
// every N bills (100 unless N is a number above 1), what the main thread's
// heap holds and what grew since the last print (HeapCensus.h): the way to
// find what a long day keeps. The census keeps its tables in a heap of its
// own, outside the heap it counts but inside the process: with it on, the
// memory the program keeps includes the census, so the goal is read with it
// off.
#include "component/CusTextInput.h"
#include "component/LoadingView.h"
#include "entity/ModelAliases.h"
#include "entity/PosIp.h"
#include "entity/TableMapRow.h"
#include "posserver/PosServer.h"
#include "renderer/HandListRenderer2.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/Folders.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/List.h"
#include "ruvo/component/PageList.h"
#include "ruvo/component/IItemRenderer.h"
#include "component/AppPageList.h"
#include "component/AppViewNavigator.h"
#include "component/ButtonGroupWithMore.h"
#include "component/CheckoutButton.h"
#include "component/TitleTextInput.h"
#include "component/ViewContainer.h"
#include "component/YesButton.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/TableMapQuery.h"
#include "service/vo/RemoteResults.h"
#include "shell/LoginView.h"
#include "shell/LogoutViewPanel1.h"
#include "shell/LogoutViewPanel2.h"
#include "shell/NoltForPad.h"
#include "shell/UserManager.h"
#include "support/InstallAssets.h"
#include "support/RunUntil.h"
#include "support/UiDriver.h"
#include "util/config/LoadConfig.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "util/update/MySin.h"
#include "view/ResetAll.h"
#include "view/ViewInstall.h"
#include "renderer/OperationListRenderer.h"
#include "renderer/TableListRenderer.h"
#include "view/checkoutview/CheckOutPaymentForm.h"
#include "view/checkoutview/CheckOutViewModeView.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "component/ModeTitleTextInput.h"
#include "runtime/display/TextField.h"
#include "view/fastfood/FastFoodView.h"
#include "view/historyview/SplitBillView.h"
#include "view/historyview/SplitNumberSelectPanel.h"
#include "view/tableselectview/pages/TableSelectViewTransferView.h"
#include "view/orderview/ConfirmOrderView.h"
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewSelectView.h"
#include "view/tableopenview/TableOpenView.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/TableSession.h"
#include "HeapCensus.h"
#include "MemoryReading.h"
#include "ScreenBench.h"
#include "ServerChild.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>


#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using daybench::Reading;
using daybench::ServerProcess;
using daybench::printReading;
using daybench::readMemory;
using daybench::residentKb;
using daybench::residentParts;
using daybench::startServer;
using daybench::stopServer;

// ---- the day

class Day {
public:
    explicit Day(const ServerProcess& server) : server_(server)
    {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder");
        views::resetAll();
        registerServiceAliases();
        const QString program = dir_.path() + "/program";
        const QString storage = dir_.path() + "/storage";
        QDir().mkpath(program);
        QDir().mkpath(storage + "/db");
        rt::Folders::setProgramDir(program);
        rt::Folders::setStorageDir(storage);
        testsupport::installAssets(program);
        UserManager::installProviders();
        LoadConfig::orvyContext = QStringLiteral("pos");
        MySin::setUpdateServer(server.baseUrl());
        StaticVar::setOrvyPlatformURL(server.baseUrl());
        RemoteConn::endpoint = server.endpoint();
        LogoutViewPanel1::skipVersionCheck = true;
        // the hotel runs a fast-food counter beside its tables (the station's setting)
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_KUAICAN, QStringLiteral("T"));
        views::installViews();
        // the home frame probes the station's servers: here the test server on loopback
        LoginView::serverRow = [base = server.baseUrl()](const QString&) {
            auto r = std::make_shared<model::PosIp>();
            r->setServerIp(base + QStringLiteral("/pos"));
            return r;
        };

        testsupport::UiDriver::Options o;
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui_ = std::make_unique<testsupport::UiDriver>(o);
        // 14:00 on the seed's business day, in the hotel's zone: the second shift's window
        QDateTime biz = QDateTime::fromString(server.bizDate, "yyyy-MM-dd HH:mm:ss");
        biz.setTimeZone(QTimeZone(8 * 3600));
        ui_->clock().setWall(QDateTime(biz.date(), QTime(14, 0), Qt::LocalTime));
        ui_->advance(600);
        need(until([&] { return panel() && panel()->x() == 0; }), "no login screen");
    }
    ~Day()
    {
        ui_.reset();
        views::resetAll();
    }

    // The cashier's login: code, user and password typed, "登录", the shift
    // chosen on the cashier panel, the table map shown.
    void login()
    {
        auto* p = panel();
        type(p->codeInput(), "H001");
        type(p->userInput(), "ADMIN");
        type(p->passwordInput(), "123456");
        need(ui_->clickText("登录"), "no login button");
        std::shared_ptr<LogoutViewPanel2> cashier;
        need(until([&] {
                 if (!cashier || !cashier->stage())
                     cashier = ui_->find<LogoutViewPanel2>();
                 return cashier && cashier->x() == 0 && cashier->list()->dataLength() > 0 &&
                        cashier->list()->selectedIndex() >= 0 && !maskShown();
             }),
             "no cashier panel");
        need(ui_->click(ui_->findByText("确定", cashier.get())), "no confirm button on the cashier panel");
        need(until([&] { return ui_->find<LoginView>() && ui_->find<views::TableSelectViewTableView>() && !maskShown(); }),
             "no table map");
        settle();
        noBoxes("after the login");
    }

    // One bill of the day, the n-th (from 1).
    void bill(int n)
    {
        const QString table = QString::fromLatin1(kTables[(n - 1) % (sizeof kTables / sizeof kTables[0])]);
        views::OrderView* order = openAndOrder(table);
        if (n % 50 == 0) {
            // part of it paid first: the map offers 分单 on a bill paid in part
            click(order->button(QStringLiteral("结账")), QStringLiteral("结账"));
            payPart(checkOutPage(order), QStringLiteral("20"));
            splitAndSettle(table);
        } else {
            click(order->button(QStringLiteral("结账")), QStringLiteral("结账"));
            payCash(checkOutPage(order));
        }
        home();
        if (n % 100 == 0) {
            fastFoodSale();
            shiftReport();
            home();
        }
        draw();
    }

    testsupport::UiDriver& ui() { return *ui_; }

    void draw()
    {
        rt::Stage& stage = ui_->stage();
        if (frame_.size() != QSize(stage.stageWidth(), stage.stageHeight()))
            frame_ = QImage(std::max(1, stage.stageWidth()), std::max(1, stage.stageHeight()),
                            QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&frame_);
        stage.render(painter);
        benchmark::DoNotOptimize(frame_);
    }

private:
    static constexpr const char* kTables[] = {"A01", "A03", "A04", "A06", "A07"};


    // The open-table form for a free table, "点菜", five dishes, sent.
    views::OrderView* openAndOrder(const QString& table)
    {
        auto* form = dynamic_cast<views::TableOpenView*>(LoginView::show(QStringLiteral("TableOpenView")));
        need(form, "no open-table form");
        form->setTableData(rowOf(table));
        form->initPage();
        settle();
        click(form->orderButton(), QStringLiteral("点菜 on the open-table form"));
        ui_->advance(600);
        settle();
        noBoxes("opening " + table);
        auto* order = dynamic_cast<views::OrderView*>(LoginView::viewNavigator()->currentView());
        need(order, "no order screen");
        auto* menu = dynamic_cast<views::OrderViewSelectView*>(order->rightNavigator()->currentView());
        need(menu, "no menu browser");
        clickCell(menu->categoryList.get(), indexOf(menu->categoryList.get(), "descript", "热菜"));
        for (const char* code : {"0101", "0102", "0103", "0104", "0105"}) {
            clickCell(menu->foodList.get(), indexOf(menu->foodList.get(), "code", code));
            noBoxes(QStringLiteral("ordering ") + code);
        }
        click(order->button(QStringLiteral("确认下单")));
        need(order->confirmPopUp() && order->confirmPopUp()->isPopUp(), "no order confirmation");
        click(order->confirmPopUp()->okButton(), QStringLiteral("the order confirmation"));
        noBoxes("sending");
        return order;
    }

    static views::OrderViewCheckOutView* checkOutPage(views::OrderView* order)
    {
        auto* page = dynamic_cast<views::OrderViewCheckOutView*>(order->checkOutPage());
        need(page, "no check-out screen");
        return page;
    }
    // The cash code, "入账" for the amount due: the bill settled.
    void payCash(views::OrderViewCheckOutView* page)
    {
        clickCode(page, QStringLiteral("人民币"));
        pressLower(page);
        noBoxes("paying");
        need(page->lowerLabel() == QStringLiteral("撤销"), "the bill is not settled: " + page->lowerLabel());
    }
    // The cash code, "入账" for part of the amount due: the bill stays open.
    void payPart(views::OrderViewCheckOutView* page, const QString& amount)
    {
        clickCode(page, QStringLiteral("人民币"));
        auto* form = dynamic_cast<views::CheckOutPaymentForm*>(page->modeView()->currentDisplayObject());
        need(form, "no cash form");
        form->amountRow()->textinput->setText(amount);
        ui_->stepFrames(1);
        pressLower(page);
        noBoxes("paying in part");
        need(page->lowerLabel() == QStringLiteral("入账"), "the bill is not open: " + page->lowerLabel());
    }
    // The check-out screen's lower button once its double-press guard has passed.
    void pressLower(views::OrderViewCheckOutView* page)
    {
        ui_->advance(1100);
        click(page->lowerButton(), page->lowerLabel());
    }

    // 分单 on the map: an even split in two, confirmed; each part paid in
    // cash and settled, the last one revoked and settled again.
    void splitAndSettle(const QString& table)
    {
        home();
        auto map = ui_->find<views::TableSelectViewTableView>();
        need(map != nullptr, "no table map");
        // the map shows the table as it was when the map was last loaded
        pause();
        click(tile(*map, table), table);
        pressFooter(*map, QStringLiteral("刷新"));
        pause();
        click(tile(*map, table), table);
        pressFooter(*map, QStringLiteral("分单"));
        auto* split = dynamic_cast<views::SplitBillView*>(LoginView::viewNavigator()->currentView());
        need(split, "no split screen");
        noBoxes("splitting");
        pressSplit(split, "平分");
        std::shared_ptr<views::SplitNumberSelectPanel> panel;
        for (const auto& p : ui_->findAll<views::SplitNumberSelectPanel>())
            if (testsupport::UiDriver::isShown(p.get()))
                panel = p;
        need(panel != nullptr, "no number panel");
        panel->input()->setText(QStringLiteral("2"));
        ui_->stepFrames(1);
        click(panel->okButton(), QStringLiteral("the number panel's 确定"));
        pressSplit(split, "确定");
        answer(QStringLiteral("分单不可恢复"), QStringLiteral("确定"));
        // "分单成功:<bills>\n…": the bills the split made
        const QString done = answer(QStringLiteral("分单成功"), QStringLiteral("确定"));
        const QStringList bills = done.section(QLatin1Char(':'), 1).section(QLatin1Char('\n'), 0, 0).split(
            QLatin1Char(','), Qt::SkipEmptyParts);
        need(bills.size() == 2, "the split made no two bills: " + done);
        views::OrderViewCheckOutView* page = nullptr;
        for (int i = 0; i < bills.size(); ++i) {
            page = openForCheckout(bills[i], table + QStringLiteral("-%1").arg(i + 1));
            payCash(page);
        }
        pressLower(page);
        answer(QStringLiteral("确定要撤销结账?"), QStringLiteral("是"));
        noBoxes("revoking");
        need(page->lowerLabel() != QStringLiteral("撤销"), "the bill is not revoked");
        pressLower(page);
        noBoxes("settling again");
        need(page->lowerLabel() == QStringLiteral("撤销"), "the bill is not settled again: " + page->lowerLabel());
    }
    // The order screen in check-out mode on a bill, as the table map opens it.
    views::OrderViewCheckOutView* openForCheckout(const QString& accnt, const QString& table)
    {
        auto* v = LoginView::show<views::OrderView>();
        need(v, "no order screen");
        v->accnt = accnt;
        v->tableNo = table;
        v->pcCode = QStringLiteral("100");
        v->initPageForCo();
        settle();
        noBoxes("opening " + accnt);
        return checkOutPage(v);
    }
    static const rt::DisplayObject* tile(views::TableSelectViewTableView& map, const QString& code)
    {
        for (const auto& c : *map.tableList->helper().usedItemRenderers)
            if (auto* t = dynamic_cast<TableListRenderer*>(c.get());
                t && !t->data().isNullOrUndefined() && t->row().tableCode() == code)
                return t;
        throw std::runtime_error("no tile " + code.toStdString());
    }
    // A footer button of the map, through "更多..." when it waits behind it.
    void pressFooter(views::TableSelectViewTableView& map, const QString& label)
    {
        pause();
        auto* b = map.footerButton(label);
        need(b, "no footer button " + label + " in " + map.footerLabels().join(",") + " of " +
                    (map.selectedRow() ? map.selectedRow()->tableCode() + " " + map.selectedRow()->state() : QString()));
        if (!testsupport::UiDriver::isShown(b)) {
            click(ui_->findByText(QStringLiteral("更多...")).get());
            ui_->stepFrames(2);
        }
        click(b, label);
    }
    void pressSplit(views::SplitBillView* split, const char* label)
    {
        pause();
        click(split->button(QString::fromUtf8(label)), QString::fromUtf8(label));
    }

    // 快餐 on the rail: one dish, cash for the amount due, "确定".
    void fastFoodSale()
    {
        pressRail(QStringLiteral("快餐"));
        // the next bill the last sale opened is taken up again
        if (!ui_->boxes().empty())
            answer(QStringLiteral("原单收银"), QStringLiteral("确定"));
        auto counter = ui_->find<views::FastFoodView>();
        need(counter != nullptr, "no fast-food counter");
        auto* menu = dynamic_cast<views::OrderViewSelectView*>(counter->rightNavigator()->currentView());
        need(menu, "no menu browser on the counter");
        clickCell(menu->categoryList.get(), indexOf(menu->categoryList.get(), "descript", "热菜"));
        clickCell(menu->foodList.get(), indexOf(menu->foodList.get(), "code", "0101"));
        noBoxes("selling");
        bool tapped = false;
        for (const auto& cell : *counter->payTypeList()->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get());
                r && r->data().get("descript").toString() == QStringLiteral("人民币现金")) {
                click(cell.get(), QStringLiteral("人民币现金"));
                tapped = true;
                break;
            }
        need(tapped, "no cash on the counter");
        const QString accnt = counter->accnt;
        pause();
        click(counter->okButton(), QStringLiteral("the counter's 确定"));
        noBoxes("fast-food sale");
        need(counter->accnt != accnt, "the counter opened no next bill");
        click(ui_->findByText(QStringLiteral("返回餐位图"), counter.get()).get(), QStringLiteral("返回餐位图"));
        pause();
        settle();
        noBoxes("leaving the counter");
    }
    // 交班关账 on the rail: the shift report previewed.
    void shiftReport()
    {
        pressRail(QStringLiteral("交班关账"));
        auto page = ui_->find<views::TableSelectViewTransferView>();
        need(page != nullptr, "no shift page");
        // a later visit keeps the report chosen before
        const auto chosen = page->reportList()->selectedIndices();
        if (!chosen || chosen->empty()) {
            auto text = ui_->findByText(QStringLiteral("交班报表"), page->reportList());
            rt::DisplayObject* cell = text.get();
            while (cell && !dynamic_cast<ruvo::IItemRenderer*>(cell))
                cell = cell->parent();
            need(cell, "no shift report");
            click(cell, QStringLiteral("交班报表"));
        }
        click(page->previewButton(), QStringLiteral("预览"));
        // the figures of the session's user and shift as the server computes them
        if (!ui_->boxes().empty())
            answer(QStringLiteral("未查询到相关数据"), QStringLiteral("确定"));
        pressRail(QStringLiteral("餐位图"));
    }
    void pressRail(const QString& label)
    {
        for (const auto& c : ui_->findAll<OperationListRenderer>())
            if (c->visible() && c->label() == label) {
                click(c.get(), label);
                // the entered page starts its loads on the next frames
                pause();
                settle();
                return;
            }
        throw std::runtime_error("no rail cell " + label.toStdString());
    }
    // Answers the open box that starts with `text` by its button; its text.
    QString answer(const QString& text, const QString& button)
    {
        const QStringList texts = ui_->boxTexts();
        need(texts.size() == 1 && texts[0].startsWith(text), "no box " + text + ": " + texts.join(" | "));
        need(ui_->answer(button), "no button " + button);
        settle();
        return texts[0];
    }
    // The operator's pause between two presses (two quick ones are a double click).
    void pause()
    {
        ui_->advance(600);
        ui_->stepFrames(1);
    }

    void home()
    {
        LoginView::show(QStringLiteral("TableSelectView"));
        settle();
    }

    // The map's row of a table as the server answers it.
    model::TableMapRow rowOf(const QString& code)
    {
        std::vector<model::TableMapRow> rows;
        bool done = false;
        TableMapQuery::load(TableMapQuery::forTableMap(views::tableSession(), {QStringLiteral("all")}, QString(),
                                                       QStringLiteral("all")),
                            [&](std::vector<model::TableMapRow> r) {
                                rows = std::move(r);
                                done = true;
                            });
        need(until([&] { return done; }), "no table map rows");
        settle();
        for (const auto& r : rows)
            if (r.tableCode() == code)
                return r;
        throw std::runtime_error("no table " + code.toStdString());
    }

    void clickCode(views::OrderViewCheckOutView* page, const QString& label)
    {
        for (auto& cell : ui_->findAll<widgets::HandListRenderer2>(page->codeTiles()))
            if (cell->labelText() == label) {
                click(cell.get(), label);
                return;
            }
        throw std::runtime_error("no code " + label.toStdString());
    }
    void clickCell(ruvo::PageList* list, int index)
    {
        need(index >= 0, "no such cell");
        for (const auto& cell : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get()); r && r->index() == index) {
                click(cell.get(), QStringLiteral("the cell at %1").arg(index));
                return;
            }
        throw std::runtime_error("no cell for position " + std::to_string(index));
    }
    static int indexOf(ruvo::PageList* list, const QString& field, const QString& value)
    {
        const auto data = list->dataProvider();
        for (std::size_t i = 0; data && i < data->length(); ++i)
            if (data->at(i).get(field).toString() == value)
                return int(i);
        return -1;
    }

    // A press, then the work it started.
    void click(const rt::DisplayObject* node, const QString& what = QStringLiteral("a control"))
    {
        need(node && ui_->click(node), "cannot press " + what);
        settle();
    }
    void type(widgets::CusTextInput* input, const QString& text)
    {
        ui_->click(input);
        ui_->stepFrame();
        ui_->type(text);
        ui_->stepFrame();
        need(input->text() == text, "typing failed");
    }
    // Every call answered, what the answers scheduled run, the busy mask gone.
    void settle()
    {
        ui_->stepFrames(2);
        need(until([] { return Service::num == 0 && !maskShown(); }), "calls left unanswered");
        ui_->advance(20);
        ui_->stepFrames(3);
    }
    bool until(const std::function<bool()>& done)
    {
        return screenbench::spinUntil(done, testsupport::nothingUnderWay, [&] { ui_->advance(20); });
    }
    LogoutViewPanel1* panel() { return ui_->find<LogoutViewPanel1>().get(); }
    static bool maskShown()
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    void noBoxes(const QString& when)
    {
        if (!ui_->boxes().empty())
            throw std::runtime_error(when.toStdString() + ": " + ui_->boxTexts().join(" | ").toStdString());
    }
    static void need(bool ok, const QString& what)
    {
        if (!ok)
            throw std::runtime_error(what.toStdString());
    }

    const ServerProcess& server_;
    QTemporaryDir dir_;
    std::unique_ptr<testsupport::UiDriver> ui_;
    // what the window shows, drawn after each bill into one image kept for
    // the day, as the window draws into its backing store: a fresh
    // full-screen image a bill would be the benchmark's own memory, freed
    // and taken again, in the readings or not as the allocator has handed
    // its pages back or kept them
    QImage frame_;
};

int billCount()
{
    const int n = qEnvironmentVariableIntValue("POS_BENCH_DAY_BILLS");
    return n > 100 ? n : 1000;
}

ServerProcess* g_server = nullptr;

// A registered benchmark for the CI's brief run: ten bills, timed per bill.
void BM_Bill(benchmark::State& state)
{
    Day day(*g_server);
    day.login();
    int n = 0;
    for (auto _ : state)
        day.bill(++n);
}
BENCHMARK(BM_Bill)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ServerProcess server;
    try {
        server = startServer(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_day: %s\n", e.what());
        return 1;
    }
    g_server = &server;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int rc = 0;
    {
        QGuiApplication app(argc, argv);
        model::registerModelAliases();
        benchmark::Initialize(&argc, argv);
        try {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            const int bills = billCount();
            Day day(server);
            day.login();
            QElapsedTimer wall;
            wall.start();
            Reading first, last;
            // POS_BENCH_DAY_CENSUS=N: the heap's census every N bills (1 or any value not a number: every 100)
            const int census = qEnvironmentVariableIsSet("POS_BENCH_DAY_CENSUS")
                                   ? std::max(1, qEnvironmentVariableIntValue("POS_BENCH_DAY_CENSUS") > 1
                                                     ? qEnvironmentVariableIntValue("POS_BENCH_DAY_CENSUS")
                                                     : 100)
                                   : 0;
            for (int n = 1; n <= bills; ++n) {
                try {
                    day.bill(n);
                } catch (const std::exception& e) {
                    screenbench::savePicture(QStringLiteral("failed"), day.ui().render());
                    throw std::runtime_error("bill " + std::to_string(n) + ": " + e.what());
                }
                if (n == 100)
                    first = readMemory();
                if (census > 0 && n % census == 0)
                    heapcensus::print(n);
                if (n % 100 == 0)
                    std::printf("after bill %d: resident %ld KiB (%s), %.1f s\n", n, residentKb(),
                                qPrintable(residentParts()), wall.elapsed() / 1000.0);
            }
            last = readMemory();
            printReading("100", first);
            printReading(std::to_string(bills).c_str(), last);
            auto ratioOf = [](long a, long b) { return b > 0 ? double(a) / double(b) : 0.0; };
            std::printf("after bill %d / after bill 100: whole resident set %.3f, resident anonymous %.3f (both move "
                        "with the machine's paging), allocator committed %.3f, main thread's heap in use %.3f\n",
                        bills, ratioOf(last.trimmedKb, first.trimmedKb), ratioOf(last.anonKb, first.anonKb),
                        ratioOf(last.committedKb, first.committedKb), ratioOf(last.heapKb, first.heapKb));
            const double ratio = ratioOf(last.ownKb(), first.ownKb());
            if (census > 0)
                std::printf("the census ran: the memory the program keeps includes the census's own tables; read "
                            "the goal from a run without it\n");
            std::printf("goal ratio: %.3f (the memory the program keeps, resident or swapped out, after bill %d / "
                        "after bill 100; goal <= 1.05: %s)\n",
                        ratio, bills, ratio <= 1.05 ? "met" : "missed");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_day: %s\n", e.what());
            rc = 1;
        }
    }
    stopServer(server);
    return rc;
}
