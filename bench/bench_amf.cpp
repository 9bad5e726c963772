// AMF3 decode and encode of 20,000 typed menu records (~40 fields each), and
// the same bytes decoded and encoded by amf3-ts (an independent AMF3 codec
// from npm, tests/interop/amf3) in a node child process, in the same run.
// Both sides are warmed first and read their input before the timers start;
// then they take turns, one round each (an untimed round, then the timed
// one), each side first in every other turn.
// Goal: ours at least 15 times as fast as amf3-ts each way (the median of
// the turns' ratios); the last line prints the ratio.

#include "MenuItems.h"

#include "runtime/amf/Amf3.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kItems = 20000;
constexpr int kWarm = 2, kRounds = 9;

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

// amf3-ts in a node child process (tests/interop/amf3/timing.js), asked for
// one round at a time, so that both codecs are timed in turns and a busy
// spell of the machine falls on both.
class Amf3Ts {
public:
    // Starts node on the bytes; false (why set) when node or the package is missing.
    bool start(QString* why)
    {
        const QString file = dir_.filePath(QStringLiteral("menu.amf"));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(amfBytes()) != amfBytes().size()) {
            *why = QStringLiteral("cannot write ") + file;
            return false;
        }
        f.close();
        const QString interop = QStringLiteral(POS_SOURCE_DIR "/tests/interop/amf3");
        if (!QFile::exists(interop + QStringLiteral("/node_modules/amf3-ts/package.json"))) {
            *why = QStringLiteral("amf3-ts is not installed (npm ci in tests/interop/amf3)");
            return false;
        }
        node_.setWorkingDirectory(interop);
        node_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        node_.start(QStringLiteral("node"), {QStringLiteral("--expose-gc"), QStringLiteral("timing.js"), file});
        if (!node_.waitForStarted(10000) || line() != "ready") {
            *why = QStringLiteral("node timing.js did not start");
            return false;
        }
        return true;
    }
    // One round of "decode" or "encode": its milliseconds, negative on failure.
    double round(const char* what)
    {
        node_.write(QByteArray(what) + '\n');
        bool ok = false;
        const double ms = line().toDouble(&ok);
        return ok ? ms : -1;
    }
    // Ends node: whether its last encode wrote the same bytes back.
    bool finish()
    {
        node_.write("end\n");
        const bool same = QJsonDocument::fromJson(line()).object().value(QStringLiteral("sameBytes")).toBool();
        node_.closeWriteChannel();
        node_.waitForFinished(30000);
        return same;
    }
    ~Amf3Ts()
    {
        if (node_.state() != QProcess::NotRunning) {
            node_.kill();
            node_.waitForFinished(5000);
        }
    }

private:
    QByteArray line()
    {
        while (!node_.canReadLine()) {
            if (!node_.waitForReadyRead(5 * 60 * 1000)) return {};
        }
        return node_.readLine().trimmed();
    }
    QTemporaryDir dir_;
    QProcess node_;
};

struct Turns {
    std::vector<double> ours, theirs, ratio;   // ratio: theirs / ours of each turn
    void add(double us, double them)
    {
        ours.push_back(us);
        theirs.push_back(them);
        ratio.push_back(them / us);
    }
};

// Each side's timed round follows an untimed one of its own: a side's
// processor sat idle while the other side ran (seconds, for amf3-ts), and
// its first round after that runs up to twice as slow on this machine, which
// would fall mostly on ours.
double oursDecode(rt::Value* v)
{
    *v = rt::amf3Decode(amfBytes());
    *v = rt::Value();   // the last list is freed outside the timer
    QElapsedTimer t;
    t.start();
    *v = rt::amf3Decode(amfBytes());
    return t.nsecsElapsed() / 1e6;
}

double oursEncode(const rt::Value& v)
{
    benchmark::DoNotOptimize(rt::amf3Encode(v));
    QElapsedTimer t;
    t.start();
    QByteArray out = rt::amf3Encode(v);
    const double ms = t.nsecsElapsed() / 1e6;
    benchmark::DoNotOptimize(out);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("%d typed menu records, %lld bytes; %d turns after %d to warm up, each side first in every other "
                "turn\n",
                kItems, static_cast<long long>(amfBytes().size()), kRounds, kWarm);
    rt::Value v;
    Amf3Ts them;
    QString why;
    if (!them.start(&why)) {
        for (int i = 0; i < kWarm + kRounds; ++i) oursDecode(&v);
        std::printf("amf3-ts: not measured: %s\n", qPrintable(why));
        std::printf("goal ratio: not measured (goal: amf3-ts time / ours >= 15 for decode and encode)\n");
        return 0;
    }
    Turns dec, enc;
    for (int i = 0; i < kWarm + kRounds; ++i) {
        double us, theirs;
        if (i % 2) {
            theirs = them.round("decode");
            us = oursDecode(&v);
        } else {
            us = oursDecode(&v);
            theirs = them.round("decode");
        }
        if (theirs < 0) {
            std::printf("goal ratio: not measured (node timing.js failed)\n");
            return 0;
        }
        if (i >= kWarm) dec.add(us, theirs);
    }
    for (int i = 0; i < kWarm + kRounds; ++i) {
        double us, theirs;
        if (i % 2) {
            theirs = them.round("encode");
            us = oursEncode(v);
        } else {
            us = oursEncode(v);
            theirs = them.round("encode");
        }
        if (theirs < 0) {
            std::printf("goal ratio: not measured (node timing.js failed)\n");
            return 0;
        }
        if (i >= kWarm) enc.add(us, theirs);
    }
    if (!them.finish()) {
        std::printf("goal ratio: not measured (amf3-ts did not write the same bytes back)\n");
        return 0;
    }
    std::printf("ours:    decode %8.1f ms  encode %8.1f ms (medians)\n", median(dec.ours), median(enc.ours));
    std::printf("amf3-ts: decode %8.1f ms  encode %8.1f ms (medians)\n", median(dec.theirs), median(enc.theirs));
    const double d = median(dec.ratio), e = median(enc.ratio);
    std::printf("goal ratio: %.1fx amf3-ts (median of the turns' ratios: decode %.1fx, encode %.1fx; goal >= 15x each: "
                "%s)\n",
                std::min(d, e), d, e, std::min(d, e) >= 15 ? "met" : "missed");
    return 0;
}
