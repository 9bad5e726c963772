// One flush of 10,000 components, each invalidated in all three phases,
// beside the same work without the toolkit's bookkeeping: the same number of
// std::function calls through a std::deque, and the components' phase methods
// called directly.
#include "ruvo/core/Application.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"

#include <benchmark/benchmark.h>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Sets both the size of the scene and the item counts: an iteration of any of the three benchmarks
// counts as 10,000 x 3 = 30,000 items, so their items per second compare directly.
constexpr int kComponents = 10000;

// The phases add 1, 2 and 3, so one complete pass raises work by 6. The overrides do not call the
// base class, which keeps its own phase work out of the timings.
class Cell : public ruvo::UIComponent {
public:
    long work = 0;
    void runPhases()
    {
        commitProperties();
        measure();
        updateDisplayList();
    }

protected:
    void commitProperties() override { ++work; }
    void measure() override { work += 2; }
    void updateDisplayList() override { work += 3; }
};

struct Scene {
    rt::TestClock clock;
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> root;
    std::vector<std::shared_ptr<Cell>> cells;

    Scene()
    {
        root = rt::make<ruvo::Application>();
        root->setWidth(1024);
        root->setHeight(769);
        stage->addChild(root);
        for (int i = 0; i < kComponents; ++i) {
            auto c = rt::make<Cell>();
            root->addChild(c);
            cells.push_back(c);
        }
        // Steps a frame before the timed loops start, so that what adding the components queued is
        // not charged to the first iteration.
        clock.stepFrame();
    }
    ~Scene()
    {
        // root is still needed here to name the child, so it is released only afterwards. The
        // cells vector holds its references until the members are destroyed, after this body.
        stage->removeChild(root.get());
        root.reset();
        ruvo::Application::reset();
    }
};

void BM_FlushThreePhases(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        for (auto& c : scene.cells) {
            c->invalidateProperties();
            c->invalidateSize();
            c->invalidateDisplayList();
        }
        scene.clock.stepFrame();
    }
    benchmark::DoNotOptimize(scene.cells.front()->work);
    state.SetItemsProcessed(state.iterations() * kComponents * 3);
}
BENCHMARK(BM_FlushThreePhases)->Unit(benchmark::kMillisecond);

void BM_BaselineDequeOfFunctions(benchmark::State& state)
{
    Scene scene;
    // Declared after scene and so destroyed before it; the raw Cell pointers in the queued lambdas
    // stay valid because scene.cells owns the cells throughout.
    std::deque<std::function<void()>> queue;
    for (auto _ : state) {
        for (auto& c : scene.cells) {
            Cell* p = c.get();
            queue.emplace_back([p] { p->work += 1; });
            queue.emplace_back([p] { p->work += 2; });
            queue.emplace_back([p] { p->work += 3; });
        }
        while (!queue.empty()) {
            // The callable is moved out first because pop_front destroys the front element. The
            // loop drains all 30,000 entries, so the next iteration starts with an empty queue.
            std::function<void()> f = std::move(queue.front());
            queue.pop_front();
            f();
        }
    }
    benchmark::DoNotOptimize(scene.cells.front()->work);
    state.SetItemsProcessed(state.iterations() * kComponents * 3);
}
BENCHMARK(BM_BaselineDequeOfFunctions)->Unit(benchmark::kMillisecond);

void BM_BaselineDirectVirtualCalls(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        for (auto& c : scene.cells)
            c->runPhases();
        // Makes the compiler treat the writes to work as observed, so it cannot merge the
        // additions of several passes into one.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scene.cells.front()->work);
    state.SetItemsProcessed(state.iterations() * kComponents * 3);
}
BENCHMARK(BM_BaselineDirectVirtualCalls)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
