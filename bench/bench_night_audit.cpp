// The night-audit page's list work on a stage of its own, fed the answers
// of its two loads as AMF3 bytes (no network). Two goals, each printed as a
// ratio on the last lines:
// - a load (both answers decoded, the rows bound, both lists drawn) with
//   10,000 records not yet uploaded costs at most 1.2 times per record what
//   1,000 records cost;
// - a search over 10,000 records costs at most 1.2 times per record what a
//   search over 1,000 costs.
#include "entity/ModelAliases.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/ToolkitState.h"
#include "runtime/amf/Amf3.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "view/settingview/SettingViewSyncCheck.h"
#include "ScreenBench.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

const char* const kEntities[] = {"PosMaster", "PosDetail", "PosAccount", "PosRes"};
const char* const kPlaces[] = {"大厅", "包间", "宴会厅", "Garden", "Terrace"};

// The records answer: `records` anonymous objects as the server sends them.
QByteArray syncAnswer(int records)
{
    std::vector<rt::Value> list;
    list.reserve(std::size_t(records));
    for (int i = 0; i < records; ++i) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("entityName"), rt::Value(QString::fromLatin1(kEntities[i % 4])));
        o->set(QStringLiteral("accnt"), rt::Value(QStringLiteral("P2612%1").arg(i, 6, 10, QLatin1Char('0'))));
        o->set(QStringLiteral("resAccnt"), rt::Value(i % 3 ? QString() : QStringLiteral("R2612%1").arg(i, 6, 10, QLatin1Char('0'))));
        o->set(QStringLiteral("type"), rt::Value(QStringLiteral("O")));
        o->set(QStringLiteral("isSync"), rt::Value(QStringLiteral("F")));
        o->set(QStringLiteral("isHalt"), rt::Value(QStringLiteral("F")));
        o->set(QStringLiteral("code"), rt::Value(QStringLiteral("T%1").arg(i % 500, 3, 10, QLatin1Char('0'))));
        o->set(QStringLiteral("descript"), rt::Value(QStringLiteral("%1%2号").arg(QString::fromUtf8(kPlaces[i % 5])).arg(i % 500)));
        list.emplace_back(o);
    }
    return rt::amf3Encode(rt::Value::array(std::move(list)));
}

// The check list: ten rows, as the test server computes them.
QByteArray checkAnswer()
{
    std::vector<rt::Value> list;
    for (int i = 1; i <= 10; ++i) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("execOrder"), rt::Value(QString::number(i)));
        o->set(QStringLiteral("execDescript"), rt::Value(QStringLiteral("检查项%1").arg(i)));
        o->set(QStringLiteral("execValue"), rt::Value(QString::number(i * 7)));
        list.emplace_back(o);
    }
    return rt::amf3Encode(rt::Value::array(std::move(list)));
}

struct Scene {
    explicit Scene(int records) : records(records)
    {
        rt::Folders::setStorageDir(dir.path());
        ruvo::resetToolkitState();
        app = screenbench::openApplication(*stage);
        page = rt::make<views::SettingViewSyncCheck>();
        page->setWidth(884);
        page->setHeight(680);
        page->setX(140);
        page->setY(80);
        app->addChild(page);
        sync = syncAnswer(records);
        check = checkAnswer();
        clock.stepFrames(12);
        load();
        frame();
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        page.reset();
        app.reset();
        ruvo::resetToolkitState();
    }
    void load()
    {
        page->takeSyncRows(rt::amf3Decode(sync));
        page->takeCheckRows(rt::amf3Decode(check));
    }
    void search(const QString& key)
    {
        page->doSearch(key);
        benchmark::DoNotOptimize(page->syncList());
    }
    void frame() { screenbench::drawFrame(clock, *stage); }
    int records;
    QTemporaryDir dir;
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::SettingViewSyncCheck> page;
    QByteArray sync, check;
};

const char* const kKeys[] = {"t1", "t01", "大厅", "garden", "号", "T4", "宴会厅3", "zz"};

void BM_Load(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) {
        scene.load();
        scene.frame();
    }
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Search(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    int k = 0;
    for (auto _ : state)
        scene.search(QString::fromUtf8(kKeys[k++ % std::size(kKeys)]));
}
BENCHMARK(BM_Search)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarksInPlace(argc, argv, [] {
        const auto r = screenbench::loadAndSearch<Scene>(
            4, 10000, 1000, {15, 3}, {35, 3},
            [](Scene& scene) {
                scene.load();
                scene.frame();
            },
            [](Scene& scene, int i) {
                scene.search(QString::fromUtf8(kKeys[i % std::size(kKeys)]));
                scene.frame();
            });
        std::printf("night-audit load per record, 10000 records / 1000 records: %.3f (goal <= 1.2)\n", r.load.ratio());
        std::printf("night-audit search per record, 10000 records / 1000 records: %.3f (goal <= 1.2)\n",
                    r.search.ratio());
    });
}
