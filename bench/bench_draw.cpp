// Stage rendering cost: 1,000 vector nodes drawn through the display list,
// beside the same shapes drawn straight with QPainter in the same run.
#include "runtime/core/Make.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 1,000 nodes in 40 columns make 25 rows. At the steps of 25 and 30 used in cells(), the last one
// (i = 999, column 39, row 24) starts at 977, 722 and ends at 999, 748, inside the 1024 x 769
// image. Larger counts would push shapes past its edge, where drawing them costs less.
constexpr int kNodes = 1000;
constexpr int kCols = 40;

struct Cell {
    double x, y, w, h;
    quint32 rgb;
    double alpha;
};

// Both sides draw from this list, and it depends on nothing but the index, so their shapes match
// from run to run.
std::vector<Cell> cells()
{
    std::vector<Cell> out;
    for (int i = 0; i < kNodes; ++i) {
        const int col = i % kCols, row = i / kCols;
        // The product is taken before the mask. The largest, for i % 7 = 6, is 0x70E150, so the
        // colour stays within 24 bits. Every third cell is half transparent, which makes both
        // sides blend as well as fill.
        out.push_back({col * 25.0 + 2, row * 30.0 + 2, 22, 26, 0x102030u * static_cast<quint32>(i % 7 + 1) & 0xFFFFFF,
                       (i % 3 == 0) ? 0.5 : 1.0});
    }
    return out;
}

// Each shape is drawn at its sprite's own origin and placed by setX and setY, so a render also
// pays for positioning 1,000 children.
std::shared_ptr<rt::Stage> buildStage()
{
    auto stage = std::make_shared<rt::Stage>(1024, 769);
    for (const Cell& c : cells()) {
        auto s = rt::make<rt::Sprite>();
        s->graphics().lineStyle(1, 0x333333);
        s->graphics().beginFill(c.rgb, c.alpha);
        s->graphics().drawRoundRect(0, 0, c.w, c.h, 6, 6);
        s->graphics().endFill();
        s->setX(c.x);
        s->setY(c.y);
        stage->addChild(s);
    }
    return stage;
}

void drawDirect(QPainter& p, const std::vector<Cell>& cs)
{
    // A new QImage holds undefined pixels and is reused between frames; without this fill the
    // half-transparent cells would blend over the previous frame.
    p.fillRect(QRect(0, 0, 1024, 769), Qt::white);
    QPen pen(QColor(0x33, 0x33, 0x33));
    pen.setWidthF(1);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    for (const Cell& c : cs) {
        QPainterPath path;
        // Qt takes corner radii here, 3 against the 6 passed to drawRoundRect in buildStage();
        // change the two together.
        path.addRoundedRect(QRectF(c.x, c.y, c.w, c.h), 3, 3);
        QColor fill = QColor::fromRgb(c.rgb);
        fill.setAlphaF(static_cast<float>(c.alpha));
        p.fillPath(path, fill);
        p.strokePath(path, pen);
    }
}

void BM_StageDraw1000Nodes(benchmark::State& state)
{
    // Built once outside the loop, so the time covers repeated renders of an unchanged display
    // list, not its construction.
    auto stage = buildStage();
    QImage img(1024, 769, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        stage->render(p);
        p.end();
        benchmark::DoNotOptimize(img.bits());
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_StageDraw1000Nodes)->Unit(benchmark::kMillisecond);

void BM_DirectQPainter1000Shapes(benchmark::State& state)
{
    const auto cs = cells();
    QImage img(1024, 769, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawDirect(p, cs);
        p.end();
        benchmark::DoNotOptimize(img.bits());
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_DirectQPainter1000Shapes)->Unit(benchmark::kMillisecond);

// Both in one loop, alternating, so the ratio comes from the same conditions.
void BM_StageToDirectRatio(benchmark::State& state)
{
    auto stage = buildStage();
    const auto cs = cells();
    QImage img(1024, 769, QImage::Format_ARGB32_Premultiplied);
    qint64 stageNs = 0, directNs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        {
            // The inner block destroys the painter before the clock is read, so finishing the
            // drawing counts towards the side that caused it.
            QPainter p(&img);
            stage->render(p);
        }
        stageNs += t.nsecsElapsed();
        t.start();
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            drawDirect(p, cs);
        }
        directNs += t.nsecsElapsed();
        benchmark::DoNotOptimize(img.bits());
    }
    state.counters["stage_ms"] = static_cast<double>(stageNs) / 1e6 / static_cast<double>(state.iterations());
    state.counters["direct_ms"] = static_cast<double>(directNs) / 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio"] = directNs > 0 ? static_cast<double>(stageNs) / static_cast<double>(directNs) : 0;
}
BENCHMARK(BM_StageToDirectRatio)->Unit(benchmark::kMillisecond);

// Takes a copy, so sorting leaves the caller's samples in order. The list must not be empty; for
// an even count the upper middle value is returned, index 60 of 120.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QGuiApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The goal: frames of both sides taken in turns, the median of each.
    auto stage = buildStage();
    const auto cs = cells();
    QImage img(1024, 769, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> stageMs, directMs;
    QElapsedTimer t;
    for (int i = 0; i < 130; ++i) {
        t.start();
        {
            QPainter p(&img);
            stage->render(p);
        }
        const double a = double(t.nsecsElapsed()) / 1e6;
        // Saved after the stage time is read and before the clock restarts, so writing the PNG is
        // in neither time, and before the direct side paints over the same image.
        if (i == 0 && !qEnvironmentVariableIsEmpty("POS_BENCH_PNG"))
            img.save(qEnvironmentVariable("POS_BENCH_PNG") + QStringLiteral("/bench_draw-stage.png"));
        t.start();
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            drawDirect(p, cs);
        }
        const double b = double(t.nsecsElapsed()) / 1e6;
        if (i == 0 && !qEnvironmentVariableIsEmpty("POS_BENCH_PNG"))
            img.save(qEnvironmentVariable("POS_BENCH_PNG") + QStringLiteral("/bench_draw-direct.png"));
        benchmark::DoNotOptimize(img.bits());
        // The first 10 rounds are warm-up and are dropped, leaving 120 samples a side.
        if (i >= 10) {
            stageMs.push_back(a);
            directMs.push_back(b);
        }
    }
    const double s = median(stageMs), d = median(directMs);
    std::printf("a frame of %d nodes, median of %d: stage %.3f ms, direct QPainter %.3f ms\n", kNodes,
                int(stageMs.size()), s, d);
    // The verdict is only printed: the exit code is 0 whether the goal is met or missed.
    std::printf("goal ratio: %.2f (stage / direct QPainter; goal <= 1.2: %s)\n", s / d, s / d <= 1.2 ? "met" : "missed");
    return 0;
}
