// Cutting 10 MB of back-to-back frames of the local interface service
// (print, card and terminal replies, some with Chinese and non-BMP text)
// delivered one byte per read, against the same bytes in one read.
// Goal: one byte per read costs at most 1.2 times one read (no quadratic
// buffer handling); the last line prints the ratio.

#include "posInterface/IntFrameReader.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qsizetype kStreamBytes = 10 * 1024 * 1024;
constexpr int kRounds = 15;

const QByteArray& stream()
{
    static const QByteArray bytes = [] {
        const QStringList bodies = {
            QStringLiteral("107|SUCCESS"),
            QStringLiteral("208|SUCCESS||8800000012345678"),
            QStringLiteral("107|FAILED|打印机缺纸，请检查打印机"),
            QStringLiteral("303|SUCCESS|05^测试商户^898310048990001^6222021234567890^2912^1234^000001^000123^"
                           "A000123^R000123^120000^20261228^10000001^00^交易成功^01^借记卡^^") +
                QString::fromUtf8("\xF0\x9F\x92\xB3"),
        };
        QByteArray all;
        all.reserve(kStreamBytes + 512);
        for (int i = 0; all.size() < kStreamBytes; ++i)
            all += IntFrameReader::frame(bodies.at(i % bodies.size()));
        return all;
    }();
    return bytes;
}

// Both ways hand the bodies of each read to a list the caller keeps and
// empties after each read, as a connection does when it delivers them.
qsizetype cutWhole()
{
    IntFrameReader r;
    QStringList bodies;
    const qsizetype frames = r.feed(stream().constData(), stream().size(), bodies);
    bodies.clear();
    return frames;
}

qsizetype cutBytewise()
{
    IntFrameReader r;
    QStringList bodies;
    const QByteArray& all = stream();
    qsizetype frames = 0;
    const char* bytes = all.constData();
    const qsizetype size = all.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (r.feed(bytes + i, 1, bodies) > 0) {
            frames += bodies.size();
            bodies.clear();
        }
    }
    return frames;
}

void BM_OneRead(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(cutWhole());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * stream().size());
}
BENCHMARK(BM_OneRead)->Unit(benchmark::kMillisecond);

void BM_OneBytePerRead(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(cutBytewise());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * stream().size());
}
BENCHMARK(BM_OneBytePerRead)->Unit(benchmark::kMillisecond);

template <class F>
double elapsedMs(F f)
{
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(f());
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const qsizetype frames = cutWhole();
    if (cutBytewise() != frames) {
        std::printf("goal ratio: not measured (the two ways cut different frames)\n");
        return 1;
    }
    // The two ways take turns, so that a change in the machine's load
    // between them does not end up in the ratio.
    std::vector<double> wholeMs, bytewiseMs;
    for (int i = 0; i < kRounds; ++i) {
        wholeMs.push_back(elapsedMs(cutWhole));
        bytewiseMs.push_back(elapsedMs(cutBytewise));
    }
    const double whole = median(wholeMs), bytewise = median(bytewiseMs);
    std::printf("%lld frames, %lld bytes; median of %d rounds\n", static_cast<long long>(frames),
                static_cast<long long>(stream().size()), kRounds);
    std::printf("one read:          %8.1f ms\none byte per read: %8.1f ms\n", whole, bytewise);
    const double ratio = bytewise / whole;
    std::printf("goal ratio: %.2fx one read (goal <= 1.2x: %s)\n", ratio, ratio <= 1.2 ? "met" : "missed");
    return 0;
}
