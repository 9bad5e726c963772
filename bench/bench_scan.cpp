// The scan-payment records page on a stage of its own, fed its records
// directly (no network). The goal, printed as a ratio on the last line: a
// search keystroke over 5,000 records (filter and the list bound) costs at
// most 2 times a bare loop matching bill number, amount and transaction
// number in lower case over the same records.
#include "view/pmsview/SettingViewScan.h"
#include "ScanBench.h"
#include "ScreenBench.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

using scanbench::records;

// The page with 240 records loaded.
struct Scene : scanbench::ScanScene {
    Scene()
    {
        clock.stepFrames(3);
        page->loaded(rt::Value(records(240)));
        clock.stepFrame();
    }
};

QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

// The floor of a keystroke: the same three fields matched in lower case.
int bareMatch(const std::shared_ptr<rt::Array>& all, const QString& key)
{
    const QString k = key.toLower();
    int n = 0;
    for (const rt::Value& v : all->items())
        if (field(v, QStringLiteral("rsv_no")).toLower().contains(k) || field(v, QStringLiteral("fee")).toLower().contains(k) ||
            field(v, QStringLiteral("trade_no")).toLower().contains(k))
            ++n;
    return n;
}

const char* const kKeys[] = {"p2612", "12.", "wx42", "0001", "p26120049", "99"};

void BM_Search(benchmark::State& state)
{
    Scene scene;
    scene.page->loaded(rt::Value(records(5000)));
    int k = 0;
    for (auto _ : state)
        scene.page->doSearch(QString::fromLatin1(kKeys[k++ % std::size(kKeys)]));
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        QElapsedTimer t;
        // keystrokes over 5,000 records against the bare loop, in turns
        std::vector<double> page, bare;
        {
            Scene scene;
            auto all = records(5000);
            scene.page->loaded(rt::Value(all));
            for (int i = 0; i < 130; ++i) {
                const QString key = QString::fromLatin1(kKeys[i % std::size(kKeys)]);
                t.start();
                scene.page->doSearch(key);
                const double a = t.nsecsElapsed() / 1e6;
                t.start();
                benchmark::DoNotOptimize(bareMatch(all, key));
                const double b = t.nsecsElapsed() / 1e6;
                if (i >= 10) {
                    page.push_back(a);
                    bare.push_back(b);
                }
            }
        }
        const double p = screenbench::median(page), b = screenbench::median(bare);
        std::printf("search keystroke over 5,000 records, median: page %.3f ms, bare loop %.3f ms\n", p, b);
        std::printf("search keystroke / bare loop: %.3f (goal <= 2)\n", p / b);
    });
}
