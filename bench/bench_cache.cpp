// Storing a full cache download (twelve entities: 20,000 menu items and
// 2,000 rows of every other table) through the synchronisation's store step,
// beside a plain SQLite loop inserting the same rows with one prepared
// statement and one transaction per table. The last two lines print the
// ratios of the store step, without and with inflating and decoding the
// downloads, to that loop (goal: at most 1.2 each). Then the menu queries of
// PosIpUtil over 20,000 items, beside the same statements read directly.

#include "BenchFolder.h"
#include "entity/CodeCache.h"
#include "entity/ModelAliases.h"
#include "entity/PosPluAll.h"
#include "runtime/amf/Amf3.h"
#include "runtime/files/Zlib.h"
#include "runtime/storage/Folders.h"
#include "runtime/value/Array.h"
#include "util/cache/EntityManager.h"
#include "util/config/FilePathUtil.h"
#include "util/cache/PosIpUtil.h"
#include "util/cache/RecordSql.h"
#include "util/cache/SyncDBUtil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Entity {
    std::shared_ptr<model::CodeCache> entry;
    std::shared_ptr<rt::Array> records;
    rt::Value compressed;
    const model::RecordInfo* info = nullptr;
};

struct Data {
    std::vector<Entity> entities;
};

void fill(model::Record& r, const model::RecordInfo& info, int i)
{
    for (const model::FieldInfo& f : info.fields()) {
        if (f.name == QLatin1String("id") || f.name == QLatin1String("hotelGroupId") || f.name == QLatin1String("hotelId"))
            continue;
        switch (f.kind) {
        case model::FieldKind::Text:
        case model::FieldKind::Decimal:
            r.setFieldValue(f.slot, rt::Value(QStringLiteral("%1-%2").arg(f.name).arg(i % 97)));
            break;
        case model::FieldKind::Int:
            r.setFieldValue(f.slot, rt::Value(i % 13));
            break;
        case model::FieldKind::DateTime:
            r.setFieldValue(f.slot, rt::Value::dateFromMs(1714521600000.0 + i));
            break;
        default:
            break;
        }
    }
}

Data& data()
{
    static Data* d = [] {
        auto* x = new Data;
        rt::Folders::setStorageDir(benchfolder::dir().path());
        model::registerModelAliases();
        int n = 0;
        for (const QString& name : SyncDBUtil::cachedEntityNames()) {
            Entity e;
            e.info = model::recordInfoByAlias(name);
            e.entry = std::make_shared<model::CodeCache>();
            e.entry->setId(QString::number(++n));
            e.entry->setEntityName(name);
            e.entry->setHotelGroupId("1");
            e.entry->setHotelId("1");
            e.entry->setModifyDatetime(QDateTime::currentDateTimeUtc());
            const int rows = name.endsWith(QLatin1String("PosPluAll")) ? 20000 : 2000;
            e.records = rt::Array::make();
            for (int i = 0; i < rows; ++i) {
                auto r = e.info->create();
                r->set("id", rt::Value(QStringLiteral("%1-%2").arg(n).arg(i)));
                r->set("hotelGroupId", rt::Value("1"));
                r->set("hotelId", rt::Value("1"));
                fill(*r, *e.info, i);
                if (name.endsWith(QLatin1String("PosPccodeNote"))) {
                    r->set("effectiveDate", rt::Value::null());
                    r->set("expiryDate", rt::Value::null());
                }
                e.records->push(rt::Value(r));
            }
            e.compressed = rt::Value::bytes(rt::zlib::deflate(rt::amf3Encode(rt::Value(e.records))));
            x->entities.push_back(std::move(e));
        }
        return x;
    }();
    return *d;
}

// A cache file opened as the program opens its cache (journal ahead), for
// the store step and the plain loop alike.
void useCacheFile(const QString& name)
{
    EntityManager::reset();
    auto c = std::make_shared<rt::sql::Connection>(benchfolder::dir().path() + QLatin1Char('/') + name);
    c->useWriteAheadLog();
    EntityManager::getInstance().setSqlConnection(c);
}

bool dropsTable(const Entity& e) { return e.entry->entityName().endsWith(QLatin1String("PosPluAll")); }

// The synchronisation's store step, from decoded records.
void storeTwelve()
{
    for (const Entity& e : data().entities)
        SyncDBUtil::storeRecords(*e.entry, e.records, dropsTable(e));
}

// The same with inflating and decoding the downloads.
void storeTwelveFromDownloads()
{
    for (const Entity& e : data().entities)
        SyncDBUtil::storeEntity(*e.entry, e.compressed, dropsTable(e));
}

void BM_StoreTwelveEntities(benchmark::State& state)
{
    useCacheFile(QStringLiteral("store.db"));
    for (auto _ : state)
        storeTwelve();
    state.SetItemsProcessed(state.iterations() * 42000);
}
BENCHMARK(BM_StoreTwelveEntities)->Unit(benchmark::kMillisecond);

void BM_StoreTwelveEntitiesFromDownloads(benchmark::State& state)
{
    useCacheFile(QStringLiteral("download.db"));
    for (auto _ : state)
        storeTwelveFromDownloads();
    state.SetItemsProcessed(state.iterations() * 42000);
}
BENCHMARK(BM_StoreTwelveEntitiesFromDownloads)->Unit(benchmark::kMillisecond);

// Baseline: the same rows, prepared once per table and inserted into the
// same tables (same columns and indexes), one transaction per table as the
// store step keeps each table with its version row.
struct Plain {
    QString table;
    QString insert;
    std::vector<QVector<rt::sql::SqlValue>> rows;
};

std::vector<Plain> plainRows()
{
    EntityManager& em = EntityManager::getInstance();
    std::vector<Plain> plain;
    for (const Entity& e : data().entities) {
        const cache::Table& t = em.loadClass(*e.info);
        Plain p;
        p.table = t.name;
        QStringList cols, marks;
        cols << t.idColumn.name;
        marks << QStringLiteral("?");
        for (const auto& c : t.columns) {
            cols << c.name;
            marks << QStringLiteral("?");
        }
        p.insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.name, cols.join(','), marks.join(','));
        for (const rt::Value& v : e.records->items()) {
            auto r = v.as<model::Record>();
            QVector<rt::sql::SqlValue> row;
            row << recordsql::toSql(e.info->fields()[size_t(t.idColumn.slot)], r->fieldValue(t.idColumn.slot));
            for (const auto& c : t.columns)
                row << recordsql::toSql(e.info->fields()[size_t(c.slot)], r->fieldValue(c.slot));
            p.rows.push_back(row);
        }
        plain.push_back(std::move(p));
    }
    return plain;
}

void plainInsertLoop(const std::vector<Plain>& plain)
{
    rt::sql::Connection& c = EntityManager::getInstance().sqlConnection();
    for (const Plain& p : plain) {
        c.begin();
        c.execute(QStringLiteral("DELETE FROM %1 WHERE hotelGroupId = ? and hotelId = ?").arg(p.table),
                  {QStringLiteral("1"), QStringLiteral("1")});
        rt::sql::Statement st = c.prepare(p.insert);
        for (const auto& row : p.rows) {
            st.reset();
            for (int i = 0; i < row.size(); ++i)
                st.bind(i + 1, row[i]);
            st.exec();
        }
        c.commit();
    }
}

void BM_BaselinePlainInsertLoop(benchmark::State& state)
{
    useCacheFile(QStringLiteral("plain.db"));
    const std::vector<Plain> plain = plainRows();
    for (auto _ : state)
        plainInsertLoop(plain);
    state.SetItemsProcessed(state.iterations() * 42000);
}
BENCHMARK(BM_BaselinePlainInsertLoop)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- queries

void prepareMenu()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    useCacheFile(QStringLiteral("menu.db"));
    EntityManager& em = EntityManager::getInstance();
    rt::sql::Connection& c = em.sqlConnection();
    for (const char* n : {"CodeBase", "PosPccodeNote", "PosSortAll"})
        em.loadClass(*model::recordInfoByName(QString::fromLatin1(n)));
    c.begin();
    // 10 menu books of outlet 100, 20 categories each, 100 items per category.
    for (int b = 0; b < 10; ++b) {
        c.execute(QStringLiteral("INSERT INTO CodeBase (id, hotelGroupId, hotelId, parentCode, code, listOrder, isHalt) "
                                 "VALUES (?, '1', '1', 'pos_note', ?, ?, 'F')"),
                  {QStringLiteral("b%1").arg(b), QStringLiteral("B%1").arg(b), b});
        c.execute(QStringLiteral("INSERT INTO PosPccodeNote (id, hotelGroupId, hotelId, pccode, noteCode, isHalt) "
                                 "VALUES (?, '1', '1', '100', ?, 'F')"),
                  {QStringLiteral("l%1").arg(b), QStringLiteral("B%1").arg(b)});
        for (int s = 0; s < 20; ++s)
            c.execute(QStringLiteral("INSERT INTO PosSortAll (id, hotelGroupId, hotelId, code, pluCode, listOrder, isHalt) "
                                     "VALUES (?, '1', '1', ?, ?, ?, 'F')"),
                      {QStringLiteral("s%1-%2").arg(b).arg(s), QStringLiteral("S%1-%2").arg(b).arg(s),
                       QStringLiteral("B%1").arg(b), s});
    }
    em.loadClass(model::PosPluAll::staticInfo());
    rt::sql::Statement st = c.prepare(QStringLiteral(
        "INSERT INTO PosPluAll (id, hotelGroupId, hotelId, code, sortCode, flag, listOrder, isHalt, descript) "
        "VALUES (?, '1', '1', ?, ?, ?, ?, 'F', ?)"));
    for (int i = 0; i < 20000; ++i) {
        st.reset();
        const int cat = i % 200;
        st.bindAll({QStringLiteral("p%1").arg(i), QStringLiteral("P%1").arg(i),
                    QStringLiteral("S%1-%2").arg(cat / 20).arg(cat % 20),
                    i % 50 == 0 ? QStringLiteral("000001000") : QStringLiteral("000000000"), i % 100,
                    QStringLiteral("菜品%1").arg(i)});
        st.exec();
    }
    c.commit();
}

void BM_QueryCategoryItems(benchmark::State& state)
{
    prepareMenu();
    int i = 0;
    for (auto _ : state) {
        auto l = PosIpUtil::getPosPluAllByCode(QStringLiteral("S%1-%2").arg(i % 10).arg(i % 20));
        benchmark::DoNotOptimize(l);
        ++i;
    }
}
BENCHMARK(BM_QueryCategoryItems)->Unit(benchmark::kMicrosecond);

void BM_BaselineCategoryItemsDirect(benchmark::State& state)
{
    prepareMenu();
    rt::sql::Connection& c = EntityManager::getInstance().sqlConnection();
    int i = 0;
    for (auto _ : state) {
        rt::sql::Statement st = c.prepare(QStringLiteral(
            "SELECT * FROM PosPluAll WHERE hotelGroupId = ? and hotelId = ? and isHalt = 'F' and sortCode = ? "
            "and substr(flag, 7, 1) = '0' and (uidCode IS NULL or uidCode = '' or uidCode = code) "
            "ORDER BY listOrder, code"));
        st.bindAll({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("S%1-%2").arg(i % 10).arg(i % 20)});
        int n = 0;
        while (st.step()) {
            for (int k = 0; k < st.columnCount(); ++k)
                benchmark::DoNotOptimize(st.value(k));
            ++n;
        }
        benchmark::DoNotOptimize(n);
        ++i;
    }
}
BENCHMARK(BM_BaselineCategoryItemsDirect)->Unit(benchmark::kMicrosecond);

void BM_QueryOutletCategories(benchmark::State& state)
{
    prepareMenu();
    for (auto _ : state)
        benchmark::DoNotOptimize(PosIpUtil::getPosSortAllByPccode(QStringLiteral("100")));
}
BENCHMARK(BM_QueryOutletCategories)->Unit(benchmark::kMicrosecond);

void BM_QueryItemsOfFiveCategories(benchmark::State& state)
{
    prepareMenu();
    const QStringList cats = {"S0-1", "S1-2", "S2-3", "S3-4", "S4-5"};
    for (auto _ : state)
        benchmark::DoNotOptimize(PosIpUtil::getPosPluAllByCodeInit(cats));
}
BENCHMARK(BM_QueryItemsOfFiveCategories)->Unit(benchmark::kMicrosecond);

void BM_QueryRecommended(benchmark::State& state)
{
    prepareMenu();
    for (auto _ : state)
        benchmark::DoNotOptimize(PosIpUtil::getPosPluAllRecommendBySort(false, {}));
}
BENCHMARK(BM_QueryRecommended)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The goals: the three taken in turns, each on its own cache file in the
    // same folder and opened the same way, so all see the same machine. The
    // side that goes first changes from turn to turn (a turn's first side
    // meets what the previous turn left: dirty pages being written out, the
    // journal's checkpoint), and each ratio is the median of the turns' own
    // ratios, so a slow spell of the disk or the processor (other builds)
    // weighs on both sides of a ratio alike. One turn first that warms up.
    constexpr int kRounds = 9;
    std::vector<double> plain, store, download, storeRatios, downloadRatios;
    useCacheFile(QStringLiteral("goal-plain.db"));
    const std::vector<Plain> rows = plainRows();
    const auto timed = [](const QString& file, const auto& work) {
        useCacheFile(file);
        QElapsedTimer t;
        t.start();
        work();
        return t.nsecsElapsed() / 1e6;
    };
    for (int i = 0; i < kRounds + 1; ++i) {
        double p = 0, s = 0, d = 0;
        for (int k = 0; k < 3; ++k) {
            switch ((i + k) % 3) {
            case 0: p = timed(QStringLiteral("goal-plain.db"), [&] { plainInsertLoop(rows); }); break;
            case 1: s = timed(QStringLiteral("goal-store.db"), [] { storeTwelve(); }); break;
            default: d = timed(QStringLiteral("goal-download.db"), [] { storeTwelveFromDownloads(); }); break;
            }
        }
        if (i == 0)
            continue;
        plain.push_back(p);
        store.push_back(s);
        download.push_back(d);
        storeRatios.push_back(s / p);
        downloadRatios.push_back(d / p);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double storeRatio = median(storeRatios), downloadRatio = median(downloadRatios);
    std::printf("twelve tables, median of %d turns: plain insert loop %.1f ms (%.1f to %.1f), store step %.1f ms, "
                "from the downloads %.1f ms\n", kRounds, median(plain), *std::min_element(plain.begin(), plain.end()),
                *std::max_element(plain.begin(), plain.end()), median(store), median(download));
    std::printf("store ratio: %.2f (store step / plain insert loop, median of the turns; goal <= 1.2: %s)\n",
                storeRatio, storeRatio <= 1.2 ? "met" : "missed");
    std::printf("download ratio: %.2f (inflate, decode and store / plain insert loop, median of the turns; "
                "goal <= 1.2: %s)\n", downloadRatio, downloadRatio <= 1.2 ? "met" : "missed");
    return 0;
}
