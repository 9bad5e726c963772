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

// The goal: blocks of adds to the two bills taken in turns, the median add
// of each; prints the ratio of the 200-line add to the 10-line add last.
template <class Scene> Sides addsInTurns(int blocks, int adds, const std::function<std::unique_ptr<Scene>(int)>& make)
{
    return blocksInTurns(blocks, false, [&](bool big, std::vector<double>& out) {
        const int lines = big ? 200 : 10;
        auto scene = make(lines);
        timeDrawnRuns({adds + 5, 5}, 1, QStringLiteral("add-%1-lines").arg(lines), out,
                      [&](int) { scene->reload(); }, [&](int) { return scene->add(); });
    });
}

template <class View> void reportAddRatio(const QString& tableNo, int blocks = 4, int adds = 40)
{
    const Sides s = addsInTurns<AddDishScene<View>>(
        blocks, adds, [&](int lines) { return std::make_unique<AddDishScene<View>>(lines, tableNo); });
    std::printf("add a dish, median of %d: 200-line bill %.3f ms, 10-line bill %.3f ms\n", blocks * adds, s.big,
                s.small);
    printGoal(s.ratio(), "add to a 200-line bill / add to a 10-line bill", 1.2);
}

} // namespace screenbench
