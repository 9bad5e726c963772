// The property-management query page on a stage of its own, fed a folio
// search's answer as AMF3 bytes (no network): the answer decoded, its rows
// bound to the folio list and the first page drawn, with 2,000 folios
// against 200. Goal, printed as a ratio on the last line: a folio of the
// 2,000-folio answer costs at most 1.2 times a folio of the 200-folio one.
#include "component/AppPageList.h"
#include "component/WidgetServices.h"
#include "entity/ModelAliases.h"
#include "runtime/amf/Amf3.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/core/Application.h"
#include "view/ResetAll.h"
#include "view/pmsview/SettingViewPmsInforQuery.h"
#include "ScreenBench.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The answer of getFoFkList: `n` folio records with the fields the server sends.
QByteArray answer(int n)
{
    std::vector<rt::Value> rows;
    for (int i = 0; i < n; ++i) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("accnt"), rt::Value(QStringLiteral("F%1").arg(i, 6, 10, QLatin1Char('0'))));
        o->set(QStringLiteral("rmno"), rt::Value(QString::number(1000 + i)));
        o->set(QStringLiteral("name"), rt::Value(QStringLiteral("宾客 %1").arg(i)));
        o->set(QStringLiteral("amount"), rt::Value(QStringLiteral("%1.00").arg(i % 900)));
        o->set(QStringLiteral("credit"), rt::Value(QStringLiteral("500.00")));
        o->set(QStringLiteral("sta"), rt::Value(QStringLiteral("I")));
        o->set(QStringLiteral("postingFlag"), rt::Value(QStringLiteral("T")));
        o->set(QStringLiteral("arr"), rt::Value(QStringLiteral("2026-12-20 14:00:00")));
        o->set(QStringLiteral("dep"), rt::Value(QStringLiteral("2027-01-03 12:00:00")));
        o->set(QStringLiteral("remark"), rt::Value(i % 3 ? QString() : QStringLiteral("长住客人")));
        o->set(QStringLiteral("coMsg"), rt::Value(QString()));
        rows.push_back(rt::Value(o));
    }
    return rt::amf3Encode(rt::Value::array(std::move(rows)));
}

struct Scene {
    explicit Scene(int folios)
    {
        rt::Folders::setProgramDir(dir.path());
        rt::Folders::setStorageDir(dir.path());
        views::resetAll();
        widgets::WidgetServices::get().getFileUrl = [](const QString& name) {
            return QUrl::fromLocalFile(QStringLiteral(POS_SOURCE_DIR "/assets/") + name).toString();
        };
        app = rt::make<ruvo::Application>();
        app->setWidth(1024);
        app->setHeight(769);
        stage->addChild(app);
        page = rt::make<views::SettingViewPmsInforQuery>();
        page->setWidth(884);
        page->setHeight(729);
        page->setX(140);
        page->setY(40);
        app->addChild(page);
        bytes = answer(folios);
        clock.stepFrames(3);
        load();
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        page.reset();
        app.reset();
        views::resetAll();
    }
    // The answer decoded, bound and its first page drawn.
    void load()
    {
        page->searchAnswered(rt::amf3Decode(bytes));
        clock.stepFrame();
        if (stage->needsRedraw()) {
            QImage img = stage->renderToImage();
            benchmark::DoNotOptimize(img);
        }
    }
    QTemporaryDir dir;
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::SettingViewPmsInforQuery> page;
    QByteArray bytes;
};

void BM_FolioAnswer(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state)
        scene.load();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FolioAnswer)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarksInPlace(argc, argv, [] {
        Scene b(2000), s(200);
        const auto sides = screenbench::perItemInTurns(15, 5, b, 2000, s, 200, [](Scene& scene) { scene.load(); });
        std::printf("folio answer per folio: 2,000 folios %.3f us, 200 folios %.3f us\n", sides.big, sides.small);
        screenbench::printGoal(sides.ratio(), "a folio of 2,000 / a folio of 200", 1.2);
    });
}
