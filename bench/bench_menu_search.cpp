// One keystroke of the menu browser's search over 20,000 cached menu items
// (the matching dishes of the whole list, by help code, code, scan code or
// name, case ignored), beside the bare SQLite query of the local cache that
// does the same match and reads the same rows' ids. Goal: the search costs
// at most 1.5 times the query; the last line prints that ratio.

#include "BenchFolder.h"
#include "entity/ModelAliases.h"
#include "entity/PosPluAll.h"
#include "runtime/storage/Folders.h"
#include "runtime/value/Array.h"
#include "util/cache/EntityManager.h"
#include "util/cache/PosIpUtil.h"
#include "view/orderview/MenuSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kItems = 20000;
// what an operator types, one keystroke after another
const char* const kKeys[] = {"g", "gb", "gbj", "宫", "宫保", "69", "6901", "p1", "p12", "p123", "j", "jd"};
constexpr int kKeyCount = int(std::size(kKeys));

struct Menu {
    std::shared_ptr<rt::Array> all;
    views::MenuSearch search;
};

Menu& menu()
{
    static Menu* m = [] {
        auto* x = new Menu;
        rt::Folders::setStorageDir(benchfolder::dir().path());
        model::registerModelAliases();
        EntityManager::reset();
        EntityManager::getInstance().setSqlConnection(
            std::make_shared<rt::sql::Connection>(benchfolder::dir().path() + QStringLiteral("/menu.db")));
        EntityManager& em = EntityManager::getInstance();
        rt::sql::Connection& c = em.sqlConnection();
        em.loadClass(model::PosPluAll::staticInfo());
        static const char* names[] = {"宫保鸡丁", "鱼香肉丝", "麻婆豆腐", "清蒸鲈鱼", "扬州炒饭",
                                      "东坡肉", "水煮牛肉", "白灼菜心", "酸辣汤", "杨枝甘露"};
        static const char* help[] = {"GBJD", "YXRS", "MPDF", "QZLY", "YZCF", "DPR", "SZNR", "BZCX", "SLT", "YZGL"};
        c.begin();
        rt::sql::Statement st = c.prepare(QStringLiteral(
            "INSERT INTO PosPluAll (id, hotelGroupId, hotelId, code, sortCode, flag, listOrder, isHalt, descript, "
            "helpcode, scanCode, price, unit) VALUES (?, '1', '1', ?, ?, '0000000000', ?, 'F', ?, ?, ?, '38.00', '份')"));
        for (int i = 0; i < kItems; ++i) {
            st.reset();
            st.bindAll({QStringLiteral("p%1").arg(i), QStringLiteral("P%1").arg(i), QStringLiteral("S%1").arg(i % 40),
                        i % 100, QStringLiteral("%1%2").arg(QString::fromUtf8(names[i % 10])).arg(i),
                        QStringLiteral("%1%2").arg(QString::fromLatin1(help[i % 10])).arg(i % 1000),
                        i % 3 ? QString() : QStringLiteral("69%1").arg(100000000 + i)});
            st.exec();
        }
        c.commit();
        // the browser's whole list, as a rebuild reads it
        x->all = PosIpUtil::getPosPluAllByCodeInit({});
        x->search.setDishes(x->all);
        return x;
    }();
    return *m;
}

std::size_t browserKeystroke(int i)
{
    auto hits = menu().search.search(QString::fromUtf8(kKeys[i % kKeyCount]));
    return hits->length();
}

// The same match in the cache's SQLite table, ids read.
std::size_t sqliteKeystroke(int i)
{
    rt::sql::Connection& c = EntityManager::getInstance().sqlConnection();
    rt::sql::Statement st = c.prepare(QStringLiteral(
        "SELECT id FROM PosPluAll WHERE hotelGroupId = '1' and hotelId = '1' and isHalt = 'F' and "
        "(instr(lower(ifnull(helpcode, '')), ?1) > 0 or instr(lower(ifnull(code, '')), ?1) > 0 or "
        "instr(lower(ifnull(scanCode, '')), ?1) > 0 or instr(lower(ifnull(descript, '')), ?1) > 0) "
        "ORDER BY sortCode, listOrder, code"));
    st.bindAll({QString::fromUtf8(kKeys[i % kKeyCount]).toLower()});
    std::size_t n = 0;
    while (st.step()) {
        benchmark::DoNotOptimize(st.value(0));
        ++n;
    }
    return n;
}

void BM_BrowserSearchKeystroke(benchmark::State& state)
{
    menu();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(browserKeystroke(i++));
}
BENCHMARK(BM_BrowserSearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_BaselineSqliteMatch(benchmark::State& state)
{
    menu();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sqliteKeystroke(i++));
}
BENCHMARK(BM_BaselineSqliteMatch)->Unit(benchmark::kMicrosecond);

// Both sides alternating over the same keystrokes, so the ratio comes from the same conditions.
double keystrokeRatio(int rounds)
{
    menu();
    qint64 ours = 0, bare = 0;
    for (int r = 0; r < rounds; ++r)
        for (int k = 0; k < kKeyCount; ++k) {
            QElapsedTimer t;
            t.start();
            const std::size_t a = browserKeystroke(k);
            ours += t.nsecsElapsed();
            t.restart();
            const std::size_t b = sqliteKeystroke(k);
            bare += t.nsecsElapsed();
            if (a != b)
                std::printf("mismatch for key %d: %zu dishes, %zu rows\n", k, a, b);
        }
    return bare > 0 ? double(ours) / double(bare) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double ratio = keystrokeRatio(20);
    std::printf("goal ratio: %.2f (browser search keystroke / bare SQLite match over %d items; goal <= 1.5: %s)\n",
                ratio, kItems, ratio <= 1.5 ? "met" : "missed");
    return 0;
}
