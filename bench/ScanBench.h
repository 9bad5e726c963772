#pragma once
// What the scan-payment records benchmarks share: the records and the page
// on a stage of its own, driven by a test clock.

#include "component/WidgetServices.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/core/Application.h"
#include "view/ResetAll.h"
#include "view/pmsview/SettingViewScan.h"
#include "ScreenBench.h"

#include <QUrl>
#include <memory>

namespace scanbench {

// `n` records of every channel, some refunded, some with failed statuses.
inline std::shared_ptr<rt::Array> records(int n)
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

// The records page of 884 x 729 at y 40 in an application on a 1024 x 769
// stage, the process reset as at a session's start and the pictures read
// from the program folder. A scene loads its records itself.
struct ScanScene {
    ScanScene()
    {
        screenbench::resetProcess(clock);
        widgets::WidgetServices::get().getFileUrl = [](const QString& name) {
            return QUrl::fromLocalFile(screenbench::folder() + QStringLiteral("/assets/") + name).toString();
        };
        app = screenbench::openApplication(*stage);
        page = rt::make<views::SettingViewScan>();
        page->setWidth(884);
        page->setHeight(729);
        page->setY(40);
        app->addChild(page);
    }
    ~ScanScene()
    {
        stage->removeChild(app.get());
        page.reset();
        app.reset();
        views::resetAll();
    }
    ScanScene(const ScanScene&) = delete;
    ScanScene& operator=(const ScanScene&) = delete;

    screenbench::SceneClock clock;
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::SettingViewScan> page;
};

} // namespace scanbench
