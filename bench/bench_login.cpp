// A cashier's login end to end, against the test POS server in this process
// on loopback: the code, user and password typed and "登录" clicked, the
// first cache sync of the twelve cached tables, the cashier panel with its
// shift chosen and confirmed, then the home frame with the table map of 400
// tables loaded and the stage drawn.
//
// Goal: the client's own work at most 0.5 times the server's time, printed
// on the last line.
//
// How it is measured, per round (a fresh program folder, so every round
// downloads the whole cache, and a fresh server):
// - the whole time is the wall time from the first keystroke to the drawn
//   table map, less the time the benchmark spends looking at the stage for
//   the screens it waits for (walking the display list is its own work);
// - the server's time is what the test server measures of its own work
//   (PosServer::handlingNs: its whole work on its sockets, from a request's
//   bytes read and parsed through routing, handlers, SQLite and AMF encoding
//   to the answer written out);
// - the client's work is the whole time less the server's time.
// The program runs on the test clock as the fixtures drive it, with one
// difference: the network is run without any sleep (the event loop is
// spun), and the test clock is advanced (by 20 ms, running the timers and
// frames due) only while no call is under way and the event loop had nothing
// to do. Advancing the test clock takes no wall time of its own, so the
// program's timed waits (start-up steps, animations, the busy mask's delays)
// are not in the whole time, while the work the timers and frames do is.
// Everything runs on one thread except Qt's HTTP thread, so a wait for the
// server is the server's time, counted once.
// Seven rounds after one warm-up; the medians of each figure.
#include "component/LoadingView.h"
#include "component/CusTextInput.h"
#include "entity/ModelAliases.h"
#include "posserver/PosServer.h"
#include "runtime/core/Make.h"
#include "runtime/net/HttpClient.h"
#include "runtime/storage/Folders.h"
#include "ruvo/component/List.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "service/vo/RemoteResults.h"
#include "shell/LoginView.h"
#include "shell/LogoutViewPanel1.h"
#include "shell/LogoutViewPanel2.h"
#include "shell/NoltForPad.h"
#include "shell/UserManager.h"
#include "support/UiDriver.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"
#include "util/update/MySin.h"
#include "view/ResetAll.h"
#include "view/ViewInstall.h"
#include "view/tableselectview/TableSelectViewTableView.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kTables = 400;

struct Figures {
    double wholeMs = 0;
    double serverMs = 0;
    int requests = 0;
    int tablesShown = 0;
    // the first part: from the first keystroke to the cashier panel shown (the cache sync)
    double syncWholeMs = 0;
    double syncServerMs = 0;
    // the main thread's processor time over the whole login
    double mainCpuMs = 0;
    // the benchmark's own looks at the stage, left out of the whole time
    double lookingMs = 0;
    double clientMs() const { return wholeMs - serverMs; }
};

// The program against the test server, started as the whole-program tests
// start it, the login screen shown.
class LoginRun {
public:
    LoginRun()
    {
        if (!dir.isValid())
            throw std::runtime_error("no temporary folder");
        views::resetAll();
        registerServiceAliases();
        const QString program = dir.path() + "/program";
        const QString storage = dir.path() + "/storage";
        QDir().mkpath(program);
        QDir().mkpath(storage + "/db");
        rt::Folders::setProgramDir(program);
        rt::Folders::setStorageDir(storage);
        UserManager::installProviders();

        server = std::make_unique<fake::PosServer>();
        server->setListAllCachedTables(true);
        if (!server->start())
            throw std::runtime_error("the test server does not start");
        addTables();
        LoadConfig::orvyContext = server->context();
        MySin::setUpdateServer(server->baseUrl());
        StaticVar::setOrvyPlatformURL(server->baseUrl());
        RemoteConn::endpoint = server->endpoint();
        LogoutViewPanel1::skipVersionCheck = true;
        views::installViews();

        testsupport::UiDriver::Options o;
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui = std::make_unique<testsupport::UiDriver>(o);
        // 14:00 on the seed's business day, in the hotel's zone: the second shift's window
        QDateTime biz = QDateTime::fromString(server->seed().value("bizDate").toString(), "yyyy-MM-dd HH:mm:ss");
        biz.setTimeZone(QTimeZone(8 * 3600));
        ui->clock().setWall(QDateTime(biz.toLocalTime().date(), QTime(14, 0), Qt::LocalTime));
        ui->advance(600);
        if (!runUntil([&] { return panel() && panel()->x() == 0; }))
            throw std::runtime_error("no login screen");
    }
    ~LoginRun()
    {
        ui.reset();
        server.reset();
        views::resetAll();
    }

    // The login, timed.
    Figures login()
    {
        Figures f;
        server->resetHandling();
        lookingNs_ = 0;
        QElapsedTimer wall;
        const double cpu0 = threadCpuMs();
        wall.start();

        auto* p = panel();
        type(p->codeInput(), "H001");
        type(p->userInput(), "ADMIN");
        type(p->passwordInput(), "123456");
        if (!ui->clickText("登录"))
            throw std::runtime_error("no login button");
        // what the checks wait for is looked up once and kept while it is on the stage
        std::shared_ptr<LogoutViewPanel2> cashier;
        if (!runUntil([&] {
                if (!cashier || !cashier->stage())
                    cashier = ui->find<LogoutViewPanel2>();
                return cashier && cashier->x() == 0 && cashier->list()->dataLength() > 0 &&
                       cashier->list()->selectedIndex() >= 0 && !maskShown();
            }))
            throw std::runtime_error("no cashier panel:\n" + ui->boxTexts().join(" | ").toStdString());
        f.syncWholeMs = (wall.nsecsElapsed() - lookingNs_) / 1e6;
        f.syncServerMs = server->handlingNs() / 1e6;
        if (!ui->click(ui->findByText("确定", cashier.get())))
            throw std::runtime_error("no confirm button on the cashier panel");
        std::shared_ptr<views::TableSelectViewTableView> map;
        if (!runUntil([&] {
                if (!map || !map->stage()) {
                    if (!ui->find<LoginView>())
                        return false;
                    map = ui->find<views::TableSelectViewTableView>();
                }
                return map && !map->currentRows().empty() && !server->callsTo("getTableMap").isEmpty() &&
                       !maskShown() && idle();
            }))
            throw std::runtime_error("no table map:\n" + ui->boxTexts().join(" | ").toStdString());
        ui->stepFrames(2);
        QImage drawn = ui->render();
        benchmark::DoNotOptimize(drawn);

        f.wholeMs = (wall.nsecsElapsed() - lookingNs_) / 1e6;
        f.lookingMs = lookingNs_ / 1e6;
        f.mainCpuMs = threadCpuMs() - cpu0;
        f.serverMs = server->handlingNs() / 1e6;
        f.requests = server->handledRequests();
        f.tablesShown = int(map->currentRows().size());
        if (!ui->boxes().empty())
            throw std::runtime_error("a box is open: " + ui->boxTexts().join(" | ").toStdString());
        return f;
    }

private:
    static double threadCpuMs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    }
    // The seed's tables and copies of its first one up to kTables, in the same outlet.
    void addTables()
    {
        auto& db = server->db();
        const int have = db.scalar("SELECT COUNT(*) FROM pos_pccode_table WHERE IFNULL(is_halt, 'F') <> 'T'").toInt();
        const rt::Value first = db.scalar("SELECT MIN(id) FROM pos_pccode_table");
        for (int i = 0; i < kTables - have; ++i)
            db.query("INSERT INTO pos_pccode_table (hotel_group_id, hotel_id, pccode, code, descript, type, list_order) "
                     "SELECT hotel_group_id, hotel_id, pccode, ?, ?, type, ? FROM pos_pccode_table WHERE id = ?",
                     {rt::Value(QStringLiteral("M%1").arg(i + 1, 3, 10, QLatin1Char('0'))),
                      rt::Value(QStringLiteral("大厅%1号").arg(i + 100)), rt::Value(QString::number(i + 100)), first});
    }
    LogoutViewPanel1* panel() { return ui->find<LogoutViewPanel1>().get(); }
    static bool maskShown()
    {
        auto* mask = widgets::LoadingView::getInstance();
        return mask && mask->isShown();
    }
    static bool idle() { return Service::num == 0 && rt::HttpClient::pendingCount() == 0; }
    void type(widgets::CusTextInput* input, const QString& text)
    {
        ui->click(input);
        ui->stepFrame();
        ui->type(text);
        ui->stepFrame();
        if (input->text() != text)
            throw std::runtime_error("typing failed");
    }
    // Runs the event loop without sleeping until done; the test clock moves
    // only while nothing is under way and the loop found nothing to do.
    bool runUntil(const std::function<bool()>& done)
    {
        QElapsedTimer guard;
        guard.start();
        auto* dispatcher = QAbstractEventDispatcher::instance();
        int quiet = 0;
        // what `done` reads changes only through events, timers and frames,
        // so it is asked when the loop has run out of events and no call is
        // under way, just before the clock would move: walking the stage
        // each time the loop waits for the server would be the benchmark's
        // own work, counted as the client's
        while (true) {
            if (guard.elapsed() > 30000)
                return false;
            QCoreApplication::sendPostedEvents();
            if (dispatcher->processEvents(QEventLoop::AllEvents)) {
                quiet = 0;
                continue;
            }
            if (++quiet < 3 || !idle())
                continue;
            quiet = 0;
            QElapsedTimer looking;
            looking.start();
            const bool finished = done();
            lookingNs_ += looking.nsecsElapsed();
            if (finished)
                return true;
            ui->advance(20);
        }
    }

    QTemporaryDir dir;
    qint64 lookingNs_ = 0;
    std::unique_ptr<fake::PosServer> server;
    std::unique_ptr<testsupport::UiDriver> ui;
};

Figures oneRound()
{
    LoginRun run;
    return run.login();
}

void BM_LoginToTableMap(benchmark::State& state)
{
    Figures last;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<LoginRun>();
        state.ResumeTiming();
        last = run->login();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["server_ms"] = last.serverMs;
    state.counters["requests"] = last.requests;
}
BENCHMARK(BM_LoginToTableMap)->Iterations(3)->Unit(benchmark::kMillisecond);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    model::registerModelAliases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    try {
        oneRound();   // warm-up
        std::vector<double> whole, server, client, syncWhole, syncServer, mainCpu, looking;
        Figures f;
        for (int i = 0; i < 7; ++i) {
            f = oneRound();
            whole.push_back(f.wholeMs);
            server.push_back(f.serverMs);
            client.push_back(f.clientMs());
            syncWhole.push_back(f.syncWholeMs);
            syncServer.push_back(f.syncServerMs);
            mainCpu.push_back(f.mainCpuMs);
            looking.push_back(f.lookingMs);
        }
        const double ratio = median(client) / median(server);
        std::printf("login to the table map: %d tables shown, %d requests answered per round\n", f.tablesShown,
                    f.requests);
        std::printf("to the cashier panel (cache sync), median: whole %.1f ms, server %.1f ms\n", median(syncWhole),
                    median(syncServer));
        std::printf("main thread processor time over the login, median: %.1f ms (the benchmark's looks at the "
                    "stage, left out: %.1f ms)\n", median(mainCpu), median(looking));
        std::printf("login, median of 7 rounds: whole %.1f ms, server %.1f ms, client %.1f ms\n", median(whole),
                    median(server), median(client));
        std::printf("goal ratio: %.3f (client work / server time; goal <= 0.5: %s)\n", ratio,
                    ratio <= 0.5 ? "met" : "missed");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_login: %s\n", e.what());
        return 1;
    }
    return 0;
}
