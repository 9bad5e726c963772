// The scan-payment records page on a stage of its own, fed its records
// directly (no network). The goal, printed as a ratio on the last line: a
// search keystroke over 5,000 records (filter and the list bound) costs at
// most 2 times a bare loop matching bill number, amount and transaction
// number in lower case over the same records.
#include "component/AppPageList.h"
#include "component/WidgetServices.h"
#include "entity/ModelAliases.h"
#include "ruvo/core/Application.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "view/ResetAll.h"
#include "view/pmsview/ScanListRenderer.h"
#include "view/pmsview/SettingViewScan.h"
#include "ScreenBench.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Records of every channel, some refunded, some with failed statuses.
std::shared_ptr<rt::Array> records(int n)
{
    auto list = rt::Array::make();
    const char* channels[] = {"WEIXIN", "ALIPAY", "UNIONPAY"};
    for (int i = 0; i < n; ++i) {
        auto o = rt::Object::make(QStringLiteral("com.zarvelle.dto.POSInterfaceScanDto"));
        o->set(QStringLiteral("scan_channel"), rt::Value(QString::fromLatin1(channels[i % 3])));
        o->set(QStringLiteral("rsv_no"), rt::Value(QStringLiteral("P2612%1").arg(i, 6, 10, QLatin1Char('0'))));
        o->set(QStringLiteral("descript"), rt::Value(QStringLiteral("午市 A%1").arg(i % 40)));
        o->set(QStringLiteral("fee"), rt::Value(QStringLiteral("%1.%2").arg(10 + i % 300).arg(i % 100, 2, 10, QLatin1Char('0'))));
        o->set(QStringLiteral("trade_no"), rt::Value(QStringLiteral("WX42%1").arg(i * 7919, 10, 10, QLatin1Char('0'))));
        o->set(QStringLiteral("refund_id"), rt::Value(i % 17 == 0 ? QStringLiteral("RF%1").arg(i) : QString()));
        o->set(QStringLiteral("pay_status"), rt::Value(i % 5 ? QStringLiteral("SUCCESS") : QStringLiteral("NOTPAY")));
        o->set(QStringLiteral("account_status"), rt::Value(i % 7 ? QStringLiteral("SUCCESS") : QStringLiteral("FAIL")));
        o->set(QStringLiteral("empno"), rt::Value(QStringLiteral("ADMIN")));
        list->push(rt::Value(o));
    }
    return list;
}

struct Scene {
    Scene()
    {
        screenbench::folder() = dir.path();
        screenbench::resetProcess(clock);
        widgets::WidgetServices::get().getFileUrl = [](const QString& name) {
            return QUrl::fromLocalFile(QStringLiteral(POS_SOURCE_DIR "/assets/") + name).toString();
        };
        app = rt::make<ruvo::Application>();
        app->setWidth(1024);
        app->setHeight(769);
        stage->addChild(app);
        page = rt::make<views::SettingViewScan>();
        page->setWidth(884);
        page->setHeight(729);
        page->setY(40);
        app->addChild(page);
        clock.stepFrames(3);
        page->loaded(rt::Value(records(240)));
        clock.stepFrame();
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        page.reset();
        app.reset();
        views::resetAll();
    }
    QTemporaryDir dir;
    screenbench::SceneClock clock;
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::SettingViewScan> page;
};

QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

// The floor of a keystroke: the same three fields matched in lower case.
int bareMatch(const std::shared_ptr<rt::Array>& all, const QString& key)
{
    const QString k = key.toLower();
    int n = 0;
    for (const rt::Value& v : all->items())
        if (field(v, QStringLiteral("rsv_no")).toLower().contains(k) || field(v, QStringLiteral("fee")).toLower().contains(k) ||
            field(v, QStringLiteral("trade_no")).toLower().contains(k))
            ++n;
    return n;
}

const char* const kKeys[] = {"p2612", "12.", "wx42", "0001", "p26120049", "99"};

void BM_Search(benchmark::State& state)
{
    Scene scene;
    scene.page->loaded(rt::Value(records(5000)));
    int k = 0;
    for (auto _ : state)
        scene.page->doSearch(QString::fromLatin1(kKeys[k++ % std::size(kKeys)]));
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    model::registerModelAliases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    QElapsedTimer t;
    // keystrokes over 5,000 records against the bare loop, in turns
    std::vector<double> page, bare;
    {
        Scene scene;
        auto all = records(5000);
        scene.page->loaded(rt::Value(all));
        for (int i = 0; i < 130; ++i) {
            const QString key = QString::fromLatin1(kKeys[i % std::size(kKeys)]);
            t.start();
            scene.page->doSearch(key);
            const double a = t.nsecsElapsed() / 1e6;
            t.start();
            benchmark::DoNotOptimize(bareMatch(all, key));
            const double b = t.nsecsElapsed() / 1e6;
            if (i >= 10) {
                page.push_back(a);
                bare.push_back(b);
            }
        }
    }
    std::printf("search keystroke over 5,000 records, median: page %.3f ms, bare loop %.3f ms\n", median(page),
                median(bare));
    std::printf("search keystroke / bare loop: %.3f (goal <= 2)\n", median(page) / median(bare));
    return 0;
}
