// The split of a bill's lines as the split-bill screen does it: an even split
// into 10 bills of a 300-line bill against a 30-line bill (per line), and one
// line moved out of a 300-line source against a 30-line source (per move).
// Goals: each ratio at most 1.2; the last lines print them.
#include "dto/PosMasterDto.h"
#include "entity/PosDetail.h"
#include "entity/PosMaster.h"
#include "runtime/value/Array.h"
#include "view/historyview/SplitBillColumns.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<model::PosMasterDto> bill(int lines)
{
    auto dto = std::make_shared<model::PosMasterDto>();
    auto h = std::make_shared<model::PosMaster>();
    h->setAccnt(QStringLiteral("P2612270001"));
    h->setTableno(QStringLiteral("A02"));
    h->setGsts(QStringLiteral("8"));
    dto->setPosMaster(h);
    auto list = rt::Array::make();
    for (int i = 0; i < lines; ++i) {
        auto d = std::make_shared<model::PosDetail>();
        d->setId(QString::number(10000 + i));
        d->setDescript(QStringLiteral("鱼香肉丝 %1").arg(i));
        d->setNumber(i % 3 == 0 ? QStringLiteral("1") : QStringLiteral("3"));
        d->setPrice(QStringLiteral("32.50"));
        d->setAmount(i % 3 == 0 ? QStringLiteral("32.50") : QStringLiteral("97.50"));
        d->setFlag1(i % 5 == 0 ? QStringLiteral("1000010000") : QStringLiteral("0000000000"));
        d->setAmount5(QStringLiteral("0.10"));
        d->setSrv0(QStringLiteral("0.10"));
        d->setInumber(QStringLiteral("0"));
        list->push(rt::Value(d));
    }
    dto->setList1(list);
    return dto;
}

double evenSplitMs(int lines)
{
    const auto dto = bill(lines);
    views::SplitBillColumns c;
    c.load(dto, QStringLiteral("A02"));
    QElapsedTimer t;
    t.start();
    c.splitEvenly(10);
    benchmark::DoNotOptimize(c.billsToSave());
    return double(t.nsecsElapsed()) / 1e6;
}

// One line of quantity 1 moved whole into target 1, from the middle of the source.
double moveMs(int lines, int moves)
{
    const auto dto = bill(lines);
    views::SplitBillColumns c;
    c.load(dto, QStringLiteral("A02"));
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < moves; ++i) {
        const int at = int(c.lines(views::SplitBillColumns::kSource)->length() / 2) / 3 * 3;
        benchmark::DoNotOptimize(c.tapTarget(views::SplitBillColumns::kTarget1, at));
    }
    return double(t.nsecsElapsed()) / 1e6 / moves;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_EvenSplit(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(evenSplitMs(int(state.range(0))));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EvenSplit)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_MoveOne(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(moveMs(int(state.range(0)), 5));
}
BENCHMARK(BM_MoveOne)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::vector<double> big, small, moveBig, moveSmall;
    for (int round = 0; round < 15; ++round) {
        big.push_back(evenSplitMs(300));
        small.push_back(evenSplitMs(30));
        moveBig.push_back(moveMs(300, 5));
        moveSmall.push_back(moveMs(30, 5));
    }
    const double split = (median(big) / 300) / (median(small) / 30);
    const double move = median(moveBig) / median(moveSmall);
    std::printf("even split into 10: 300 lines %.3f ms, 30 lines %.3f ms\n", median(big), median(small));
    std::printf("one line moved: from 300 lines %.4f ms, from 30 lines %.4f ms\n", median(moveBig), median(moveSmall));
    std::printf("goal ratio, move: %.2f (one move out of 300 lines / out of 30; goal <= 1.2: %s)\n", move,
                move <= 1.2 ? "met" : "missed");
    std::printf("goal ratio, even split: %.2f (a line of the 300-line split / a line of the 30-line split; goal <= 1.2: %s)\n",
                split, split <= 1.2 ? "met" : "missed");
    return 0;
}
