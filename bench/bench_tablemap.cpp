// The table map on a stage of its own, fed getTableMap answers as AMF3
// bytes (no network). Two goals, each printed as a ratio on the last lines:
// - a refresh (answer decoded, tiles bound, frame drawn) with 400 tables
//   costs at most 1.2 times per table what it costs with 40;
// - a frame of the shown map when nothing changed (the map sits on screen
//   all day at 24 fps) costs at most 5% of a frame that redraws every tile.
// Each refresh alternates between two answers that differ in one table's
// state, as a timer refresh of a working restaurant does.
#include "entity/TableMapRow.h"
#include "renderer/TableListRenderer.h"
#include "ruvo/component/PageList.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/ToolkitState.h"
#include "runtime/amf/Amf3.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "view/tableselectview/TableSelectViewTableView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One answer of `tables` full rows; `busy` is the table shown in use.
QByteArray answer(int tables, int busy)
{
    std::vector<rt::Value> rows;
    for (int i = 0; i < tables; ++i) {
        const bool inUse = i % 3 == 0 || i == busy;
        const QString code = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
        std::vector<rt::Value> cells = {
            rt::Value(QStringLiteral("1")), rt::Value(QStringLiteral("11")), rt::Value(QStringLiteral("100")),
            rt::Value(QStringLiteral("A")), rt::Value(QStringLiteral("大厅")), rt::Value(QStringLiteral("4")),
            rt::Value(code), rt::Value(QStringLiteral("大厅%1号").arg(i)),
            rt::Value(inUse ? QStringLiteral("2") : QStringLiteral("0")),
            rt::Value(inUse ? QStringLiteral("占用") : QStringLiteral("空闲")),
            rt::Value(inUse ? QStringLiteral("P%1").arg(i) : QString()),
            rt::Value(inUse ? QStringLiteral("0010000000") : QString()), rt::Value(QString()),
            rt::Value(QStringLiteral("1")), rt::Value(QStringLiteral("0")), rt::Value(QStringLiteral("LOCAL01")),
            rt::Value(inUse ? QStringLiteral("4人") : QString()), rt::Value(QStringLiteral("0")),
            rt::Value(QStringLiteral("0"))};
        rows.push_back(rt::Value::array(std::move(cells)));
    }
    return rt::amf3Encode(rt::Value::array(std::move(rows)));
}

struct Scene {
    explicit Scene(int tables)
    {
        rt::Folders::setStorageDir(dir.path());
        ruvo::resetToolkitState();
        app = rt::make<ruvo::Application>();
        app->setWidth(1024);
        app->setHeight(769);
        stage->addChild(app);
        map = rt::make<views::TableSelectViewTableView>();
        // answers come from the benchmark, not from a server
        map->loadRows = [](const TableMapQuery&, std::function<void(std::vector<model::TableMapRow>)>) {};
        map->setWidth(899);
        map->setHeight(700);
        app->addChild(map);
        answers = {answer(tables, 1), answer(tables, 2)};
        clock.stepFrames(12);
        refresh();
        frame();
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        map.reset();
        app.reset();
        ruvo::resetToolkitState();
    }
    // Decodes the next answer and binds it.
    void refresh()
    {
        const auto rows = model::readTableMapRows(rt::amf3Decode(answers[next]));
        next = 1 - next;
        map->rowsLoaded(*rows);
    }
    // One frame as the window runs it: the frame's work, then a drawing when
    // something changed.
    void frame()
    {
        clock.stepFrame();
        if (stage->needsRedraw()) {
            QImage img = stage->renderToImage();
            benchmark::DoNotOptimize(img);
        }
    }
    void invalidateTiles()
    {
        for (const auto& c : *map->tableList->helper().usedItemRenderers)
            c->invalidateDisplayList();
    }
    QTemporaryDir dir;
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::TableSelectViewTableView> map;
    std::vector<QByteArray> answers;
    int next = 0;
};

void BM_Refresh(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) {
        scene.refresh();
        scene.frame();
    }
}
BENCHMARK(BM_Refresh)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state)
{
    Scene scene(400);
    for (auto _ : state)
        scene.frame();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameRedrawingEveryTile(benchmark::State& state)
{
    Scene scene(400);
    for (auto _ : state) {
        scene.invalidateTiles();
        scene.frame();
    }
}
BENCHMARK(BM_FrameRedrawingEveryTile)->Unit(benchmark::kMicrosecond);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Blocks of the two sides taken in turns, the median of each after a warm-up.
template <class A, class B>
std::pair<double, double> inTurns(int blocks, int reps, A a, B b)
{
    std::vector<double> as, bs;
    QElapsedTimer t;
    for (int k = 0; k < blocks; ++k) {
        for (int i = 0; i < reps + 5; ++i) {
            const double ms = a(t);
            if (i >= 5)
                as.push_back(ms);
        }
        for (int i = 0; i < reps + 5; ++i) {
            const double ms = b(t);
            if (i >= 5)
                bs.push_back(ms);
        }
    }
    return {median(as), median(bs)};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // POS_BENCH_PNG=<dir> writes the map as drawn after the first answer, after
    // the next one and after a frame redrawing every tile, so two builds'
    // drawings can be compared byte for byte.
    if (const QString pngDir = qEnvironmentVariable("POS_BENCH_PNG"); !pngDir.isEmpty()) {
        Scene scene(400);
        scene.stage->renderToImage().save(pngDir + QStringLiteral("/tablemap_first.png"));
        scene.refresh();
        scene.frame();
        scene.stage->renderToImage().save(pngDir + QStringLiteral("/tablemap_refreshed.png"));
        scene.invalidateTiles();
        scene.frame();
        scene.stage->renderToImage().save(pngDir + QStringLiteral("/tablemap_redrawn.png"));
    }

    // refresh per table, 400 against 40 (one scene at a time: the toolkit state is process-wide)
    std::vector<double> big, small;
    QElapsedTimer t;
    for (int k = 0; k < 4; ++k)
        for (const int tables : {400, 40}) {
            Scene scene(tables);
            for (int i = 0; i < 65; ++i) {
                t.start();
                scene.refresh();
                scene.frame();
                const double ms = t.nsecsElapsed() / 1e6;
                if (i >= 5)
                    (tables == 400 ? big : small).push_back(ms / tables);
            }
        }
    const double perTable = median(big) / median(small);

    // the idle frame against a frame that redraws every tile
    Scene scene(400);
    const auto [idle, full] = inTurns(4, 60,
                                      [&](QElapsedTimer& timer) {
                                          timer.start();
                                          scene.frame();
                                          return timer.nsecsElapsed() / 1e6;
                                      },
                                      [&](QElapsedTimer& timer) {
                                          timer.start();
                                          scene.invalidateTiles();
                                          scene.frame();
                                          return timer.nsecsElapsed() / 1e6;
                                      });
    const double idleShare = idle / full;
    std::printf("refresh per table, median: 400 tables %.4f ms, 40 tables %.4f ms\n", median(big), median(small));
    std::printf("frame, median: nothing changed %.4f ms, every tile redrawn %.4f ms\n", idle, full);
    std::printf("goal ratio: %.3f (idle frame / frame redrawing every tile; goal <= 0.05: %s)\n", idleShare,
                idleShare <= 0.05 ? "met" : "missed");
    std::printf("goal ratio: %.3f (refresh per table, 400 / 40 tables; goal <= 1.2: %s)\n", perTable,
                perTable <= 1.2 ? "met" : "missed");
    return 0;
}
