// The reservation list (订单) fed list answers as AMF3 bytes, no network: an
// answer of 3,000 reservations (decoded, bound to the list, the first frame
// flushed and drawn) against one of 300, per row. Goal: per row, the 3,000
// at most 1.2 times the 300. The last line prints the ratio.
#include "ReservationBench.h"

#include <cstdio>

namespace {

using Scene = reservationbench::ListScene;

void BM_ReservationAnswer(benchmark::State& state) { reservationbench::loadBenchmark<Scene>(state); }
BENCHMARK(BM_ReservationAnswer)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

double perRowRatio(int blocks, int loads)
{
    const auto [big, small] = reservationbench::perItem<Scene>(blocks, loads, 3000, 300);
    std::printf("answer per row, median of %d: 3000 rows %.6f ms, 300 rows %.6f ms\n", blocks * loads, big, small);
    return big / small;
}

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        const double ratio = perRowRatio(4, 10);
        std::printf("goal ratio: reservation answer per row %.2f (3000 rows / 300 rows; goal <= 1.2: %s)\n", ratio,
                    ratio <= 1.2 ? "met" : "missed");
    });
}
