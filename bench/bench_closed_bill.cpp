// The closed-bill screen's lines tab fed its statement's answer as AMF3
// bytes (no network): the answer decoded, its rows bound to the lines list
// and the frame drawn, with 600 lines against 60. Goal, printed as a ratio
// on the last lines: a line of the 600-line bill costs at most 1.2 times a
// line of the 60-line bill.
#include "ruvo/core/Application.h"
#include "ruvo/core/ToolkitState.h"
#include "runtime/amf/Amf3.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "view/historyview/OrderHistoryView.h"
#include "ScreenBench.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// The lines statement's answer: `lines` rows of its fourteen columns.
QByteArray answer(int lines)
{
    std::vector<rt::Value> rows;
    for (int i = 0; i < lines; ++i) {
        std::vector<rt::Value> cells = {
            rt::Value(QString()), rt::Value(QStringLiteral("A02")), rt::Value(QStringLiteral("宫保鸡丁 %1").arg(i)),
            rt::Value(QStringLiteral("38.00")), rt::Value(QStringLiteral("76.00")), rt::Value(QStringLiteral("7.60")),
            rt::Value(QStringLiteral("7.60")), rt::Value(2.0), rt::Value(76.0), rt::Value(QStringLiteral("2")),
            rt::Value(i % 4 == 0 ? QStringLiteral("少辣") : QString()), rt::Value(QString()),
            rt::Value(QStringLiteral("ADMIN")), rt::Value(QStringLiteral("2026-12-24 11:10:00"))};
        rows.push_back(rt::Value::array(std::move(cells)));
    }
    return rt::amf3Encode(rt::Value::array(std::move(rows)));
}

struct Scene {
    explicit Scene(int lines)
    {
        rt::Folders::setStorageDir(dir.path());
        ruvo::resetToolkitState();
        app = screenbench::openApplication(*stage);
        view = rt::make<views::OrderHistoryView>();
        view->setWidth(1024);
        view->setHeight(729);
        view->setY(40);
        app->addChild(view);
        bytes = answer(lines);
        clock.stepFrames(12);
        load();
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        view.reset();
        app.reset();
        ruvo::resetToolkitState();
    }
    // The answer decoded, bound and drawn.
    void load()
    {
        view->tabAnswered(views::OrderHistoryView::kLines, rt::amf3Decode(bytes));
        screenbench::drawFrame(clock, *stage);
    }
    QTemporaryDir dir;
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::OrderHistoryView> view;
    QByteArray bytes;
};

void BM_LinesTab(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) scene.load();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LinesTab)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarksInPlace(argc, argv, [] {
        Scene b(600), s(60);
        const auto sides = screenbench::perItemInTurns(15, 5, b, 600, s, 60, [](Scene& scene) { scene.load(); });
        std::printf("lines tab per line: 600 lines %.3f us, 60 lines %.3f us\n", sides.big, sides.small);
        screenbench::printGoal(sides.ratio(), "a line of 600 / a line of 60", 1.2);
    });
}
