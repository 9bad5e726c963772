// The split of a bill's lines as the split-bill screen does it: an even split
// into 10 bills of a 300-line bill against a 30-line bill (per line), and one
// line moved out of a 300-line source against a 30-line source (per move):
// on the screen, the source line chosen, target 1 tapped and the frame laid
// out and drawn, as the operator sees a move. The columns' own share of a
// move (no screen) is printed before it.
// Goals: each ratio at most 1.2; the last lines print them.
#include "dto/PosMasterDto.h"
#include "entity/PosDetail.h"
#include "entity/PosMaster.h"
#include "ruvo/component/PageList.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/ToolkitState.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "view/historyview/SplitBillColumns.h"
#include "view/historyview/SplitBillView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A bill of `lines` lines; `singles`: every line of quantity 1 (a tap moves
// it whole), else every third.
std::shared_ptr<model::PosMasterDto> bill(int lines, bool singles = false)
{
    auto dto = std::make_shared<model::PosMasterDto>();
    auto h = std::make_shared<model::PosMaster>();
    h->setAccnt(QStringLiteral("P2612270001"));
    h->setTableno(QStringLiteral("A02"));
    h->setGsts(QStringLiteral("8"));
    dto->setPosMaster(h);
    auto list = rt::Array::make();
    for (int i = 0; i < lines; ++i) {
        auto d = std::make_shared<model::PosDetail>();
        d->setId(QString::number(10000 + i));
        d->setDescript(QStringLiteral("鱼香肉丝 %1").arg(i));
        const bool single = singles || i % 3 == 0;
        d->setNumber(single ? QStringLiteral("1") : QStringLiteral("3"));
        d->setPrice(QStringLiteral("32.50"));
        d->setAmount(single ? QStringLiteral("32.50") : QStringLiteral("97.50"));
        d->setFlag1(i % 5 == 0 ? QStringLiteral("1000010000") : QStringLiteral("0000000000"));
        d->setAmount5(QStringLiteral("0.10"));
        d->setSrv0(QStringLiteral("0.10"));
        d->setInumber(QStringLiteral("0"));
        list->push(rt::Value(d));
    }
    dto->setList1(list);
    return dto;
}

double evenSplitMs(int lines)
{
    const auto dto = bill(lines);
    views::SplitBillColumns c;
    c.load(dto, QStringLiteral("A02"));
    QElapsedTimer t;
    t.start();
    c.splitEvenly(10);
    benchmark::DoNotOptimize(c.billsToSave());
    return double(t.nsecsElapsed()) / 1e6;
}

// One line of quantity 1 moved whole into target 1, from the middle of the source.
double moveMs(int lines, int moves)
{
    const auto dto = bill(lines, true);
    views::SplitBillColumns c;
    c.load(dto, QStringLiteral("A02"));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < moves; ++i) {
        const int at = int(c.lines(views::SplitBillColumns::kSource)->length() / 2);
        if (c.tapTarget(views::SplitBillColumns::kTarget1, at) != views::SplitBillColumns::Tap::Moved)
            std::abort();
    }
    return double(t.nsecsElapsed()) / 1e6 / moves;
}

// The split screen on a stage with a bill of `lines` lines loaded.
struct Scene {
    explicit Scene(int lines) : dto(bill(lines, true))
    {
        rt::Folders::setStorageDir(dir.path());
        ruvo::resetToolkitState();
        app = rt::make<ruvo::Application>();
        app->setWidth(1024);
        app->setHeight(769);
        stage->addChild(app);
        view = rt::make<views::SplitBillView>();
        view->accnt = QStringLiteral("P2612270001");
        view->tableNo = QStringLiteral("A02");
        view->setWidth(1024);
        view->setHeight(729);
        view->setY(40);
        app->addChild(view);
        clock.stepFrames(2);
        load();
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        view.reset();
        app.reset();
        ruvo::resetToolkitState();
    }
    void load()
    {
        view->loaded(rt::Value(dto));
        frame();
    }
    // The next frame laid out, then drawn; `laidOutNs` adds the first share.
    void frame(qint64* laidOutNs = nullptr)
    {
        QElapsedTimer t;
        t.start();
        clock.stepFrame();
        if (laidOutNs)
            *laidOutNs += t.nsecsElapsed();
        if (stage->needsRedraw()) {
            QImage img = stage->renderToImage();
            benchmark::DoNotOptimize(img);
        }
    }
    // One line of quantity 1 chosen in the middle of the source (its page
    // shown), target 1 tapped and the frame drawn.
    void move(qint64* laidOutNs = nullptr)
    {
        QElapsedTimer t;
        t.start();
        auto* source = view->list(views::SplitBillColumns::kSource);
        const auto before = view->columns().lines(views::SplitBillColumns::kSource)->length();
        const int at = int(before / 2);
        source->setCurrentPage(at / views::SplitBillView::kRows + 1);
        source->setSelectedIndex(at);
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        view->list(views::SplitBillColumns::kTarget1)->dispatchEvent(click);
        if (laidOutNs)
            *laidOutNs += t.nsecsElapsed();
        frame(laidOutNs);
        if (view->columns().lines(views::SplitBillColumns::kSource)->length() != before - 1)
            std::abort();
    }
    void savePicture(const QString& name) const
    {
        const QString dir = qEnvironmentVariable("POS_BENCH_PNG");
        if (!dir.isEmpty())
            stage->renderToImage().save(dir + QStringLiteral("/bench_split-") + name + QStringLiteral(".png"));
    }
    QTemporaryDir dir;
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::SplitBillView> view;
    std::shared_ptr<model::PosMasterDto> dto;
};

// Five moves after a load, per move (the load is not measured); `laidOutUs`:
// the share of a move before the drawing.
double screenMoveUs(Scene& scene, double* laidOutUs = nullptr)
{
    scene.load();
    qint64 laidOut = 0;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 5; ++i) scene.move(&laidOut);
    if (laidOutUs)
        *laidOutUs = double(laidOut) / 1e3 / 5;
    return double(t.nsecsElapsed()) / 1e3 / 5;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_EvenSplit(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(evenSplitMs(int(state.range(0))));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EvenSplit)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_MoveOne(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(moveMs(int(state.range(0)), 5));
}
BENCHMARK(BM_MoveOne)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ScreenMove(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(screenMoveUs(scene));
}
BENCHMARK(BM_ScreenMove)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::vector<double> big, small, moveBig, moveSmall, screenBig, screenSmall, layoutBig, layoutSmall;
    for (int round = 0; round < 15; ++round) {
        big.push_back(evenSplitMs(300));
        small.push_back(evenSplitMs(30));
        moveBig.push_back(moveMs(300, 5));
        moveSmall.push_back(moveMs(30, 5));
    }
    {
        Scene b(300), s(30);
        // each side first in every other round
        for (int round = 0; round < 15; ++round) {
            double lb = 0, ls = 0;
            if (round % 2) {
                screenBig.push_back(screenMoveUs(b, &lb));
                screenSmall.push_back(screenMoveUs(s, &ls));
            } else {
                screenSmall.push_back(screenMoveUs(s, &ls));
                screenBig.push_back(screenMoveUs(b, &lb));
            }
            layoutBig.push_back(lb);
            layoutSmall.push_back(ls);
        }
        b.savePicture(QStringLiteral("300"));
        s.savePicture(QStringLiteral("30"));
    }
    const double split = (median(big) / 300) / (median(small) / 30);
    const double columns = median(moveBig) / median(moveSmall);
    const double move = median(screenBig) / median(screenSmall);
    std::printf("even split into 10: 300 lines %.3f ms, 30 lines %.3f ms\n", median(big), median(small));
    std::printf("one line moved, the columns alone: from 300 lines %.4f ms, from 30 lines %.4f ms (%.2f)\n",
                median(moveBig), median(moveSmall), columns);
    std::printf("one line moved on the screen, laid out before drawing: from 300 lines %.1f us, from 30 lines %.1f us (%.2f)\n",
                median(layoutBig), median(layoutSmall), median(layoutBig) / median(layoutSmall));
    std::printf("one line moved on the screen, drawn: from 300 lines %.1f us, from 30 lines %.1f us\n",
                median(screenBig), median(screenSmall));
    std::printf("goal ratio, move: %.2f (one move out of 300 lines / out of 30; goal <= 1.2: %s)\n", move,
                move <= 1.2 ? "met" : "missed");
    std::printf("goal ratio, even split: %.2f (a line of the 300-line split / a line of the 30-line split; goal <= 1.2: %s)\n",
                split, split <= 1.2 ? "met" : "missed");
    return 0;
}
