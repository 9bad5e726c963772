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

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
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

// A number of runs, the first `skip` of them a warm-up.
struct Runs {
    int runs;
    int skip;
};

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

// Runs of a scene that each end in a drawn image: `runs.runs` runs, before(i)
// untimed then work(i) timed; after the first `runs.skip` (the warm-up), each
// run's milliseconds divided by `per` are kept in `out`. The last run's
// image is saved as `picture` (savePicture()).
template <class Before, class Work>
void timeDrawnRuns(Runs runs, double per, const QString& picture, std::vector<double>& out, Before&& before,
                   Work&& work)
{
    QElapsedTimer t;
    for (int i = 0; i < runs.runs; ++i) {
        before(i);
        t.start();
        QImage img = work(i);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(img);
        if (i >= runs.skip)
            out.push_back(ms / per);
        if (i == runs.runs - 1)
            savePicture(picture, img);
    }
}
template <class Work>
void timeDrawnRuns(Runs runs, double per, const QString& picture, std::vector<double>& out, Work&& work)
{
    timeDrawnRuns(runs, per, picture, out, [](int) {}, std::forward<Work>(work));
}

// The two sides of a goal in `blocks` blocks, one scene at a time (the
// toolkit state is process-wide): side(big, out) in each block for the big
// side and for the small one, the big side first, or first in every other
// block when `alternate`. The medians of what the sides kept.
inline Sides blocksInTurns(int blocks, bool alternate, const std::function<void(bool, std::vector<double>&)>& side)
{
    std::vector<double> b, s;
    for (int block = 0; block < blocks; ++block) {
        if (alternate && block % 2) {
            side(false, s);
            side(true, b);
        } else {
            side(true, b);
            side(false, s);
        }
    }
    return {median(b), median(s)};
}

// A screen's load and search timed per item at two sizes: `blocks` blocks,
// each a scene of the big size then one of the small, one scene at a time
// (the toolkit state is process-wide). Each load and search of a scene is a
// run of timeRuns() with its own number of runs and warm-up.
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

// Runs the event loop without sleeping until done() holds (false after 30 s
// of wall time) for a program driven on the test clock: the clock moves
// (step()) only while idle() holds (no call under way) and the loop found
// nothing to do. done() is asked just before the clock would move: what it
// reads changes only through events, timers and frames, so the stage is not
// walked each time the loop waits for an answer.
inline bool spinUntil(const std::function<bool()>& done, const std::function<bool()>& idle,
                      const std::function<void()>& step)
{
    QElapsedTimer guard;
    guard.start();
    auto* dispatcher = QAbstractEventDispatcher::instance();
    int quiet = 0;
    while (true) {
        if (guard.elapsed() > 30000)
            return false;
        QCoreApplication::sendPostedEvents();
        if (dispatcher->processEvents(QEventLoop::AllEvents)) {
            quiet = 0;
            continue;
        }
        if (++quiet < 3 || !idle())
            continue;
        quiet = 0;
        if (done())
            return true;
        step();
    }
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
