// AMF3 decode and encode of 20,000 typed menu records (~40 fields each), and
// the same bytes decoded and encoded by amf3-ts (an independent AMF3 codec
// from npm, tests/interop/amf3) in a node child process, in the same run.
// Both sides are warmed first and read their input before the timers start.
// Goal: ours at least 15 times as fast as amf3-ts each way; the last line
// prints the ratio.

#include "MenuItems.h"

#include "runtime/amf/Amf3.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <vector>

namespace {

constexpr int kItems = 20000;
constexpr int kWarm = 2, kRounds = 5;

const QByteArray& amfBytes()
{
    static const QByteArray bytes = [] {
        const rt::Value list = menubench::menuList(kItems);
        QByteArray b = rt::amf3Encode(list);
        rt::releaseGraph(list);
        return b;
    }();
    return bytes;
}

void BM_Amf3Decode(benchmark::State& state)
{
    const QByteArray& data = amfBytes();
    rt::Value v;
    for (auto _ : state) {
        state.PauseTiming();
        v = rt::Value(); // the last list is freed outside the timer
        state.ResumeTiming();
        v = rt::amf3Decode(data);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * data.size());
    state.counters["items"] = kItems;
}
BENCHMARK(BM_Amf3Decode)->Unit(benchmark::kMillisecond);

void BM_Amf3Encode(benchmark::State& state)
{
    const rt::Value list = rt::amf3Decode(amfBytes());
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray out = rt::amf3Encode(list);
        size = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_Amf3Encode)->Unit(benchmark::kMillisecond);

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Times {
    double decodeMs = 0, encodeMs = 0;
};

Times ours()
{
    const QByteArray& data = amfBytes();
    std::vector<double> dec, enc;
    rt::Value v;
    QElapsedTimer t;
    for (int i = 0; i < kWarm + kRounds; ++i) {
        v = rt::Value(); // the last list is freed outside the timer
        t.start();
        v = rt::amf3Decode(data);
        if (i >= kWarm) dec.push_back(t.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < kWarm + kRounds; ++i) {
        QByteArray out;
        t.start();
        out = rt::amf3Encode(v);
        if (i >= kWarm) enc.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(out);
    }
    return {median(dec), median(enc)};
}

// amf3-ts on the same bytes; nothing (why set) when node or the package is missing.
std::optional<Times> amf3ts(QString* why)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("menu.amf"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(amfBytes()) != amfBytes().size()) {
        *why = QStringLiteral("cannot write ") + file;
        return std::nullopt;
    }
    f.close();
    const QString interop = QStringLiteral(POS_SOURCE_DIR "/tests/interop/amf3");
    if (!QFile::exists(interop + QStringLiteral("/node_modules/amf3-ts/package.json"))) {
        *why = QStringLiteral("amf3-ts is not installed (npm ci in tests/interop/amf3)");
        return std::nullopt;
    }
    QProcess node;
    node.setWorkingDirectory(interop);
    node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    node.start(QStringLiteral("node"), {QStringLiteral("timing.js"), file, QString::number(kWarm), QString::number(kRounds)});
    if (!node.waitForStarted(10000) || !node.waitForFinished(15 * 60 * 1000) || node.exitCode() != 0) {
        node.kill();
        *why = QStringLiteral("node timing.js failed");
        return std::nullopt;
    }
    const QJsonObject o = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
    if (!o.value(QStringLiteral("sameBytes")).toBool()) {
        *why = QStringLiteral("amf3-ts did not write the same bytes back");
        return std::nullopt;
    }
    auto times = [&](const char* name) {
        std::vector<double> v;
        for (const auto& x : o.value(QLatin1String(name)).toArray()) v.push_back(x.toDouble());
        return median(v);
    };
    return Times{times("decodeMs"), times("encodeMs")};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("%d typed menu records, %lld bytes; median of %d rounds after %d to warm up\n", kItems,
                static_cast<long long>(amfBytes().size()), kRounds, kWarm);
    const Times us = ours();
    std::printf("ours:    decode %8.1f ms  encode %8.1f ms\n", us.decodeMs, us.encodeMs);
    QString why;
    const auto them = amf3ts(&why);
    if (!them) {
        std::printf("amf3-ts: not measured: %s\n", qPrintable(why));
        std::printf("goal ratio: not measured (goal: amf3-ts time / ours >= 15 for decode and encode)\n");
        return 0;
    }
    std::printf("amf3-ts: decode %8.1f ms  encode %8.1f ms\n", them->decodeMs, them->encodeMs);
    const double dec = them->decodeMs / us.decodeMs, enc = them->encodeMs / us.encodeMs;
    std::printf("goal ratio: %.1fx amf3-ts (decode %.1fx, encode %.1fx; goal >= 15x each: %s)\n", std::min(dec, enc),
                dec, enc, std::min(dec, enc) >= 15 ? "met" : "missed");
    return 0;
}
