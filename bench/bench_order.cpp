// Adding a dish to a bill of 200 lines on the order screen against adding one
// to a bill of 10 lines: the answer's line appended, the list, totals and
// buttons brought up to date, one frame flushed and the stage drawn. Goal:
// the 200-line add costs at most 1.2 times the 10-line add (the list updates
// in place, only the shown page's cells are filled); the last line prints
// that ratio.
#include "AddDishBench.h"
#include "view/orderview/OrderView.h"

namespace {

void BM_AddToBill(benchmark::State& state)
{
    screenbench::addToBill<views::OrderView>(state, QStringLiteral("A02"));
}
BENCHMARK(BM_AddToBill)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv,
                                      [] { screenbench::reportAddRatio<views::OrderView>(QStringLiteral("A02")); });
}
