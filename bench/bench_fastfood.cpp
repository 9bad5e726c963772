// Adding a dish to a bill of 200 lines on the fast-food counter against
// adding one to a bill of 10 lines: the answer's line appended, the list and
// totals brought up to date, one frame flushed and the stage drawn. Goal: the
// 200-line add costs at most 1.2 times the 10-line add (the totals run on,
// only the shown page's cells are filled); the last line prints that ratio.
#include "AddDishBench.h"
#include "view/fastfood/FastFoodView.h"

namespace {

void BM_CounterAddToBill(benchmark::State& state)
{
    screenbench::addToBill<views::FastFoodView>(state, QStringLiteral("0001"));
}
BENCHMARK(BM_CounterAddToBill)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv,
                                      [] { screenbench::reportAddRatio<views::FastFoodView>(QStringLiteral("0001")); });
}
