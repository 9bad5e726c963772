// A cashier's login end to end, against the test POS server in this process
// on loopback: the code, user and password typed and "登录" clicked, the
// first cache sync of the twelve cached tables, the cashier panel with its
// shift chosen and confirmed, then the home frame with the table map of 400
// tables loaded and the stage drawn.
//
// Goal: the client's own work at most 1.2 times its floor (below), printed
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
//
// The floor, measured in the same rounds, printed before the goal line:
// - HTTP alone: the raw requests the login sent (kept by the test server)
//   sent again, one after the other, by a plain QNetworkAccessManager to a
//   fresh server set up as the login's was, the answers read and dropped;
//   its whole time less that server's time is the HTTP exchange's own cost;
// - store alone: the rows the sync left in the program's cache file, read
//   back, then written by a plain prepared-insert loop (the SQLite C API,
//   the cache's pragmas, the same tables and indexes, a transaction per
//   table) into a fresh file in the same folder, timed from opening the file
//   to the last commit (closing it is not timed: the program's cache stays
//   open, its checkpoint comes after the login);
// - one frame: the table map's stage rendered once more after it is shown.
#include "component/LoadingView.h"
#include "component/CusTextInput.h"
#include "entity/ModelAliases.h"
#include "entity/PosIp.h"
#include "posserver/PosServer.h"
#include "runtime/core/Make.h"
#include "runtime/net/HttpClient.h"
#include "runtime/sql/Sql.h"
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
#include "ScreenBench.h"

#include "util/config/FilePathUtil.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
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
    // the floor's parts (see the top of the file)
    double httpWholeMs = 0;
    double httpServerMs = 0;
    int httpRequests = 0;
    qint64 httpAnswerBytes = 0;
    qint64 loginAnswerBytes = 0;
    double storeMs = 0;
    double storeCloseMs = 0;
    int storeRows = 0;
    int storeTables = 0;
    double frameMs = 0;
};

// The seed's tables and copies of its first one up to kTables, in the same outlet.
void addTables(fake::PosServer& server)
{
    auto& db = server.db();
    const int have = db.scalar("SELECT COUNT(*) FROM pos_pccode_table WHERE IFNULL(is_halt, 'F') <> 'T'").toInt();
    const rt::Value first = db.scalar("SELECT MIN(id) FROM pos_pccode_table");
    for (int i = 0; i < kTables - have; ++i)
        db.query("INSERT INTO pos_pccode_table (hotel_group_id, hotel_id, pccode, code, descript, type, list_order) "
                 "SELECT hotel_group_id, hotel_id, pccode, ?, ?, type, ? FROM pos_pccode_table WHERE id = ?",
                 {rt::Value(QStringLiteral("M%1").arg(i + 1, 3, 10, QLatin1Char('0'))),
                  rt::Value(QStringLiteral("大厅%1号").arg(i + 100)), rt::Value(QString::number(i + 100)), first});
}

// A test server set up as the login's.
std::unique_ptr<fake::PosServer> makeServer()
{
    auto server = std::make_unique<fake::PosServer>();
    server->setListAllCachedTables(true);
    if (!server->start())
        throw std::runtime_error("the test server does not start");
    addTables(*server);
    return server;
}

// Runs the event loop without sleeping until done (the test server answers
// on this thread).
bool spinUntil(const std::function<bool()>& done)
{
    QElapsedTimer guard;
    guard.start();
    auto* dispatcher = QAbstractEventDispatcher::instance();
    while (!done()) {
        if (guard.elapsed() > 30000)
            return false;
        QCoreApplication::sendPostedEvents();
        dispatcher->processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// HTTP alone: the kept requests sent again, one after the other, to a fresh
// server, the answers read and dropped. It and the store's two parts below
// stay out of line, so that a profile of this program tells the floor's
// work from the login's.
[[gnu::noinline]] void replayHttp(const std::vector<fake::HttpServer::Kept>& kept, Figures& f)
{
    auto server = makeServer();
    server->resetHandling();
    QNetworkAccessManager nam;
    nam.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server->port());
    qint64 bytes = 0;
    QElapsedTimer wall;
    wall.start();
    for (const auto& k : kept) {
        const fake::HttpRequest& r = k.request;
        QNetworkRequest req{QUrl(base + r.path + (r.query.isEmpty() ? QString() : QLatin1Char('?') + r.query))};
        for (auto it = r.headers.constBegin(); it != r.headers.constEnd(); ++it) {
            const QByteArray& name = it.key();
            if (name == "host" || name == "content-length" || name == "connection" || name == "accept-encoding")
                continue;
            req.setRawHeader(name, it.value());
        }
        QNetworkReply* reply = r.method == "GET" ? nam.get(req) : nam.sendCustomRequest(req, r.method, r.body);
        if (!spinUntil([&] { return reply->isFinished(); }))
            throw std::runtime_error("a replayed request got no answer");
        bytes += reply->readAll().size();
        reply->deleteLater();
    }
    f.httpWholeMs = wall.nsecsElapsed() / 1e6;
    f.httpServerMs = server->handlingNs() / 1e6;
    f.httpRequests = int(kept.size());
    f.httpAnswerBytes = bytes;
}

// One value of a row read back from the cache file.
struct Cell {
    int type = SQLITE_NULL;
    sqlite3_int64 i = 0;
    double d = 0;
    std::string bytes;
};
struct TableRows {
    std::string createSql;
    std::vector<std::string> indexSqls;
    std::string insertSql;
    int columns = 0;
    std::vector<std::vector<Cell>> rows;
};

void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}
void exec(sqlite3* db, const std::string& sql)
{
    check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db, sql.c_str());
}

// The cache file's tables, their indexes and rows.
[[gnu::noinline]] std::vector<TableRows> readCache(const QString& path)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr), db, "open");
    std::vector<TableRows> out;
    sqlite3_stmt* tables = nullptr;
    check(sqlite3_prepare_v2(db,
                             "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                             "ORDER BY rowid",
                             -1, &tables, nullptr),
          db, "tables");
    while (sqlite3_step(tables) == SQLITE_ROW) {
        TableRows t;
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
        t.createSql = reinterpret_cast<const char*>(sqlite3_column_text(tables, 1));
        sqlite3_stmt* idx = nullptr;
        check(sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
                                 -1, &idx, nullptr),
              db, "indexes");
        sqlite3_bind_text(idx, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(idx) == SQLITE_ROW)
            t.indexSqls.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(idx, 0)));
        sqlite3_finalize(idx);
        const QByteArray quoted = rt::sql::quoteIdentifier(QString::fromStdString(name)).toUtf8();
        sqlite3_stmt* rows = nullptr;
        check(sqlite3_prepare_v2(db, ("SELECT * FROM " + quoted.toStdString()).c_str(), -1, &rows, nullptr), db,
              "rows");
        t.columns = sqlite3_column_count(rows);
        std::string params;
        for (int c = 0; c < t.columns; ++c)
            params += c ? ",?" : "?";
        t.insertSql = "INSERT INTO " + quoted.toStdString() + " VALUES (" + params + ")";
        while (sqlite3_step(rows) == SQLITE_ROW) {
            std::vector<Cell> row(size_t(t.columns));
            for (int c = 0; c < t.columns; ++c) {
                Cell& cell = row[size_t(c)];
                cell.type = sqlite3_column_type(rows, c);
                if (cell.type == SQLITE_INTEGER)
                    cell.i = sqlite3_column_int64(rows, c);
                else if (cell.type == SQLITE_FLOAT)
                    cell.d = sqlite3_column_double(rows, c);
                else if (cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB)
                    cell.bytes.assign(static_cast<const char*>(sqlite3_column_blob(rows, c)),
                                      size_t(sqlite3_column_bytes(rows, c)));
            }
            t.rows.push_back(std::move(row));
        }
        sqlite3_finalize(rows);
        out.push_back(std::move(t));
    }
    sqlite3_finalize(tables);
    sqlite3_close(db);
    return out;
}

// Store alone: the rows written into a fresh file with a plain loop.
[[gnu::noinline]] void storeAlone(const std::vector<TableRows>& tables, const QString& path, Figures& f)
{
    QElapsedTimer wall;
    wall.start();
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                          nullptr),
          db, "open");
    // the cache's pragmas
    exec(db, "PRAGMA journal_mode=WAL");
    exec(db, "PRAGMA synchronous=NORMAL");
    int rows = 0;
    for (const TableRows& t : tables) {
        exec(db, "BEGIN");
        exec(db, t.createSql);
        for (const std::string& i : t.indexSqls)
            exec(db, i);
        sqlite3_stmt* ins = nullptr;
        check(sqlite3_prepare_v2(db, t.insertSql.c_str(), -1, &ins, nullptr), db, "insert");
        for (const auto& row : t.rows) {
            for (int c = 0; c < t.columns; ++c) {
                const Cell& cell = row[size_t(c)];
                switch (cell.type) {
                case SQLITE_INTEGER: sqlite3_bind_int64(ins, c + 1, cell.i); break;
                case SQLITE_FLOAT: sqlite3_bind_double(ins, c + 1, cell.d); break;
                case SQLITE_TEXT:
                    sqlite3_bind_text64(ins, c + 1, cell.bytes.data(), cell.bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
                    break;
                case SQLITE_BLOB: sqlite3_bind_blob64(ins, c + 1, cell.bytes.data(), cell.bytes.size(), SQLITE_STATIC); break;
                default: sqlite3_bind_null(ins, c + 1);
                }
            }
            check(sqlite3_step(ins), db, "step");
            sqlite3_reset(ins);
            ++rows;
        }
        sqlite3_finalize(ins);
        exec(db, "COMMIT");
    }
    // the rows are stored: closing the file (its journal's checkpoint, which
    // waits for the disk) is not timed, as the program keeps its cache open
    f.storeMs = wall.nsecsElapsed() / 1e6;
    QElapsedTimer closing;
    closing.start();
    sqlite3_close(db);
    f.storeCloseMs = closing.nsecsElapsed() / 1e6;
    f.storeRows = rows;
    f.storeTables = int(tables.size());
}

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
        // the program folder holds the bundled pictures, as an installed program's does
        screenbench::installPictures(program);
        rt::Folders::setProgramDir(program);
        rt::Folders::setStorageDir(storage);
        UserManager::installProviders();

        server = makeServer();
        LoadConfig::orvyContext = server->context();
        MySin::setUpdateServer(server->baseUrl());
        StaticVar::setOrvyPlatformURL(server->baseUrl());
        RemoteConn::endpoint = server->endpoint();
        LogoutViewPanel1::skipVersionCheck = true;
        views::installViews();
        // the home frame probes the station's servers: here the test server on loopback
        LoginView::serverRow = [base = server->baseUrl()](const QString&) {
            auto r = std::make_shared<model::PosIp>();
            r->setServerIp(base + QStringLiteral("/pos"));
            return r;
        };

        testsupport::UiDriver::Options o;
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui = std::make_unique<testsupport::UiDriver>(o);
        // 14:00 on the seed's business day, in the hotel's zone: the second shift's window
        QDateTime biz = QDateTime::fromString(server->seed().value("bizDate").toString(), "yyyy-MM-dd HH:mm:ss");
        biz.setTimeZone(QTimeZone(8 * 3600));
        ui->clock().setWall(QDateTime(biz.date(), QTime(14, 0), Qt::LocalTime));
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
        server->http().keepRequests(true);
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
        const auto kept = server->http().keptRequests();
        server->http().keepRequests(false);
        for (const auto& k : kept)
            f.loginAnswerBytes += k.answerBytes;

        // the floor's parts, after the timed login
        QElapsedTimer frame;
        frame.start();
        QImage again = ui->render();
        f.frameMs = frame.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(again);
        replayHttp(kept, f);
        const auto tables = readCache(FilePathUtil::getDBUrl(QStringLiteral("Zarvelle.db")));
        storeAlone(tables, FilePathUtil::getDBUrl(QStringLiteral("PlainLoop.db")), f);
        return f;
    }

private:
    static double threadCpuMs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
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
    // Runs the event loop without sleeping until done (screenbench::spinUntil),
    // the benchmark's looks at the stage timed apart.
    bool runUntil(const std::function<bool()>& done)
    {
        return screenbench::spinUntil(
            [&] {
                QElapsedTimer looking;
                looking.start();
                const bool finished = done();
                lookingNs_ += looking.nsecsElapsed();
                return finished;
            },
            idle, [&] { ui->advance(20); });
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
        std::vector<double> httpWhole, httpServer, httpClient, store, storeClose, frame, floor, perRound;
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
            httpWhole.push_back(f.httpWholeMs);
            httpServer.push_back(f.httpServerMs);
            httpClient.push_back(f.httpWholeMs - f.httpServerMs);
            store.push_back(f.storeMs);
            storeClose.push_back(f.storeCloseMs);
            frame.push_back(f.frameMs);
            floor.push_back(f.httpWholeMs - f.httpServerMs + f.storeMs + f.frameMs);
            perRound.push_back(f.clientMs() / floor.back());
        }
        // each round's client work against the floor measured right after it
        const double ratio = median(perRound);
        std::printf("login to the table map: %d tables shown, %d requests answered per round\n", f.tablesShown,
                    f.requests);
        std::printf("to the cashier panel (cache sync), median: whole %.1f ms, server %.1f ms\n", median(syncWhole),
                    median(syncServer));
        std::printf("main thread processor time over the login, median: %.1f ms (the benchmark's looks at the "
                    "stage, left out: %.1f ms)\n", median(mainCpu), median(looking));
        std::printf("login, median of 7 rounds: whole %.1f ms, server %.1f ms, client %.1f ms\n", median(whole),
                    median(server), median(client));
        std::printf("floor, HTTP alone (the login's %d requests sent again by a plain client to a fresh server; "
                    "answers %lld bytes, the login's %lld), median: whole %.1f ms, server %.1f ms, client %.1f ms\n",
                    f.httpRequests, static_cast<long long>(f.httpAnswerBytes),
                    static_cast<long long>(f.loginAnswerBytes), median(httpWhole), median(httpServer),
                    median(httpClient));
        std::printf("floor, store alone (%d rows in %d tables, a plain prepared-insert loop into a fresh file), "
                    "median: %.1f ms (closing the file after it, not timed: %.1f ms)\n", f.storeRows, f.storeTables,
                    median(store), median(storeClose));
        std::printf("floor, one frame of the drawn table map, median: %.1f ms\n", median(frame));
        std::printf("floor (HTTP + store + one frame): %.1f ms = %.3f of the server's time\n", median(floor),
                    median(floor) / median(server));
        std::printf("client work / server time: %.3f\n", median(client) / median(server));
        std::printf("goal ratio: %.3f (client work / its floor; goal <= 1.2: %s)\n", ratio,
                    ratio <= 1.2 ? "met" : "missed");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_login: %s\n", e.what());
        return 1;
    }
    return 0;
}
