// Scrolling a 100,000-row List frame by frame (position change, call-later flush
// with its cell recycling, and the stage drawn) beside drawing the same visible
// cells straight with QPainter, in the same run. Goal: a frame of the
// 100,000-row list costs at most 1.2 times a frame of a 100-row list; the
// last line prints that ratio.
#include "ruvo/component/List.h"
#include "ruvo/core/Application.h"
#include "ruvo/core/ToolkitState.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

constexpr int kRows = 100000;
constexpr double kListW = 320, kListH = 600, kRowH = 40;
constexpr double kStep = 7; // pixels per frame, as a slow drag

struct Scene {
    explicit Scene(int rows = kRows)
    {
        ruvo::resetToolkitState();
        app = rt::make<ruvo::Application>();
        app->setWidth(1024);
        app->setHeight(769);
        stage->addChild(app);
        for (int i = 0; i < rows; ++i)
            data->push(rt::Value(QStringLiteral("row %1").arg(i)));
        list = rt::make<ruvo::List>();
        list->setWidth(kListW);
        list->setHeight(kListH);
        list->setDataProvider(data);
        app->addChild(list);
        clock.stepFrames(3);
    }
    rt::TestClock clock{0};
    std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(1024, 769);
    std::shared_ptr<ruvo::Application> app;
    std::shared_ptr<ruvo::List> list;
    std::shared_ptr<rt::Array> data = rt::Array::make();

    ~Scene()
    {
        stage->removeChild(app.get());
        list.reset();
        app.reset();
        ruvo::resetToolkitState();
    }
    // One frame of scrolling: move, flush (cells recycled), draw.
    QImage frame()
    {
        double p = list->verticalScrollPosition() + kStep;
        if (p > list->maxVerticalScrollPosition())
            p = list->minVerticalScrollPosition();
        list->setVerticalScrollPosition(p);
        clock.stepFrame();
        return stage->renderToImage();
    }
};

// The same visible cells drawn directly: border, face and centred text per row.
QImage drawDirect(double position)
{
    QImage img(1024, 769, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setClipRect(QRectF(0, 0, kListW, kListH));
    const double top = position - kListH;
    const int first = std::max(0, int(std::floor(top / kRowH)));
    const int last = std::min(kRows - 1, int(std::ceil(position / kRowH)));
    QPen pen(QColor(0xD9, 0xDC, 0xDE));
    pen.setWidthF(1);
    QFont font;
    font.setPixelSize(12);
    p.setFont(font);
    for (int i = first; i <= last; ++i) {
        const QRectF r(0, i * kRowH - top, kListW, kRowH);
        p.setPen(pen);
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("row %1").arg(i));
    }
    return img;
}

void BM_ListScrollFrame(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        QImage img = scene.frame();
        benchmark::DoNotOptimize(img);
    }
    state.counters["cells"] = scene.list->createdRendererCount();
}
BENCHMARK(BM_ListScrollFrame)->Unit(benchmark::kMillisecond);

void BM_DirectVisibleCells(benchmark::State& state)
{
    double position = kListH;
    for (auto _ : state) {
        position += kStep;
        QImage img = drawDirect(position);
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_DirectVisibleCells)->Unit(benchmark::kMillisecond);

// Both in one loop, so the ratio is measured under the same conditions.
void BM_ListFrameToDirectRatio(benchmark::State& state)
{
    Scene scene;
    double listNs = 0, directNs = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        QImage a = scene.frame();
        listNs += double(t.nsecsElapsed());
        t.start();
        QImage b = drawDirect(scene.list->verticalScrollPosition());
        directNs += double(t.nsecsElapsed());
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
    state.counters["list_ms"] = benchmark::Counter(listNs / 1e6 / double(state.iterations()));
    state.counters["direct_ms"] = benchmark::Counter(directNs / 1e6 / double(state.iterations()));
    state.counters["ratio"] = directNs > 0 ? listNs / directNs : 0;
}
BENCHMARK(BM_ListFrameToDirectRatio)->Unit(benchmark::kMillisecond);

// The goal: blocks of frames of the two lists taken in turns (one scene at a
// time: the toolkit state is process-wide), so both see the same machine;
// the median frame of each, after a warm-up in every block.
double rowsRatio(int blocks, int frames)
{
    std::vector<double> bigMs, smallMs;
    QElapsedTimer t;
    auto run = [&](int rows, std::vector<double>& out) {
        Scene scene(rows);
        for (int i = 0; i < frames + 10; ++i) {
            t.start();
            QImage img = scene.frame();
            const double ms = t.nsecsElapsed() / 1e6;
            benchmark::DoNotOptimize(img);
            if (i >= 10)
                out.push_back(ms);
        }
    };
    for (int b = 0; b < blocks; ++b) {
        run(kRows, bigMs);
        run(100, smallMs);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double bigMedian = median(bigMs), smallMedian = median(smallMs);
    std::printf("scroll frame, median of %d: 100,000 rows %.3f ms, 100 rows %.3f ms\n", blocks * frames, bigMedian,
                smallMedian);
    return bigMedian / smallMedian;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ratio = rowsRatio(4, 100);
    std::printf("goal ratio: %.2f (100,000-row list frame / 100-row list frame; goal <= 1.2: %s)\n", ratio,
                ratio <= 1.2 ? "met" : "missed");
    return 0;
}
