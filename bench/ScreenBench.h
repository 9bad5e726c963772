#pragma once
// What the screen benchmarks share: a bill's header, a screen on a stage
// driven by a test clock, the median of a sample and the program's main.

#include "entity/ModelAliases.h"
#include "entity/PosMaster.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "ruvo/core/Application.h"
#include "view/ResetAll.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace screenbench {

// The header of the benchmarks' bill: P2612270001 at table A02, outlet 100, open.
inline std::shared_ptr<model::PosMaster> billHeader()
{
    auto m = std::make_shared<model::PosMaster>();
    m->setAccnt(QStringLiteral("P2612270001"));
    m->setTableno(QStringLiteral("A02"));
    m->setPccode(QStringLiteral("100"));
    m->setSta(QStringLiteral("I"));
    return m;
}

// The benchmark's program and storage folder (a temporary one, holding the
// bundled pictures under "assets" as an installed program does).
inline QString& folder()
{
    static QString dir;
    return dir;
}

// The test clock of a scene, entered anew by restart(): resetting the
// process-wide holders (views::resetAll) ends the test clock's time, after
// which frames and timers no longer run and nothing is laid out or drawn.
class SceneClock {
public:
    SceneClock() : clock_(std::make_unique<rt::TestClock>(0)) {}
    void restart()
    {
        clock_.reset();
        clock_ = std::make_unique<rt::TestClock>(0);
    }
    void stepFrame() { clock_->stepFrame(); }
    void stepFrames(int n) { clock_->stepFrames(n); }
    void advance(double ms) { clock_->advance(ms); }
    double now() const { return clock_->now(); }

private:
    std::unique_ptr<rt::TestClock> clock_;
};

// Every process-wide holder reset as at a session's start, then what the
// reset took away set again: the folders and the test clock. (The screens
// a screen opens beside it are not registered: they read the local cache.)
inline void resetProcess(SceneClock& clock)
{
    views::resetAll();
    rt::Folders::setProgramDir(folder());
    rt::Folders::setStorageDir(folder());
    clock.restart();
}

// A screen of 1024 x 729 under a 40-high strip in an application on a
// 1024 x 769 stage. setUp() puts it there, tearDown() takes it away.
template <class View> struct ScreenScene {
    void setUp()
    {
        resetProcess(clock);
        app = rt::make<ruvo::Application>();
        app->setWidth(1024);
        app->setHeight(769);
        stage->addChild(app);
        view = rt::make<View>();
        view->setWidth(1024);
        view->setHeight(729);
        view->setY(40);
        app->addChild(view);
        // the strip's outlet query is not this measurement's
        view->header()->setShowDetail(false);
    }
    void tearDown()
    {
        stage->removeChild(app.get());
        view.reset();
        app.reset();
        views::resetAll();
    }
    SceneClock clock;
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<View> view;
};

// Writes the scene's image as <program>-<name>.png into the folder
// POS_BENCH_PNG names (nothing when unset), so that what a benchmark draws
// can be looked at.
inline void savePicture(const QString& name, const QImage& img)
{
    const QString dir = qEnvironmentVariable("POS_BENCH_PNG");
    if (!dir.isEmpty())
        img.save(dir + QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1Char('-') + name +
                 QStringLiteral(".png"));
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The bundled pictures copied into the program folder's "assets".
inline void installPictures(const QString& program)
{
    const QDir src(QStringLiteral(POS_SOURCE_DIR "/assets"));
    QDir().mkpath(program + QStringLiteral("/assets"));
    for (const QString& f : src.entryList({QStringLiteral("*.png")}, QDir::Files))
        QFile::copy(src.filePath(f), program + QStringLiteral("/assets/") + f);
}

// An application of 1024 x 769 put on the stage; a scene adds its screen to it.
inline std::shared_ptr<ruvo::Application> openApplication(rt::Stage& stage)
{
    auto app = rt::make<ruvo::Application>();
    app->setWidth(1024);
    app->setHeight(769);
    stage.addChild(app);
    return app;
}

// One frame stepped on the clock and, where anything changed, the stage drawn.
template <class Clock> void drawFrame(Clock& clock, rt::Stage& stage)
{
    clock.stepFrame();
    if (stage.needsRedraw()) {
        QImage img = stage.renderToImage();
        benchmark::DoNotOptimize(img);
    }
}

// The microseconds an item of `items` costs, over `repeats` runs of work().
template <class Work> double perItemUs(int repeats, int items, Work&& work)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < repeats; ++i)
        work();
    return double(t.nsecsElapsed()) / 1e3 / repeats / items;
}

// `runs` runs of work(i), each timed; after the first `skip` (the warm-up),
// each run's milliseconds divided by `per` are kept in `out`.
template <class Work> void timeRuns(int runs, int skip, double per, std::vector<double>& out, Work&& work)
{
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        work(i);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (i >= skip)
            out.push_back(ms / per);
    }
}

// The medians of the two sides of a goal.
struct Sides {
    double big = 0;
    double small = 0;
    double ratio() const { return big / small; }
};

// One sample of each side a round, `rounds` rounds, each side first in every
// other round (so that neither always runs on the caches the other warmed).
inline Sides inTurns(int rounds, const std::function<double()>& big, const std::function<double()>& small)
{
    std::vector<double> b, s;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2) {
            b.push_back(big());
            s.push_back(small());
        } else {
            s.push_back(small());
            b.push_back(big());
        }
    }
    return {median(b), median(s)};
}

// inTurns() of two scenes of `bigItems` and `smallItems` items, a sample
// being the cost of an item over `repeats` runs of work(scene).
template <class Scene, class Work>
Sides perItemInTurns(int rounds, int repeats, Scene& big, int bigItems, Scene& small, int smallItems, Work work)
{
    return inTurns(
        rounds, [&] { return perItemUs(repeats, bigItems, [&] { work(big); }); },
        [&] { return perItemUs(repeats, smallItems, [&] { work(small); }); });
}

// A screen's load and search timed per item at two sizes: `blocks` blocks,
// each a scene of the big size then one of the small, one scene at a time
// (the toolkit state is process-wide). Each load and search of a scene is a
// run of timeRuns() with its own number of runs and warm-up.
struct Runs {
    int runs;
    int skip;
};
struct LoadAndSearch {
    Sides load;
    Sides search;
};
template <class Scene, class Load, class Search>
LoadAndSearch loadAndSearch(int blocks, int big, int small, Runs load, Runs search, Load&& loadOnce, Search&& searchOnce)
{
    std::vector<double> bigLoad, smallLoad, bigSearch, smallSearch;
    for (int block = 0; block < blocks; ++block)
        for (const int size : {big, small}) {
            Scene scene(size);
            timeRuns(load.runs, load.skip, size, size == big ? bigLoad : smallLoad, [&](int) { loadOnce(scene); });
            timeRuns(search.runs, search.skip, size, size == big ? bigSearch : smallSearch,
                   [&](int i) { searchOnce(scene, i); });
        }
    return {{median(bigLoad), median(smallLoad)}, {median(bigSearch), median(smallSearch)}};
}

// The last line of a goal measured as a ratio: "goal ratio: R (what; goal <= G: met|missed)".
inline void printGoal(double ratio, const char* what, double goal)
{
    std::printf("goal ratio: %.2f (%s; goal <= %g: %s)\n", ratio, what, goal, ratio <= goal ? "met" : "missed");
}

// The model's aliases, the registered benchmarks, then the goal's own report.
inline void measure(int& argc, char** argv, const std::function<void()>& goal)
{
    model::registerModelAliases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    goal();
}

// Qt offscreen, the folders in a temporary one, the model's aliases, the
// registered benchmarks, then the goal's own report.
inline int runBenchmarks(int argc, char** argv, const std::function<void()>& goal)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    folder() = dir.path();
    installPictures(dir.path());
    rt::Folders::setProgramDir(dir.path());
    rt::Folders::setStorageDir(dir.path());
    measure(argc, argv, goal);
    return 0;
}

// The same for a benchmark whose scenes keep their own folders (or need
// none): Qt offscreen, the model's aliases, the benchmarks, the goal.
inline int runBenchmarksInPlace(int argc, char** argv, const std::function<void()>& goal)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    measure(argc, argv, goal);
    return 0;
}

} // namespace screenbench
