// The bill list's answer of 2,000 bills against one of 200, per bill: the
// answer decoded from its AMF3 bytes, the totals summed, the rows bound to
// the list and a frame drawn (a page shows 12 rows either way); and the same
// answer of 2,000 against its decode alone. Goals: per bill at most 1.2
// times what 200 cost; at most 1.5 times the decode alone. The last line
// prints both ratios.
#include "BillListBench.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

using billbench::Scene;

struct Load {
    explicit Load(int bills) : bytes(billbench::answerBytes(bills))
    {
        scene.setUp();
        scene.clock.stepFrames(3);
    }
    ~Load() { scene.tearDown(); }
    // The page's work on one answer.
    void answer()
    {
        const rt::Value decoded = rt::amf3Decode(bytes);
        scene.view->getBillListResult(billbench::rowsOf(decoded), scene.view->latestLoad());
        billbench::frame(scene);
    }
    // The floor: the same bytes decoded, nothing more.
    void decodeOnly()
    {
        const rt::Value decoded = rt::amf3Decode(bytes);
        benchmark::DoNotOptimize(decoded);
    }
    Scene scene;
    QByteArray bytes;
};

void BM_BillListAnswer(benchmark::State& state)
{
    Load load(int(state.range(0)));
    for (auto _ : state)
        load.answer();
}
BENCHMARK(BM_BillListAnswer)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_BillListDecodeOnly(benchmark::State& state)
{
    Load load(int(state.range(0)));
    for (auto _ : state)
        load.decodeOnly();
}
BENCHMARK(BM_BillListDecodeOnly)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        // blocks of each side in turns, one scene at a time (the toolkit
        // state is process-wide), the median of each after a warm-up
        std::vector<double> bigPerBill, smallPerBill, bigMs, decodeMs, bigDecodePerBill, smallDecodePerBill;
        QElapsedTimer t;
        for (int block = 0; block < 4; ++block) {
            for (const int bills : block % 2 ? std::vector<int>{200, 2000} : std::vector<int>{2000, 200}) {
                Load load(bills);
                for (int i = 0; i < 23; ++i) {
                    t.start();
                    load.answer();
                    const double answerMs = double(t.nsecsElapsed()) / 1e6;
                    t.start();
                    load.decodeOnly();
                    const double onlyMs = double(t.nsecsElapsed()) / 1e6;
                    if (i < 3)
                        continue;
                    (bills == 2000 ? bigPerBill : smallPerBill).push_back(answerMs / bills);
                    (bills == 2000 ? bigDecodePerBill : smallDecodePerBill).push_back(onlyMs / bills);
                    if (bills == 2000) {
                        bigMs.push_back(answerMs);
                        decodeMs.push_back(onlyMs);
                    }
                }
                // what the last answer drew, to be looked at
                if (block == 3)
                    screenbench::savePicture(QStringLiteral("answer-%1").arg(bills), load.scene.stage->renderToImage());
            }
        }
        const double big = screenbench::median(bigPerBill), small = screenbench::median(smallPerBill);
        const double answer = screenbench::median(bigMs), decode = screenbench::median(decodeMs);
        std::printf("answer per bill, median: 2000 bills %.5f ms, 200 bills %.5f ms\n", big, small);
        std::printf("answer of 2000 bills, median: whole %.3f ms, decode alone %.3f ms\n", answer, decode);
        // where the per-bill cost grows: the decode alone, per bill, on both sides
        std::printf("decode alone per bill, median: 2000 bills %.5f ms, 200 bills %.5f ms\n",
                    screenbench::median(bigDecodePerBill), screenbench::median(smallDecodePerBill));
        const double perBill = big / small, overDecode = answer / decode;
        std::printf("goal ratios: per bill %.2f (2000 / 200 bills; goal <= 1.2: %s), whole / decode %.2f "
                    "(goal <= 1.5: %s)\n",
                    perBill, perBill <= 1.2 ? "met" : "missed", overDecode, overDecode <= 1.5 ? "met" : "missed");
    });
}
