// The kitchen-ticket pop-up with a bill's tickets bound: a category chosen,
// which chooses every ticket of that category, and the frame drawn, with
// 2,000 tickets against 200. Goal, printed as a ratio on the last lines: a
// ticket of the 2,000 costs at most 1.2 times a ticket of the 200.
#include "ruvo/component/PageList.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/ToolkitState.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "view/historyview/KitchenMessageInfoView.h"
#include "ScreenBench.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Tickets are dealt out in turn, so 200 tickets give 25 to a category and 2,000 give 250.
constexpr int kCategories = 8;

struct Scene {
    explicit Scene(int tickets)
    {
        rt::Folders::setStorageDir(dir.path());
        ruvo::resetToolkitState();
        app = screenbench::openApplication(*stage);
        view = rt::make<views::KitchenMessageInfoView>();
        app->addChild(view);
        // The view must have its two lists by the end of these frames: they are used below without
        // a null check.
        clock.stepFrames(2);
        auto rows = rt::Array::make();
        for (int i = 0; i < tickets; ++i) {
            auto o = rt::Object::make();
            o->set(QStringLiteral("detailId"), rt::Value(QString::number(9000 + i)));
            o->set(QStringLiteral("tableno"), rt::Value(QStringLiteral("A05")));
            o->set(QStringLiteral("pluDescript"), rt::Value(QStringLiteral("宫保鸡丁 %1").arg(i)));
            // Alternates by ticket, but as kCategories is even, a category's tickets all share one
            // value: those of category 5 (tickets 5, 13, 21) are all "T".
            o->set(QStringLiteral("isPrint"), rt::Value(i % 2 ? QStringLiteral("T") : QStringLiteral("F")));
            o->set(QStringLiteral("time0"), rt::Value(QStringLiteral("2026-12-27 11:20:05")));
            o->set(QStringLiteral("printers"), rt::Value(QStringLiteral("P01")));
            // Must be formatted like the category's code below, two digits with a leading zero:
            // ticket 13 gives 13 % 8 = 5, so "05".
            o->set(QStringLiteral("sortCode"), rt::Value(QStringLiteral("%1").arg(i % kCategories, 2, 10, QLatin1Char('0'))));
            rows->push(rt::Value(o));
        }
        view->ticketList()->setDataProvider(rows);
        auto cats = rt::Array::make();
        for (int c = 0; c < kCategories; ++c) {
            auto o = rt::Object::make();
            o->set(QStringLiteral("code"), rt::Value(QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'))));
            o->set(QStringLiteral("sortDescript"), rt::Value(QStringLiteral("类别%1").arg(c)));
            cats->push(rt::Value(o));
        }
        view->categoryList()->setDataProvider(cats);
        clock.stepFrames(2);
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        view.reset();
        app.reset();
        ruvo::resetToolkitState();
    }
    // The next category chosen, as a tap on it does, and the frame drawn.
    void choose()
    {
        auto* list = view->categoryList();
        list->setSelectedIndices(std::make_shared<std::vector<int>>(std::vector<int>{next}));
        list->setSelectedIndex(next);
        next = (next + 1) % kCategories;
        ruvo::UIEvent change(ruvo::UIEvent::CHANGE);
        list->dispatchEvent(change);
        screenbench::drawFrame(clock, *stage);
    }
    // Declared first and so destroyed last: the temporary folder that serves as storage outlives
    // the stage, the application and the view.
    QTemporaryDir dir;
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::KitchenMessageInfoView> view;
    int next = 0;
};

void BM_ChooseCategory(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) scene.choose();
    // Counts tickets rather than choices, so the items per second of the 200 and 2,000 runs can be
    // compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChooseCategory)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarksInPlace(argc, argv, [] {
        // Both scenes live side by side so that they can be measured in turns, and are built only
        // when this callback runs. The times are per ticket, so a ratio of 1.2 still lets a choice
        // among 2,000 tickets take 12 times as long as one among 200.
        Scene b(2000), s(200);
        const auto sides = screenbench::perItemInTurns(15, 8, b, 2000, s, 200, [](Scene& scene) { scene.choose(); });
        std::printf("category chosen, per ticket: 2000 tickets %.4f us, 200 tickets %.4f us\n", sides.big, sides.small);
        screenbench::printGoal(sides.ratio(), "a ticket of 2000 / a ticket of 200", 1.2);
    });
}
