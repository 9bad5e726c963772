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

std::shared_ptr<model::PosDetail> sentLine(int i)
{
    auto d = std::make_shared<model::PosDetail>();
    d->setId(QString::number(1000 + i));
    d->setAccnt(QStringLiteral("P2612270001"));
    d->setCode(QStringLiteral("0101"));
    d->setDescript(QStringLiteral("宫保鸡丁 %1").arg(i));
    d->setUnit(QStringLiteral("份"));
    d->setNumber(QStringLiteral("1.00"));
    d->setPrice(QStringLiteral("38.00"));
    d->setAmount(QStringLiteral("38.00"));
    d->setSrv(QStringLiteral("3.80"));
    d->setDsc(QStringLiteral("0.00"));
    d->setOrderno(QStringLiteral("1"));
    d->setInumber(QStringLiteral("0"));
    d->setTnumber(QString::number(i + 1));
    d->setFlag(QStringLiteral("0000000000"));
    d->setFlag1(QStringLiteral("0000000000"));
    return d;
}

std::shared_ptr<model::PosMasterDto> bill(int lines)
{
    auto m = screenbench::billHeader();
    m->setGsts(QStringLiteral("4"));
    std::vector<std::shared_ptr<model::PosDetail>> sent;
    for (int i = 0; i < lines; ++i)
        sent.push_back(sentLine(i));
    auto dto = std::make_shared<model::PosMasterDto>();
    dto->setPosMaster(m);
    dto->setList1(model::listOf(sent));
    dto->setList2(rt::Array::make());
    dto->setTablenos(QStringLiteral("A02"));
    return dto;
}

rt::Value addedAnswer()
{
    auto o = std::make_shared<model::PosOrder>();
    o->setId(QStringLiteral("99999"));
    o->setAccnt(QStringLiteral("P2612270001"));
    o->setPluCode(QStringLiteral("0102"));
    o->setDescript(QStringLiteral("鱼香肉丝"));
    o->setUnit(QStringLiteral("份"));
    o->setNumber(QStringLiteral("1.00"));
    o->setPrice(QStringLiteral("32.00"));
    o->setAmount(QStringLiteral("32.00"));
    o->setOrderno(QStringLiteral("0"));
    o->setFlag(QStringLiteral("0000000000"));
    o->setFlag1(QStringLiteral("0000000000"));
    return rt::Value::array({rt::Value(o)});
}

struct Scene : screenbench::ScreenScene<views::FastFoodViewAuto> {
    explicit Scene(int lines) : dto(bill(lines)), answer(addedAnswer())
    {
        setUp();
        view->tableNo = QStringLiteral("0001");
        // a bound card whose balance covers every dish
        view->cardNoNow = QStringLiteral("VC2301");
        view->cardInfoObject = rt::Object::make();
        view->cardInfoObject->set(QStringLiteral("cardNo"), rt::Value(QStringLiteral("VC2301")));
        view->cardInfoObject->set(QStringLiteral("amount"), rt::Value(QStringLiteral("999999.00")));
        clock.stepFrames(3);
    }
    ~Scene() { tearDown(); }
    // The bill as loaded, its last page shown.
    void reload()
    {
        view->loadResult(rt::Value(dto));
        clock.stepFrames(2);
    }
    // One added dish: its answer handled, a frame flushed, the stage drawn.
    QImage add()
    {
        if (!view->balanceCovers(QStringLiteral("32.00"), QStringLiteral("1")))
            return QImage();
        view->savePosOrderResult(answer);
        clock.stepFrame();
        return stage->renderToImage();
    }
    std::shared_ptr<model::PosMasterDto> dto;
    rt::Value answer;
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

// The goal: blocks of adds to the two bills taken in turns (one scene at a
// time: the toolkit state is process-wide), the median add of each.
double linesRatio(int blocks, int adds)
{
    std::vector<double> bigMs, smallMs;
    QElapsedTimer t;
    auto run = [&](int lines, std::vector<double>& out) {
        Scene scene(lines);
        for (int i = 0; i < adds + 5; ++i) {
            scene.reload();
            t.start();
            QImage img = scene.add();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            benchmark::DoNotOptimize(img);
            if (i >= 5)
                out.push_back(ms);
            if (i == adds + 4)
                screenbench::savePicture(QStringLiteral("add-%1-lines").arg(lines), img);
        }
    };
    for (int b = 0; b < blocks; ++b) {
        run(200, bigMs);
        run(10, smallMs);
    }
    const double big = screenbench::median(bigMs), small = screenbench::median(smallMs);
    std::printf("add a dish under the balance guard, median of %d: 200-line bill %.3f ms, 10-line bill %.3f ms\n", blocks * adds, big, small);
    return big / small;
}

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        const double ratio = linesRatio(4, 40);
        std::printf("goal ratio: %.2f (add to a 200-line bill / add to a 10-line bill; goal <= 1.2: %s)\n", ratio,
                    ratio <= 1.2 ? "met" : "missed");
    });
}
