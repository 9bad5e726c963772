// A search keystroke of the bill list over 5,000 loaded bills (the rows
// matched, their totals summed, the result bound to the list) against a
// bare loop matching the same three fields (account, table, state) in lower
// case over the same rows. Goal: at most 2 times the bare loop; the last
// line prints the ratio.
#include "BillListBench.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

using billbench::Scene;

const char* const kKeys[] = {"p2612", "a0", "s", "2704", "c", "b1", "p26122712", "o"};

QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

// The floor of a keystroke: the same three fields matched in lower case.
int bareMatch(const std::vector<rt::Value>& rows, const QString& key)
{
    const QString k = key.toLower();
    int n = 0;
    for (const rt::Value& v : rows)
        if (field(v, QStringLiteral("accnt")).toLower().contains(k) ||
            field(v, QStringLiteral("tableno")).toLower().contains(k) ||
            field(v, QStringLiteral("sta")).toLower().contains(k))
            ++n;
    return n;
}

struct Search {
    Search()
    {
        scene.setUp();
        scene.clock.stepFrames(3);
        rows = billbench::rowsOf(rt::amf3Decode(billbench::answerBytes(5000)));
        scene.view->getBillListResult(rows, scene.view->latestLoad());
        billbench::frame(scene);
    }
    ~Search() { scene.tearDown(); }
    Scene scene;
    std::vector<rt::Value> rows;
};

void BM_BillListSearch(benchmark::State& state)
{
    Search s;
    int k = 0;
    for (auto _ : state)
        s.scene.view->doSearch(QString::fromLatin1(kKeys[k++ % std::size(kKeys)]));
}
BENCHMARK(BM_BillListSearch)->Unit(benchmark::kMillisecond);

void BM_BareMatch(benchmark::State& state)
{
    Search s;
    int k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareMatch(s.rows, QString::fromLatin1(kKeys[k++ % std::size(kKeys)])));
}
BENCHMARK(BM_BareMatch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        std::vector<double> page, bare;
        QElapsedTimer t;
        Search s;
        if (s.scene.view->loadedRows().size() != 5000)
            std::printf("the page did not take the 5,000 rows: the figures below measure nothing\n");
        for (int i = 0; i < 170; ++i) {
            const QString key = QString::fromLatin1(kKeys[i % std::size(kKeys)]);
            t.start();
            s.scene.view->doSearch(key);
            const double a = double(t.nsecsElapsed()) / 1e6;
            t.start();
            benchmark::DoNotOptimize(bareMatch(s.rows, key));
            const double b = double(t.nsecsElapsed()) / 1e6;
            if (i >= 10) {
                page.push_back(a);
                bare.push_back(b);
            }
        }
        const double p = screenbench::median(page), b = screenbench::median(bare);
        std::printf("search keystroke over 5,000 bills, median: page %.3f ms, bare loop %.3f ms\n", p, b);
        std::printf("goal ratio: %.2f (keystroke / bare loop; goal <= 2: %s)\n", p / b, p / b <= 2 ? "met" : "missed");
    });
}
