// A page flip of the scan-payment records page: the next page of 12 rows
// bound, a frame flushed and the stage drawn, with the rows' 24 status
// pictures, against the same flip with the status cells left empty (a row
// that fills every other cell as the page's own row does). Goal: at most 1.5
// times the empty flip, each picture decoded once in the process; the last
// line prints the ratio.
#include "component/AppPageList.h"
#include "ruvo/component/ComponentClass.h"
#include "view/pmsview/ScanColumns.h"
#include "view/pmsview/ScanListRenderer.h"
#include "ScanBench.h"
#include "ScreenBench.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// The page's row with both status cells given no text, so that they show no
// picture; every other cell is filled as the page's row fills it.
class BlankStatusRow : public views::ScanListRenderer {
protected:
    void commitProperties() override
    {
        widgets::TabularRow::commitProperties();
        const QStringList t = views::scan::rowTexts(m_data, m_index);
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            const bool status = i == views::scan::PAY_COLUMN || i == views::scan::ACCOUNT_COLUMN;
            showCell(i, status ? QString() : t.value(int(i)), i == 4 ? views::scan::amountColour(m_data) : 0x000000);
        }
    }
};

struct Scene : scanbench::ScanScene {
    explicit Scene(bool pictures)
    {
        if (!pictures)
            page->list()->setItemRendererClass(ruvo::ComponentClass::of<BlankStatusRow>());
        clock.stepFrames(3);
        page->loaded(rt::Value(scanbench::records(240)));
        clock.stepFrames(2);
    }
    // The next page (pages 2 to 19 in turn), a frame flushed, the stage drawn.
    QImage flip()
    {
        next = next % 18 + 2;
        page->list()->setCurrentPage(next);
        clock.stepFrame();
        return stage->renderToImage();
    }
    int next = 1;
};

void BM_Flip(benchmark::State& state)
{
    Scene scene(state.range(0) != 0);
    for (auto _ : state) {
        QImage img = scene.flip();
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_Flip)->Arg(1)->Arg(0)->ArgName("pictures")->Unit(benchmark::kMillisecond);

// Blocks of flips of both pages taken in turns, the median flip of each.
screenbench::Sides flips(int blocks, int flips)
{
    return screenbench::blocksInTurns(blocks, false, [&](bool pictures, std::vector<double>& out) {
        Scene scene(pictures);
        screenbench::timeDrawnRuns({flips + 3, 3}, 1, pictures ? QStringLiteral("pictures") : QStringLiteral("empty"),
                                   out, [&](int) { return scene.flip(); });
    });
}

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        const auto s = flips(10, 12);
        std::printf("page flip, median of %d: with the 24 status pictures %.3f ms, status cells empty %.3f ms\n",
                    10 * 12, s.big, s.small);
        screenbench::printGoal(s.ratio(), "a flip with the status pictures / with the status cells empty", 1.5);
    });
}
