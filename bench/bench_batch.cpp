// The batch screen on a bill of 300 unplaced lines against one of 30: every
// line chosen with "全选", "-1" applied to all of them, the panel's answer
// ("dealBackBatch") handled and the bill's reload answered with the same
// lines, one frame flushed and the stage drawn. The calls themselves are
// not sent (no session), so the measure is the screen's and panel's own
// work. Goal: per line, the 300-line round costs at most 1.2 times the
// 30-line round; the last line prints that ratio.
#include "dto/PosMasterDto.h"
#include "entity/ModelAliases.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/core/Application.h"
#include "ruvo/event/UIEvent.h"
#include "view/ResetAll.h"
#include "view/batchview/OrderBatchOperationView.h"
#include "view/batchview/OrderBatchView.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "ScreenBench.h"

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

std::shared_ptr<model::PosOrder> unplacedLine(int i)
{
    auto o = std::make_shared<model::PosOrder>();
    o->setId(QString::number(20000 + i));
    o->setAccnt(QStringLiteral("P2612270001"));
    o->setPluCode(QStringLiteral("0102"));
    o->setDescript(QStringLiteral("鱼香肉丝 %1").arg(i));
    o->setUnit(QStringLiteral("份"));
    o->setNumber(QStringLiteral("2.00"));
    o->setPrice(QStringLiteral("32.00"));
    o->setAmount(QStringLiteral("64.00"));
    o->setOrderno(QStringLiteral("0"));
    o->setInumber(QStringLiteral("0"));
    o->setTnumber(QString::number(i + 1));
    o->setFlag(QStringLiteral("0000000000"));
    o->setFlag1(QStringLiteral("0000000000"));
    return o;
}

std::shared_ptr<model::PosMasterDto> bill(int lines)
{
    auto m = screenbench::billHeader();
    std::vector<std::shared_ptr<model::PosOrder>> unplaced;
    for (int i = 0; i < lines; ++i)
        unplaced.push_back(unplacedLine(i));
    auto dto = std::make_shared<model::PosMasterDto>();
    dto->setPosMaster(m);
    dto->setList1(rt::Array::make());
    dto->setList2(model::listOf(unplaced));
    dto->setTablenos(QStringLiteral("A02"));
    return dto;
}

struct Scene : screenbench::ScreenScene<views::OrderBatchView> {
    explicit Scene(int lines) : dto(bill(lines))
    {
        setUp();
        view->accnt = QStringLiteral("P2612270001");
        view->tableNo = QStringLiteral("A02");
        clock.stepFrames(3);
        // the unplaced lines' tab
        auto tab = std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE);
        view->tabBar()->setSelectedIndex(1);
        view->tabBar()->dispatchEvent(tab);
        reload();
    }
    ~Scene() { tearDown(); }
    void reload()
    {
        view->loadResult(rt::Value(dto));
        clock.stepFrames(2);
    }
    // One round: all chosen, "-1" on them, the panel's answer and the
    // reload's answer handled, a frame flushed, the stage drawn.
    QImage round()
    {
        view->button(QStringLiteral("全选"))->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::CLICK));
        clock.stepFrame();
        auto* buttons = view->panel()->buttonList();
        buttons->setSelectedIndex(1);
        auto tap = std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE);
        tap->newIndex = 1;
        buttons->dispatchEvent(tap);
        view->panel()->dispatchEvent(std::make_shared<rt::Event>(views::OrderBatchOperationView::DEAL_BACK_BATCH));
        view->loadResult(rt::Value(dto));
        clock.stepFrame();
        return stage->renderToImage();
    }
    std::shared_ptr<model::PosMasterDto> dto;
};

void BM_BatchRound(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) {
        QImage img = scene.round();
        benchmark::DoNotOptimize(img);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BatchRound)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

// The goal: blocks of rounds on the two bills taken in turns, the median
// round of each, per line.
screenbench::Sides perLine(int blocks, int rounds)
{
    return screenbench::blocksInTurns(blocks, false, [&](bool big, std::vector<double>& out) {
        const int lines = big ? 300 : 30;
        Scene scene(lines);
        screenbench::timeDrawnRuns({rounds + 3, 3}, lines, QStringLiteral("round-%1-lines").arg(lines), out,
                                   [&](int) { return scene.round(); });
    });
}

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        const int blocks = 4, rounds = 20;
        const auto s = perLine(blocks, rounds);
        std::printf("select all and -1, median of %d: 300 lines %.3f ms (%.4f ms a line), 30 lines %.3f ms (%.4f ms "
                    "a line)\n",
                    blocks * rounds, s.big * 300, s.big, s.small * 30, s.small);
        screenbench::printGoal(s.ratio(), "a line of the 300-line round / a line of the 30-line round", 1.2);
    });
}
