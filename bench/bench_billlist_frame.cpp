// A frame of the bill list when nothing changed (the page stands on screen
// between loads) against a frame that redraws its 12 rows, on a list of
// 2,000 bills. Goal: the unchanged frame at most 5% of the redrawing one;
// the last line prints the ratio.
#include "BillListBench.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

using billbench::Scene;

struct Frames {
    Frames()
    {
        scene.setUp();
        scene.clock.stepFrames(3);
        scene.view->getBillListResult(billbench::rowsOf(billbench::answer(2000)), scene.view->latestLoad());
        for (int i = 0; i < 12; ++i)
            billbench::frame(scene);
    }
    ~Frames() { scene.tearDown(); }
    void unchanged() { billbench::frame(scene); }
    void redrawingRows()
    {
        for (const auto& row : scene.view->rowRenderers())
            row->invalidateDisplayList();
        billbench::frame(scene);
    }
    Scene scene;
};

void BM_UnchangedFrame(benchmark::State& state)
{
    Frames f;
    for (auto _ : state)
        f.unchanged();
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameRedrawingTheRows(benchmark::State& state)
{
    Frames f;
    for (auto _ : state)
        f.redrawingRows();
}
BENCHMARK(BM_FrameRedrawingTheRows)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        Frames f;
        std::vector<double> idle, full;
        QElapsedTimer t;
        for (int block = 0; block < 4; ++block) {
            for (int i = 0; i < 65; ++i) {
                t.start();
                f.unchanged();
                if (i >= 5)
                    idle.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            for (int i = 0; i < 65; ++i) {
                t.start();
                f.redrawingRows();
                if (i >= 5)
                    full.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
        // 12 row cells when the list was laid out and drawn
        std::printf("row cells on the page: %zu\n", f.scene.view->rowRenderers().size());
        const double a = screenbench::median(idle), b = screenbench::median(full);
        std::printf("frame, median: nothing changed %.4f ms, the 12 rows redrawn %.4f ms\n", a, b);
        std::printf("goal ratio: %.3f (unchanged frame / frame redrawing the rows; goal <= 0.05: %s)\n", a / b,
                    a / b <= 0.05 ? "met" : "missed");
    });
}
