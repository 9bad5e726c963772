// The report viewer module, loaded as its host loads it. Goals, each a ratio
// measured in this run and printed last:
// - rendering and exporting 10,000 rows costs at most 1.2 times per row what
//   1,000 rows cost, for each of PDF, .xls and .docx;
// - the PDF export of 1,000 rows costs at most 2 times drawing the same texts
//   straight into a PDF with the print job;
// - the longest frame while 10,000 rows render is at most 1.5 times the
//   longest while 1,000 render;
// - a page turn in a rendered report of 10,000 rows costs at most 1.2 times
//   one in a report of 100 rows.
#include "ReportStage.h"

#include "runtime/core/Make.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/print/PrintJob.h"
#include "runtime/storage/Folders.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Object.h"
#include "ruvo/core/Application.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kTemplate = QStringLiteral(R"(<report pageWidth="595" pageHeight="842" marginLeft="30" marginRight="30" marginTop="30" marginBottom="30">
  <field name="accnt"/><field name="tableno"/><field name="amount"/>
  <band kind="pageHeader" height="24"><text x="0" y="2" width="200" height="18" size="11" bold="true">账单</text></band>
  <band kind="detail" height="18">
    <text x="0" y="1" width="150" height="16" field="accnt"/>
    <text x="160" y="1" width="100" height="16" field="tableno"/>
    <text x="300" y="1" width="200" height="16" field="amount" decimals="2" align="right"/>
  </band>
  <band kind="summary" height="20"><text x="300" y="2" width="200" height="16" special="sum" field="amount" decimals="2" align="right"/></band>
  <band kind="pageFooter" height="16"><text x="250" y="0" width="40" height="14" special="page"/></band>
</report>)");

rt::Value rows(int n)
{
    std::vector<rt::Value> out;
    out.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("accnt"), QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0')));
        o->set(QStringLiteral("tableno"), QStringLiteral("T%1").arg(i % 50));
        o->set(QStringLiteral("amount"), QStringLiteral("%1.%2").arg(i % 1000).arg(i % 100, 2, 10, QLatin1Char('0')));
        out.emplace_back(o);
    }
    return rt::Value::array(std::move(out));
}

// The module on an offscreen stage on a test clock, the template loaded.
struct Scene : ReportStage {
    Scene() { host.viewer().loadReportFromString(kTemplate); }
    bool rendered() { return host.viewer().report()->get(QStringLiteral("#rendered")).toBool(); }
    // Renders `data` to its end; the longest frame in ms.
    double render(const rt::Value& data)
    {
        host.viewer().prepareToExport(data);
        double longest = 0;
        QElapsedTimer t;
        while (!rendered()) {
            t.start();
            clock.stepFrame();
            longest = std::max(longest, double(t.nsecsElapsed()) / 1e6);
        }
        clock.stepFrame();
        return longest;
    }
};

// One scene for the process (the toolkit's state is process-wide), left to
// the end of the process.
Scene& scene()
{
    static Scene* s = new Scene;
    return *s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

rt::Value exportAs(const QString& kind)
{
    auto& v = scene().host.viewer();
    return kind == QLatin1String("pdf") ? v.exportToPDF() : kind == QLatin1String("xls") ? v.exportToXLS() : v.exportToDOC();
}

// Rendering `n` rows and exporting them, in ms.
double renderAndExport(int n, const QString& kind, const rt::Value& data)
{
    QElapsedTimer t;
    t.start();
    scene().render(data);
    const rt::Value out = exportAs(kind);
    benchmark::DoNotOptimize(out);
    return double(t.nsecsElapsed()) / 1e6 / n;
}

void BM_RenderAndExport(benchmark::State& state)
{
    const QStringList kinds {QStringLiteral("pdf"), QStringLiteral("xls"), QStringLiteral("docx")};
    const rt::Value data = rows(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(renderAndExport(int(state.range(0)), kinds.at(int(state.range(1))), data));
}
BENCHMARK(BM_RenderAndExport)->Args({1000, 0})->Args({1000, 1})->Args({1000, 2})->Unit(benchmark::kMillisecond)->Iterations(3);

// The same texts as the 1,000-row report's, placed straight on print pages.
QByteArray straightPdf(const rt::Value& data)
{
    rt::PrintJob job(QStringLiteral("report"));
    rt::PrintPage page;
    double y = 30 + 24;
    const auto flush = [&] {
        job.addPage(page);
        page = rt::PrintPage();
        y = 30 + 24;
    };
    for (const rt::Value& r : data.asArray()->items()) {
        if (y + 18 > 842 - 30 - 16)
            flush();
        for (const auto& [x, w, f] : std::vector<std::tuple<double, double, const char*>> {
                 {30, 150, "accnt"}, {190, 100, "tableno"}, {330, 200, "amount"}}) {
            rt::PrintItem item;
            item.box = QRectF(x, y + 1, w, 16);
            item.text = r.get(QString::fromLatin1(f)).toString();
            page.items.push_back(item);
        }
        y += 18;
    }
    flush();
    return job.pdf();
}

void report()
{
    Scene& s = scene();
    const rt::Value small = rows(1000), big = rows(10000);
    std::vector<std::pair<QString, double>> ratios;
    for (const QString& kind : {QStringLiteral("pdf"), QStringLiteral("xls"), QStringLiteral("docx")}) {
        std::vector<double> perRowBig, perRowSmall;
        for (int i = 0; i < 3; ++i) {
            perRowSmall.push_back(renderAndExport(1000, kind, small));
            perRowBig.push_back(renderAndExport(10000, kind, big));
        }
        const double b = median(perRowBig), sm = median(perRowSmall);
        std::printf("render and export %s: %.4f ms a row at 10,000 rows, %.4f ms at 1,000\n", qPrintable(kind), b, sm);
        ratios.emplace_back(QStringLiteral("render+export %1, 10,000 / 1,000 rows per row (goal <= 1.2)").arg(kind), b / sm);
    }
    {
        std::vector<double> module, straight;
        s.render(small);
        QElapsedTimer t;
        for (int i = 0; i < 5; ++i) {
            t.start();
            benchmark::DoNotOptimize(s.host.viewer().exportToPDF());
            module.push_back(double(t.nsecsElapsed()) / 1e6);
            t.start();
            benchmark::DoNotOptimize(straightPdf(small));
            straight.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("PDF of 1,000 rows: export %.2f ms, straight print job %.2f ms\n", median(module), median(straight));
        ratios.emplace_back(QStringLiteral("PDF export / straight print job, 1,000 rows (goal <= 2)"), median(module) / median(straight));
    }
    {
        std::vector<double> bigFrames, smallFrames;
        for (int i = 0; i < 3; ++i) {
            smallFrames.push_back(s.render(small));
            bigFrames.push_back(s.render(big));
        }
        std::printf("longest frame while rendering: %.2f ms at 10,000 rows, %.2f ms at 1,000\n", median(bigFrames), median(smallFrames));
        ratios.emplace_back(QStringLiteral("longest frame, 10,000 / 1,000 rows (goal <= 1.5)"), median(bigFrames) / median(smallFrames));
    }
    {
        const auto turns = [&](const rt::Value& data) {
            s.host.viewer().showReport(data);
            while (!s.rendered())
                s.clock.stepFrame();
            s.clock.stepFrames(2);
            std::vector<double> ms;
            QElapsedTimer t;
            for (int i = 0; i < 30; ++i) {
                s.press(QStringLiteral("firstPage"));
                t.start();
                benchmark::DoNotOptimize(s.press(QStringLiteral("nextPage")));
                ms.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            return median(ms);
        };
        const double bigTurn = turns(big), smallTurn = turns(rows(100));
        std::printf("page turn: %.3f ms in 10,000 rows, %.3f ms in 100\n", bigTurn, smallTurn);
        ratios.emplace_back(QStringLiteral("page turn, 10,000 / 100 rows (goal <= 1.2)"), bigTurn / smallTurn);
    }
    for (const auto& [what, r] : ratios)
        std::printf("goal ratio: %.2f (%s)\n", r, qPrintable(what));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    rt::Folders::setProgramDir(dir.path());
    rt::Folders::setStorageDir(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    return 0;
}
