// The sold-out page's list work on a stage of its own, fed the menu answer
// and the limit rows as AMF3 bytes (no network). Two goals, each printed as
// a ratio on the last lines:
// - a load (both answers decoded, limits matched, the first page of 80 tiles
//   bound and drawn) of 5,000 items with 500 limits costs at most 1.2 times
//   per item what 500 items with 50 limits cost;
// - a search over 5,000 items costs at most 1.2 times per item what a search
//   over 500 costs.
#include "component/AppPageList.h"
#include "entity/ModelAliases.h"
#include "entity/PosPluAll.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/ToolkitState.h"
#include "runtime/amf/Amf3.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "view/settingview/SettingOneRenderer.h"
#include "view/settingview/SoldOutItems.h"
#include "ScreenBench.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

const char* const kNames[] = {"宫保鸡丁", "鱼香肉丝", "麻婆豆腐", "清蒸鲈鱼", "扬州炒饭",
                              "东坡肉", "水煮牛肉", "白灼菜心", "酸辣汤", "杨枝甘露"};
const char* const kHelp[] = {"GBJD", "YXRS", "MPDF", "QZLY", "YZCF", "DPR", "SZNR", "BZCX", "SLT", "YZGL"};

// The menu answer: a PosPluDto whose list1 holds `items` typed records.
QByteArray menuAnswer(int items)
{
    std::vector<rt::Value> list;
    for (int i = 0; i < items; ++i) {
        auto p = std::make_shared<model::PosPluAll>();
        p->setCode(QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')));
        p->setDescript(QStringLiteral("%1%2").arg(QString::fromUtf8(kNames[i % 10])).arg(i));
        p->setHelpcode(QStringLiteral("%1%2").arg(QString::fromLatin1(kHelp[i % 10])).arg(i % 1000));
        p->setUnit(QStringLiteral("份"));
        list.emplace_back(std::static_pointer_cast<rt::Object>(p));
    }
    auto dto = rt::Object::make(QStringLiteral("com.zarvelle.dto.PosPluDto"));
    dto->set(QStringLiteral("list1"), rt::Value::array(std::move(list)));
    return rt::amf3Encode(rt::Value(dto));
}

// The limit rows: one for every tenth item.
QByteArray limitAnswer(int items)
{
    std::vector<rt::Value> rows;
    for (int i = 0; i < items; i += 10)
        rows.push_back(rt::Value::array({rt::Value(QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'))),
                                         rt::Value(QString::number(i % 7))}));
    return rt::amf3Encode(rt::Value::array(std::move(rows)));
}

struct Scene {
    explicit Scene(int items) : items(items)
    {
        rt::Folders::setStorageDir(dir.path());
        ruvo::resetToolkitState();
        app = screenbench::openApplication(*stage);
        grid = rt::make<widgets::AppPageList>();
        grid->setItemRendererClass(ruvo::ComponentClass::of<views::SettingOneRenderer>());
        grid->setColumns(8);
        grid->setRows(10);
        grid->setGap(10);
        grid->setWidth(759);
        grid->setHeight(660);
        grid->setDataProvider(rt::Array::make());
        app->addChild(grid);
        menu = menuAnswer(items);
        limits = limitAnswer(items);
        clock.stepFrames(12);
        load();
        frame();
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        grid.reset();
        app.reset();
        ruvo::resetToolkitState();
    }
    void load()
    {
        full = rt::amf3Decode(menu).get(QStringLiteral("list1")).asArray();
        views::soldout::applyLimits(full, rt::amf3Decode(limits).asArray());
        keys = views::soldout::searchIndex(full);
        grid->setDataProvider(full);
    }
    void search(const QString& key)
    {
        auto shown = views::soldout::search(full, key, &keys);
        benchmark::DoNotOptimize(shown);
    }
    void frame() { screenbench::drawFrame(clock, *stage); }
    int items;
    QTemporaryDir dir;
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<widgets::AppPageList> grid;
    QByteArray menu, limits;
    std::shared_ptr<rt::Array> full;
    views::soldout::SearchIndex keys;
};

const char* const kKeys[] = {"g", "gb", "宫", "宫保", "p0", "p01", "yzgl1", "酸"};

void BM_Load(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) {
        scene.load();
        scene.frame();
    }
}
BENCHMARK(BM_Load)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_Search(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    int k = 0;
    for (auto _ : state)
        scene.search(QString::fromUtf8(kKeys[k++ % std::size(kKeys)]));
}
BENCHMARK(BM_Search)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarksInPlace(argc, argv, [] {
        const auto r = screenbench::loadAndSearch<Scene>(
            4, 5000, 500, {25, 5}, {45, 5},
            [](Scene& scene) {
                scene.load();
                scene.frame();
            },
            [](Scene& scene, int i) { scene.search(QString::fromUtf8(kKeys[i % std::size(kKeys)])); });
        std::printf("sold-out load per item, 5000 items / 500 items: %.3f (goal <= 1.2)\n", r.load.ratio());
        std::printf("sold-out search per item, 5000 items / 500 items: %.3f (goal <= 1.2)\n", r.search.ratio());
    });
}
