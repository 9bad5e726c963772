#pragma once
// The add-a-dish measurement the bill screens share: a bill of N sent lines
// loaded on a screen, one added dish's answer handled, a frame flushed and the
// stage drawn; blocks on the two bill sizes in turns give the goal's ratio.

#include "dto/PosMasterDto.h"
#include "entity/PosDetail.h"
#include "entity/PosOrder.h"
#include "runtime/value/Array.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "ScreenBench.h"

#include <QElapsedTimer>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace screenbench {

inline std::shared_ptr<model::PosDetail> sentLine(int i)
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

inline std::shared_ptr<model::PosMasterDto> bill(int lines)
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

inline rt::Value addedAnswer()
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

// A screen of `View` holding a bill of `lines` sent lines at table `tableNo`.
template <class View> struct AddDishScene : ScreenScene<View> {
    AddDishScene(int lines, const QString& tableNo) : dto(bill(lines)), answer(addedAnswer())
    {
        this->setUp();
        this->view->tableNo = tableNo;
        this->clock.stepFrames(3);
    }
    ~AddDishScene() { this->tearDown(); }
    // The bill as loaded, its last page shown.
    void reload()
    {
        this->view->loadResult(rt::Value(dto));
        this->clock.stepFrames(2);
    }
    // One added dish: its answer handled, a frame flushed, the stage drawn.
    QImage add()
    {
        this->view->savePosOrderResult(answer);
        this->clock.stepFrame();
        return this->stage->renderToImage();
    }
    std::shared_ptr<model::PosMasterDto> dto;
    rt::Value answer;
};

// The registered benchmark: one add per iteration, the reload untimed.
template <class View> void addToBill(benchmark::State& state, const QString& tableNo)
{
    AddDishScene<View> scene(int(state.range(0)), tableNo);
    for (auto _ : state) {
        state.PauseTiming();
        scene.reload();
        state.ResumeTiming();
        QImage img = scene.add();
        benchmark::DoNotOptimize(img);
    }
}

// The goal: blocks of adds to the two bills taken in turns (one scene at a
// time: the toolkit state is process-wide), the median add of each; prints
// the ratio of the 200-line add to the 10-line add last.
template <class View> void reportAddRatio(const QString& tableNo, int blocks = 4, int adds = 40)
{
    std::vector<double> bigMs, smallMs;
    QElapsedTimer t;
    bool saved = false;
    auto run = [&](int lines, std::vector<double>& out) {
        AddDishScene<View> scene(lines, tableNo);
        for (int i = 0; i < adds + 5; ++i) {
            scene.reload();
            t.start();
            QImage img = scene.add();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            benchmark::DoNotOptimize(img);
            if (i >= 5)
                out.push_back(ms);
            if (!saved && i == adds + 4)
                savePicture(QStringLiteral("add-%1-lines").arg(lines), img);
        }
    };
    for (int b = 0; b < blocks; ++b) {
        run(200, bigMs);
        run(10, smallMs);
        saved = true;
    }
    const double big = median(bigMs), small = median(smallMs);
    std::printf("add a dish, median of %d: 200-line bill %.3f ms, 10-line bill %.3f ms\n", blocks * adds, big, small);
    const double ratio = big / small;
    std::printf("goal ratio: %.2f (add to a 200-line bill / add to a 10-line bill; goal <= 1.2: %s)\n", ratio,
                ratio <= 1.2 ? "met" : "missed");
}

} // namespace screenbench
