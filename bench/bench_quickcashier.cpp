// Adding a dish under the card-balance guard on the quick-cashier screen to a
// bill of 200 lines against adding one to a bill of 10 lines: the guard
// checked against the bill's shown total, the answer's line appended, the
// list and totals brought up to date, one frame flushed and the stage drawn.
// Goal: the 200-line add costs at most 1.2 times the 10-line add (the guard
// reads the running total, never the lines); the last line prints that ratio.
#include "dto/PosMasterDto.h"
#include "entity/ModelAliases.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/ToolkitState.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "view/ResetAll.h"
#include "runtime/value/Object.h"
#include "view/fastfoodforauto/FastFoodViewAuto.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "AddDishBench.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The bill on the quick cashier's screen, a bound card whose balance covers every dish.
struct Scene : screenbench::AddDishScene<views::FastFoodViewAuto> {
    explicit Scene(int lines) : AddDishScene(lines, QStringLiteral("0001"))
    {
        view->cardNoNow = QStringLiteral("VC2301");
        view->cardInfoObject = rt::Object::make();
        view->cardInfoObject->set(QStringLiteral("cardNo"), rt::Value(QStringLiteral("VC2301")));
        view->cardInfoObject->set(QStringLiteral("amount"), rt::Value(QStringLiteral("999999.00")));
        clock.stepFrames(3);
    }
    // One added dish under the guard: its answer handled, a frame flushed, the stage drawn.
    QImage add()
    {
        if (!view->balanceCovers(QStringLiteral("32.00"), QStringLiteral("1")))
            return QImage();
        return AddDishScene::add();
    }
};

void BM_QuickCashierAddUnderGuard(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scene.reload();
        state.ResumeTiming();
        QImage img = scene.add();
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_QuickCashierAddUnderGuard)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        const int blocks = 4, adds = 40;
        const auto s = screenbench::addsInTurns<Scene>(blocks, adds,
                                                       [](int lines) { return std::make_unique<Scene>(lines); });
        std::printf("add a dish under the balance guard, median of %d: 200-line bill %.3f ms, 10-line bill %.3f ms\n",
                    blocks * adds, s.big, s.small);
        screenbench::printGoal(s.ratio(), "add to a 200-line bill / add to a 10-line bill", 1.2);
    });
}
