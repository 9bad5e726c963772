#pragma once
// What the reservation benchmarks share: the day's reservations as the
// server answers the list query (typed `PosRes` rows), and the timing of two
// sides taken in turns, the median of each.

#include "entity/PosRes.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"
#include "ruvo/core/Application.h"
#include "view/ResetAll.h"
#include "view/tableselectview/pages/TableSelectViewReserveView.h"
#include "runtime/amf/Amf3.h"
#include "runtime/core/Make.h"
#include "runtime/value/Value.h"
#include "ScreenBench.h"

#include <QDateTime>
#include <QTimeZone>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace reservationbench {

// `n` reservations of the business date: outlets 100 and 200, shifts 1–3,
// states R, G and I, one in seven without a table, deposit numbers in `email`.
inline std::vector<rt::Value> reservations(int n)
{
    std::vector<rt::Value> rows;
    rows.reserve(std::size_t(n));
    const QDateTime day(QDate(2026, 12, 27), QTime(0, 0), QTimeZone(8 * 3600));
    for (int i = 0; i < n; ++i) {
        auto r = std::make_shared<model::PosRes>();
        r->setId(QString::number(90000 + i));
        r->setAccnt(QStringLiteral("R2612%1").arg(270000 + i, 6, 10, QLatin1Char('0')));
        r->setResName(QStringLiteral("宾客%1").arg(i));
        r->setPhone(QStringLiteral("139%1").arg(i, 8, 10, QLatin1Char('0')));
        r->setPccode(i % 2 ? QStringLiteral("100-中餐厅") : QStringLiteral("200-大堂吧"));
        r->setShift(QStringLiteral("%1-班次").arg(1 + i % 3));
        r->setSta(i % 3 == 0 ? QStringLiteral("I") : i % 3 == 1 ? QStringLiteral("G") : QStringLiteral("R"));
        r->setGsts(QString::number(2 + i % 10));
        r->setTableno(i % 7 == 0 ? QString() : QStringLiteral("T%1").arg(i % 400, 3, 10, QLatin1Char('0')));
        r->setBizDate(day);
        r->setInfo(i % 5 ? QStringLiteral("靠窗") : QStringLiteral("生日宴 蛋糕"));
        r->setEmail(i % 4 ? QString() : QStringLiteral("DJ%1").arg(260000 + i));
        rows.push_back(rt::Value(std::static_pointer_cast<rt::Object>(r)));
    }
    return rows;
}

inline QByteArray answerBytes(int n) { return rt::amf3Encode(rt::Value::array(reservations(n))); }

// Runs `sample(rows, out)` for the big and the small side in turns, `blocks`
// times each, and prints and returns the medians.
inline std::pair<double, double> inTurns(int blocks, int big, int small,
                                         const std::function<void(int, std::vector<double>&)>& sample)
{
    std::vector<double> bigMs, smallMs;
    for (int b = 0; b < blocks; ++b) {
        if (b % 2) {
            sample(small, smallMs);
            sample(big, bigMs);
        } else {
            sample(big, bigMs);
            sample(small, smallMs);
        }
    }
    return {screenbench::median(bigMs), screenbench::median(smallMs)};
}

// The reservation list as the home frame shows it (899 × 729 right of the
// rail) on a bare application, fed answers of `rows` reservations.
struct ListScene {
    explicit ListScene(int rows) : bytes(answerBytes(rows))
    {
        views::resetAll();
        app = rt::make<ruvo::Application>();
        app->setWidth(1024);
        app->setHeight(769);
        stage->addChild(app);
        view = rt::make<views::TableSelectViewReserveView>();
        view->setWidth(899);
        view->setHeight(729);
        view->setX(125);
        view->setY(40);
        app->addChild(view);
        // past the screen's own first load (no session: it sends nothing)
        clock.stepFrames(12);
    }
    ~ListScene()
    {
        stage->removeChild(app.get());
        view.reset();
        app.reset();
        views::resetAll();
    }
    // One answer: decoded, bound, the first frame flushed and drawn.
    QImage load()
    {
        view->loadResult(rt::amf3Decode(bytes));
        clock.stepFrame();
        return stage->renderToImage();
    }
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<views::TableSelectViewReserveView> view;
    QByteArray bytes;
};

// A scene's load timed for the big and the small count in turns, each
// sample divided by its count: the medians per item, big then small.
template <class Scene> std::pair<double, double> perItem(int blocks, int loads, int big, int small)
{
    QElapsedTimer t;
    return inTurns(blocks, big, small, [&](int n, std::vector<double>& out) {
        Scene scene(n);
        for (int i = 0; i < loads + 3; ++i) {
            t.start();
            QImage img = scene.load();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            benchmark::DoNotOptimize(img);
            if (i >= 3)
                out.push_back(ms / n);
        }
    });
}

// The registered benchmark of a scene's load for the count of its argument.
template <class Scene> void loadBenchmark(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) {
        QImage img = scene.load();
        benchmark::DoNotOptimize(img);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace reservationbench
