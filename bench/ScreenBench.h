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

#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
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

// A screen of 1024 x 729 under a 40-high strip in an application on a
// 1024 x 769 stage. setUp() puts it there, tearDown() takes it away.
template <class View> struct ScreenScene {
    void setUp()
    {
        views::resetAll();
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
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<View> view;
};

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Qt offscreen, the folders in a temporary one, the model's aliases, the
// registered benchmarks, then the goal's own report.
inline int runBenchmarks(int argc, char** argv, const std::function<void()>& goal)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    rt::Folders::setProgramDir(dir.path());
    rt::Folders::setStorageDir(dir.path());
    model::registerModelAliases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    goal();
    return 0;
}

} // namespace screenbench
