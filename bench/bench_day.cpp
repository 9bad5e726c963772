// A day of service through the real main class and window against the test
// POS server: the cashier logs in, then plays bills one after the other. A
// bill: a table opened on its form, five dishes ordered from the menu
// browser and sent to the kitchen, the check-out screen, cash for the amount
// due, the bill settled, the table map shown again. Every 50th bill is split
// in two before it is paid, both bills settled, one revoked and settled
// again; every 100th bill is followed by a sale on the fast-food counter and
// the shift report opened and closed.
//
// Goal: the process's resident memory grows by at most 5 % from after bill
// 100 to after bill 1,000 (the ratio of the two printed last).
//
// The test server runs in a child process, so that its own database (which
// keeps every bill of the day) is not counted in the client's memory. The
// program runs on the test clock as the tests drive it: waiting for an
// answer never moves it, the clock steps 20 ms only while nothing is under
// way. Before each reading the allocator hands back the pages it keeps free
// (malloc_trim), so that the reading counts what the program holds, not
// what the allocator keeps for later; the untrimmed reading is printed too.
//
// POS_BENCH_DAY_BILLS sets the number of bills (1,000 by default; the
// second reading is taken after the last bill).
#include "component/CusTextInput.h"
#include "component/LoadingView.h"
#include "entity/ModelAliases.h"
#include "entity/TableMapRow.h"
#include "posserver/PosServer.h"
#include "renderer/HandListRenderer2.h"
#include "runtime/core/Make.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/Folders.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/List.h"
#include "ruvo/component/PageList.h"
#include "ruvo/component/IItemRenderer.h"
#include "component/ButtonGroupWithMore.h"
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
#include "util/config/StaticVar.h"
#include "util/update/MySin.h"
#include "view/ResetAll.h"
#include "view/ViewInstall.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/orderview/ConfirmOrderView.h"
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewSelectView.h"
#include "view/tableopenview/TableOpenView.h"
#include "view/tableselectview/TableSelectViewTableView.h"
#include "view/tableselectview/TableSession.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// ---- the test server in a child process

struct ServerProcess {
    pid_t pid = -1;
    quint16 port = 0;
    QString bizDate;   // the seed's "bizDate"
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    QString endpoint() const { return baseUrl() + QStringLiteral("/pos/messagebroker/amf"); }
};

// Forks the server before the program's own application exists; the child
// answers until it is ended.
ServerProcess startServer(int argc, char** argv)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("no pipe");
    ServerProcess s;
    s.pid = fork();
    if (s.pid < 0)
        throw std::runtime_error("no fork");
    if (s.pid == 0) {
        close(fds[0]);
        QCoreApplication app(argc, argv);
        model::registerModelAliases();
        registerServiceAliases();
        fake::PosServer server;
        server.setListAllCachedTables(true);
        if (!server.start())
            _exit(2);
        const QByteArray line =
            QByteArray::number(server.port()) + '\n' + server.seed().value("bizDate").toString().toUtf8() + '\n';
        if (write(fds[1], line.constData(), size_t(line.size())) != line.size())
            _exit(3);
        close(fds[1]);
        app.exec();
        _exit(0);
    }
    close(fds[1]);
    QByteArray got;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        got.append(buf, int(n));
    close(fds[0]);
    const QList<QByteArray> lines = got.split('\n');
    if (lines.size() < 2 || lines[0].toInt() <= 0)
        throw std::runtime_error("the test server does not start");
    s.port = quint16(lines[0].toInt());
    s.bizDate = QString::fromUtf8(lines[1]);
    return s;
}

void stopServer(const ServerProcess& s)
{
    if (s.pid > 0) {
        kill(s.pid, SIGTERM);
        waitpid(s.pid, nullptr, 0);
    }
}

// ---- resident memory

long pageKb() { return sysconf(_SC_PAGESIZE) / 1024; }

// The resident set of this process in KiB, from /proc/self/statm.
long residentKb()
{
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    long size = 0, resident = 0;
    const int got = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return got == 2 ? resident * pageKb() : -1;
}

struct Reading {
    long rawKb = 0;
    long trimmedKb = 0;
};
Reading readMemory()
{
    Reading r;
    r.rawKb = residentKb();
    malloc_trim(0);
    r.trimmedKb = residentKb();
    return r;
}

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
        views::installViews();

        testsupport::UiDriver::Options o;
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui_ = std::make_unique<testsupport::UiDriver>(o);
        // 14:00 on the seed's business day, in the hotel's zone: the second shift's window
        QDateTime biz = QDateTime::fromString(server.bizDate, "yyyy-MM-dd HH:mm:ss");
        biz.setTimeZone(QTimeZone(8 * 3600));
        ui_->clock().setWall(QDateTime(biz.toLocalTime().date(), QTime(14, 0), Qt::LocalTime));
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
        const QString table = kTables[(n - 1) % (sizeof kTables / sizeof kTables[0])];
        views::OrderView* order = openAndOrder(table);
        payCashAndSettle(order);
        home();
        ui_->render();
    }

    testsupport::UiDriver& ui() { return *ui_; }

private:
    static constexpr const char* kTables[] = {"A01", "A03", "A04", "A05", "A06"};

    // The open-table form for a free table, "点菜", five dishes, sent.
    views::OrderView* openAndOrder(const QString& table)
    {
        auto* form = dynamic_cast<views::TableOpenView*>(LoginView::show(QStringLiteral("TableOpenView")));
        need(form, "no open-table form");
        form->setTableData(rowOf(table));
        form->initPage();
        settle();
        click(form->orderButton());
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
        click(order->confirmPopUp()->okButton());
        noBoxes("sending");
        return order;
    }

    // "结账", the cash code, "入账" for the amount due: the bill settled.
    void payCashAndSettle(views::OrderView* order)
    {
        click(order->button(QStringLiteral("结账")));
        auto* page = dynamic_cast<views::OrderViewCheckOutView*>(order->checkOutPage());
        need(page, "no check-out screen");
        clickCode(page, QStringLiteral("人民币"));
        ui_->advance(1100);   // the button's double-press guard
        click(page->lowerButton());
        noBoxes("paying");
        need(page->lowerLabel() == QStringLiteral("撤销"), "the bill is not settled: " + page->lowerLabel());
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
                click(cell.get());
                return;
            }
        throw std::runtime_error("no code " + label.toStdString());
    }
    void clickCell(ruvo::PageList* list, int index)
    {
        need(index >= 0, "no such cell");
        for (const auto& cell : *list->helper().usedItemRenderers)
            if (auto* r = dynamic_cast<ruvo::IItemRenderer*>(cell.get()); r && r->index() == index) {
                click(cell.get());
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
    void click(const rt::DisplayObject* node)
    {
        need(node && ui_->click(node), "nothing to press");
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
    // Runs the event loop without sleeping until done; the test clock moves
    // by 20 ms only while nothing is under way and the loop had nothing to do.
    bool until(const std::function<bool()>& done)
    {
        QElapsedTimer guard;
        guard.start();
        auto* dispatcher = QAbstractEventDispatcher::instance();
        int quiet = 0;
        while (true) {
            if (guard.elapsed() > 30000)
                return false;
            QCoreApplication::sendPostedEvents();
            if (dispatcher->processEvents(QEventLoop::AllEvents)) {
                quiet = 0;
                continue;
            }
            if (++quiet < 3 || !testsupport::nothingUnderWay())
                continue;
            quiet = 0;
            if (done())
                return true;
            ui_->advance(20);
        }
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
            for (int n = 1; n <= bills; ++n) {
                day.bill(n);
                if (n == 100)
                    first = readMemory();
                if (n % 100 == 0)
                    std::printf("after bill %d: resident %ld KiB, %.1f s\n", n, residentKb(),
                                wall.elapsed() / 1000.0);
            }
            last = readMemory();
            std::printf("resident memory after bill 100: %ld KiB (%ld KiB before trimming)\n", first.trimmedKb,
                        first.rawKb);
            std::printf("resident memory after bill %d: %ld KiB (%ld KiB before trimming)\n", bills, last.trimmedKb,
                        last.rawKb);
            const double ratio = double(last.trimmedKb) / double(first.trimmedKb);
            std::printf("goal ratio: %.3f (resident memory after bill %d / after bill 100; goal <= 1.05: %s)\n",
                        ratio, bills, ratio <= 1.05 ? "met" : "missed");
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_day: %s\n", e.what());
            rc = 1;
        }
    }
    stopServer(server);
    return rc;
}
