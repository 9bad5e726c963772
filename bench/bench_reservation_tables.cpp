// The free-table picker of a reservation fed getTableMap answers as AMF3
// bytes, no network: a load of 400 free tables (decoded, kept, bound to the
// tiles, the frame flushed and drawn; a page shows 24 tiles either way)
// against a load of 40, per table. Goal: per table, the 400 at most 1.2
// times the 40. The last line prints the ratio.
#include "view/tableselectview/pages/TableSelectViewResTableView.h"
#include "ReservationBench.h"

#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Object.h"
#include "ruvo/core/Application.h"
#include "view/ResetAll.h"

#include <QImage>
#include <cstdio>

namespace {

// The picker with its own load left out: the answers come from the benchmark.
class Picker : public views::TableSelectViewResTableView {
protected:
    void load() override {}
};

// One answer of `tables` free tables of outlet 100, as table-map rows.
QByteArray answer(int tables)
{
    std::vector<rt::Value> rows;
    for (int i = 0; i < tables; ++i) {
        const QString code = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
        std::vector<rt::Value> cells = {
            rt::Value(QStringLiteral("1")), rt::Value(QStringLiteral("11")), rt::Value(QStringLiteral("100")),
            rt::Value(QStringLiteral("A")), rt::Value(QStringLiteral("大厅")), rt::Value(QStringLiteral("4")),
            rt::Value(code), rt::Value(QStringLiteral("大厅%1号").arg(i)), rt::Value(QStringLiteral("0")),
            rt::Value(QStringLiteral("空闲")), rt::Value(QString()), rt::Value(QString()), rt::Value(QString()),
            rt::Value(QStringLiteral("1")), rt::Value(QStringLiteral("0")), rt::Value(QStringLiteral("LOCAL01")),
            rt::Value(QString()), rt::Value(QStringLiteral("0")), rt::Value(QStringLiteral("0"))};
        rows.push_back(rt::Value::array(std::move(cells)));
    }
    return rt::amf3Encode(rt::Value::array(std::move(rows)));
}

struct Scene {
    explicit Scene(int tables) : bytes(answer(tables))
    {
        views::resetAll();
        app = rt::make<ruvo::Application>();
        app->setWidth(1024);
        app->setHeight(769);
        stage->addChild(app);
        picker = rt::make<Picker>();
        picker->data = reservationbench::reservations(2)[1].asObject();
        picker->setX(162);
        picker->setY(134);
        app->addChild(picker);
        clock.stepFrames(12);
    }
    ~Scene()
    {
        stage->removeChild(app.get());
        picker.reset();
        app.reset();
        views::resetAll();
    }
    // One load: decoded, kept, bound, the frame flushed and drawn.
    QImage load()
    {
        picker->loadResult(rt::amf3Decode(bytes));
        clock.stepFrame();
        return stage->renderToImage();
    }
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<Picker> picker;
    QByteArray bytes;
};

void BM_FreeTableLoad(benchmark::State& state) { reservationbench::loadBenchmark<Scene>(state); }
BENCHMARK(BM_FreeTableLoad)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

double perTableRatio(int blocks, int loads)
{
    const auto [big, small] = reservationbench::perItem<Scene>(blocks, loads, 400, 40);
    std::printf("load per table, median of %d: 400 tables %.6f ms, 40 tables %.6f ms\n", blocks * loads, big, small);
    return big / small;
}

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        const double ratio = perTableRatio(4, 10);
        std::printf("goal ratio: free-table load per table %.2f (400 tables / 40 tables; goal <= 1.2: %s)\n", ratio,
                    ratio <= 1.2 ? "met" : "missed");
    });
}
