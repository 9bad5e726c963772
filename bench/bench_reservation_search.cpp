// A search keystroke of the reservation list (订单) over 3,000 loaded
// reservations: the screen's search (the rows matched on table, phone, name,
// remark and deposit numbers, the matches bound to the list, a frame
// flushed) against a bare loop matching the same five fields of the same
// rows. Goal: the keystroke at most 2 times the bare loop. The last line
// prints the ratio.
#include "ReservationBench.h"

#include "runtime/value/Object.h"

#include <cstdio>

namespace {

constexpr int kRows = 3000;
const QString kKeys[] = {QStringLiteral("7"), QStringLiteral("71"), QStringLiteral("t01"), QStringLiteral("dj26")};

// The list with 3,000 reservations loaded.
struct Scene : reservationbench::ListScene {
    Scene() : ListScene(kRows) { load(); }
    // One keystroke: the search and the frame that shows it.
    std::size_t keystroke(const QString& key)
    {
        view->doSearch(key);
        clock.stepFrame();
        return view->shownRows().size();
    }
};

// The bare loop: the same five fields of the same rows, the matches kept.
std::size_t bareMatch(const std::vector<rt::Value>& rows, const QString& key, std::vector<rt::Value>& out)
{
    static const QString fields[] = {QStringLiteral("tableno"), QStringLiteral("phone"), QStringLiteral("resName"),
                                     QStringLiteral("info"), QStringLiteral("email")};
    out.clear();
    for (const rt::Value& row : rows) {
        const auto o = row.asObject();
        for (const QString& f : fields) {
            const rt::Value v = o->get(f);
            if (!v.isNullOrUndefined() && v.toString().contains(key, Qt::CaseInsensitive)) {
                out.push_back(row);
                break;
            }
        }
    }
    return out.size();
}

void BM_ReservationKeystroke(benchmark::State& state)
{
    Scene scene;
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.keystroke(kKeys[n++ % 4]));
}
BENCHMARK(BM_ReservationKeystroke)->Unit(benchmark::kMillisecond);

void BM_BareMatch(benchmark::State& state)
{
    Scene scene;
    const std::vector<rt::Value> rows = scene.view->loadedRows();
    std::vector<rt::Value> out;
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bareMatch(rows, kKeys[n++ % 4], out));
}
BENCHMARK(BM_BareMatch)->Unit(benchmark::kMillisecond);

double ratio(int blocks, int keys)
{
    Scene scene;
    const std::vector<rt::Value> rows = scene.view->loadedRows();
    std::vector<rt::Value> out;
    std::vector<double> screenMs, bareMs;
    QElapsedTimer t;
    for (int b = 0; b < blocks; ++b) {
        for (int i = 0; i < keys; ++i) {
            const QString& key = kKeys[i % 4];
            t.start();
            const std::size_t shown = scene.keystroke(key);
            screenMs.push_back(double(t.nsecsElapsed()) / 1e6);
            t.start();
            const std::size_t matched = bareMatch(rows, key, out);
            bareMs.push_back(double(t.nsecsElapsed()) / 1e6);
            if (shown != matched)
                std::printf("the two sides differ on \"%s\": %zu against %zu\n", qPrintable(key), shown, matched);
        }
    }
    const double screen = screenbench::median(screenMs), bare = screenbench::median(bareMs);
    std::printf("keystroke over %d reservations, median of %d: the screen %.3f ms, the bare loop %.3f ms\n", kRows,
                blocks * keys, screen, bare);
    return screen / bare;
}

} // namespace

int main(int argc, char** argv)
{
    return screenbench::runBenchmarks(argc, argv, [] {
        const double r = ratio(5, 40);
        std::printf("goal ratio: search keystroke %.2f (the screen / the bare loop; goal <= 2: %s)\n", r,
                    r <= 2 ? "met" : "missed");
    });
}
