// The mall bill list: a load of 300 bills against a load of 30 (the answer
// decoded from its AMF3 bytes, the rows counted and bound to the tiles, a
// frame flushed and the stage drawn; a page shows 30 tiles either way), and a
// search keystroke on 3,000 rows against one on 300, per row. Goals: the
// 300-bill load at most 1.2 times the 30-bill load; the search per row on
// 3,000 rows at most 1.2 times the search per row on 300. The last line
// prints both ratios.
#include "ruvo/core/Application.h"
#include "runtime/amf/Amf3.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "view/ResetAll.h"
#include "view/fastfoodtakeaway/TableSelectViewTakeAwayView.h"
#include "ScreenBench.h"

#include <QElapsedTimer>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Rows as the server answers getTableMapTakeAway, read by position.
QByteArray answerBytes(int bills)
{
    std::vector<rt::Value> rows;
    for (int i = 0; i < bills; ++i) {
        const QString accnt = QStringLiteral("P26122%1").arg(70000 + i, 5, 10, QLatin1Char('0'));
        const QString table = accnt.right(4);
        rows.push_back(rt::Value::array(
            {rt::Value(QString::number(9000 + i)), rt::Value(QStringLiteral("11")),
             rt::Value(i % 3 ? QStringLiteral("100") : QStringLiteral("200")), rt::Value(QStringLiteral("中餐厅")),
             rt::Value(QStringLiteral("2026-12-27")), rt::Value(QStringLiteral("1")), rt::Value(table),
             rt::Value(QStringLiteral("中餐厅-") + table), rt::Value(i % 4 ? QStringLiteral("2") : QStringLiteral("3")),
             rt::Value(QStringLiteral("%1.50").arg(10 + i % 90)), rt::Value(accnt), rt::Value(QStringLiteral("1")),
             rt::Value(QStringLiteral("ADMIN")), rt::Value(QStringLiteral("2026-12-27 12:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'))),
             rt::Value(i % 2 ? QStringLiteral("1") : QStringLiteral("2"))}));
    }
    return rt::amf3Encode(rt::Value::array(std::move(rows)));
}

struct Scene {
    explicit Scene(int bills) : bytes(answerBytes(bills))
    {
        screenbench::resetProcess(clock);
        app = rt::make<ruvo::Application>();
        app->setWidth(1024);
        app->setHeight(769);
        stage->addChild(app);
        view = rt::make<views::TableSelectViewTakeAwayView>();
        view->setWidth(899);
        view->setHeight(729);
        view->setX(125);
        view->setY(40);
        app->addChild(view);
        clock.stepFrames(3);
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        view.reset();
        app.reset();
        views::resetAll();
    }
    // One load: decoded, bound, a frame flushed, the stage drawn.
    QImage load()
    {
        view->loadResult(rt::amf3Decode(bytes));
        clock.stepFrame();
        return stage->renderToImage();
    }
    // One keystroke of the search and the page drawn.
    QImage search(const QString& key)
    {
        view->doSearch(key);
        clock.stepFrame();
        return stage->renderToImage();
    }
    screenbench::SceneClock clock;
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::TableSelectViewTakeAwayView> view;
    QByteArray bytes;
};

void BM_MallListLoad(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) {
        QImage img = scene.load();
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_MallListLoad)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_MallListSearch(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    scene.load();
    int n = 0;
    for (auto _ : state) {
        QImage img = scene.search(n++ % 2 ? QStringLiteral("71") : QString());
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_MallListSearch)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// Blocks of each side taken in turns, the big side first in every other
// block, the median of each.
screenbench::Sides loads(int blocks, int loads)
{
    return screenbench::blocksInTurns(blocks, true, [&](bool big, std::vector<double>& out) {
        const int bills = big ? 300 : 30;
        Scene scene(bills);
        screenbench::timeDrawnRuns({loads + 3, 3}, 1, QStringLiteral("load-%1").arg(bills), out,
                                   [&](int) { return scene.load(); });
    });
}

screenbench::Sides searches(int blocks, int keys)
{
    return screenbench::blocksInTurns(blocks, true, [&](bool big, std::vector<double>& out) {
        const int rows = big ? 3000 : 300;
        Scene scene(rows);
        scene.load();
        screenbench::timeDrawnRuns({keys + 3, 3}, rows, QStringLiteral("search-%1").arg(rows), out, [&](int i) {
            return scene.search(i % 2 ? QStringLiteral("71") : QStringLiteral("7"));
        });
    });
}

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        const auto load = loads(8, 20);
        std::printf("load, median of %d: 300 bills %.3f ms, 30 bills %.3f ms\n", 8 * 20, load.big, load.small);
        const auto search = searches(4, 20);
        std::printf("search keystroke per row, median of %d: 3000 rows %.6f ms, 300 rows %.6f ms\n", 4 * 20,
                    search.big, search.small);
        std::printf("goal ratios: load %.2f (300 bills / 30 bills; goal <= 1.2: %s), search per row %.2f "
                    "(3000 rows / 300 rows; goal <= 1.2: %s)\n",
                    load.ratio(), load.ratio() <= 1.2 ? "met" : "missed", search.ratio(),
                    search.ratio() <= 1.2 ? "met" : "missed");
    });
}
