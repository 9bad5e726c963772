/*
 * Runs cache synchronisations against a scripted server on a test clock, and checks the events
 * fired, the downloads asked for, and the rows and versions left in the local database. A test
 * lists the server's versions, puts packed records under their entity names and calls runSync(),
 * which moves the clock until success or error. An entity is downloaded when its stored version is
 * missing or older than the listed one, so successive runs in a test build on what earlier ones
 * stored. storeRecords() and asyncCodeTransaction() are also called directly.
 */
#include "UtilFixture.h"

#include "entity/CodeBase.h"
#include "entity/CodeCache.h"
#include "entity/CodeTransaction.h"
#include "entity/PosIp.h"
#include "entity/PosPccodeNote.h"
#include "entity/PosPluAll.h"
#include "entity/PosSortAll.h"
#include "entity/SysOption.h"
#include "runtime/amf/Amf3.h"
#include "runtime/files/Zlib.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"

namespace {

// These names tie a version entry to its download and to the local table. A name the
// synchronisation does not know is passed over without a download.
const QString kSys = "com.zarvelle.entity.SysOption";
const QString kCode = "com.zarvelle.entity.CodeBase";
const QString kPlu = "com.zarvelle.entity.PosPluAll";
const QString kSort = "com.zarvelle.entity.PosSortAll";
const QString kIp = "com.zarvelle.entity.PosIp";
const QString kNote = "com.zarvelle.entity.PosPccodeNote";

// One fixed instant plus n seconds, so a higher n is a newer version and equal numbers are exactly
// equal times: version(2) is 1000 ms after version(1).
QDateTime version(int n)
{
    return QDateTime::fromMSecsSinceEpoch(1714521600000LL + n * 1000LL, Qt::UTC);
}

// The id is the key of the stored version row, so a later entry with the same id updates that row,
// and localVersion() finds it under the same id.
std::shared_ptr<model::CodeCache> entry(const QString& id, const QString& entity, const QDateTime& when,
                                        const QString& hotel = "1")
{
    auto c = std::make_shared<model::CodeCache>();
    c->setId(id);
    c->setEntityName(entity);
    c->setHotelGroupId("1");
    c->setHotelId(hotel);
    c->setModifyDatetime(when);
    return c;
}

// The download form: a zlib stream holding one AMF3 list of records.
template<class T>
rt::Value pack(const std::vector<std::shared_ptr<T>>& records)
{
    // The order matters to the reader, which has to inflate first and decode the AMF3 list
    // afterwards.
    return rt::Value::bytes(rt::zlib::deflate(rt::amf3Encode(rt::Value(model::listOf(records)))));
}

// Ids depend on prefix, hotel and index but not on the tag. Two calls with the same prefix and
// hotel therefore give new values for the same records, while different hotels do not collide.
template<class T>
std::vector<std::shared_ptr<T>> rows(const QString& prefix, int n, const QString& tag, const QString& hotel = "1")
{
    std::vector<std::shared_ptr<T>> out;
    for (int i = 0; i < n; ++i) {
        auto r = std::make_shared<T>();
        // Prefix "c", hotel "1" and index 0 give "c-1-0".
        r->setId(QString("%1-%2-%3").arg(prefix, hotel).arg(i));
        r->setHotelGroupId("1");
        r->setHotelId(hotel);
        r->set("code", rt::Value(tag + QString::number(i)));
        out.push_back(r);
    }
    return out;
}

// Plays the server and answers inside the call itself, so the test clock is the one thing a run
// waits for. Tests change its fields between runs to move the server on or to make it fail.
class FakeSource : public ICacheSource {
public:
    std::vector<std::shared_ptr<model::CodeCache>> versions;
    // Keyed by entity name alone: two version entries of one entity get the same bytes, whichever
    // hotel they belong to.
    QHash<QString, rt::Value> downloads;
    int failOnDownload = 0; // 1-based call number that faults
    // Counts failed requests too and is not reset between runs, so a test that wants the n-th call
    // of a later run to fail sets it back to 0.
    int calls = 0;
    bool failList = false;
    // A request that faults is not noted here, so this lists answered downloads in the order they
    // were asked for.
    QStringList downloaded;
    // The clock reading at each download request.
    std::vector<double> downloadTimes;

    void findAllCodeCaches(Result ok, Fault fault) override
    {
        if (failList)
            fault("list refused");
        else
            ok(rt::Value(model::listOf(versions)));
    }
    void findCompressedCache(const rt::Value& date, const QString& name, Result ok, Fault fault) override
    {
        // A null date is expected of each request: the synchronisation asks for the complete set,
        // not for changes since some time.
        EXPECT_TRUE(date.isNull());
        // The counter is raised before the comparison, so the default 0 matches no call.
        if (++calls == failOnDownload) {
            fault("connection reset");
            return;
        }
        // Noted before ok() is called, because the handler runs inside that call and may already
        // lead to events a test looks at.
        downloaded << name;
        downloadTimes.push_back(rt::Clock::now());
        // An entity without a prepared download is answered with null, which the synchronisation
        // takes as a set without records.
        ok(downloads.value(name, rt::Value::null()));
    }
    // This and the two fields below script the separate refresh of payment codes, which asks for
    // one version and then for the codes themselves.
    std::shared_ptr<model::CodeCache> serverPayVersion;
    rt::Value payCodes;
    int payCodeCalls = 0;
    void findCodecacheByCode(const QString&, const QString&, Result ok, Fault) override
    {
        ok(rt::Value(serverPayVersion));
    }
    void findCodeTransaction2(const QString&, const rt::Value&, Result ok, Fault) override
    {
        ++payCodeCalls;
        ok(payCodes);
    }
};

class SyncTest : public UtilFixture {
protected:
    void SetUp() override
    {
        UtilFixture::SetUp();
        // A new source for each test. The fixture keeps a shared pointer to it, so a test can
        // change the script after SyncDBUtil has been given the source.
        source = std::make_shared<FakeSource>();
        SyncDBUtil::setSource(source);
    }

    // Runs one synchronisation to its end; answers the events in order.
    QStringList runSync()
    {
        QStringList log;
        auto s = SyncDBUtil::create();
        for (const QString& type : {SyncDBUtil::SYNC_START, SyncDBUtil::SYNC_PROCESS, SyncDBUtil::SYNC_SUCCESS,
                                    SyncDBUtil::SYNC_ERROR}) {
            // The listener takes the raw pointer. A shared one stored in the object's own listener
            // would keep the object alive for good. The pointer stays valid because s lives until
            // this function returns.
            s->addEventListener(type, [&log, s = s.get(), type](rt::Event&) {
                // Progress events are logged with their counters, as in "syncProcess 1/5"; the
                // others by name alone.
                log << (type == SyncDBUtil::SYNC_PROCESS
                            ? QString("%1 %2/%3").arg(type).arg(s->currentSyncCount).arg(s->totalSyncCount)
                            : type);
            });
        }
        s->run();
        // One advance covers the pause of one step. The limit of 100 rounds, 20 seconds on the
        // test clock, ends the loop if neither closing event comes, and the log then lacks both.
        for (int i = 0; i < 100 && !log.contains(SyncDBUtil::SYNC_SUCCESS) && !log.contains(SyncDBUtil::SYNC_ERROR); ++i)
            clock.advance(200);
        return log;
    }

    int count(const QString& table, const QString& hotel = "1")
    {
        BaseDaoImpl dao;
        // A table name cannot be a bound value in SQL, so it is put into the text; the hotel is
        // bound.
        return int(dao.count(QString("SELECT COUNT(*) FROM %1 WHERE hotelId = ?").arg(table), {rt::Value(hotel)}));
    }
    // Gives the stored time in milliseconds as text, so that a missing row can be shown as "none"
    // in the same comparison.
    QString localVersion(const QString& id)
    {
        auto v = EntityManager::getInstance().get<model::CodeCache>(id);
        return v ? QString::number(v->modifyDatetime().toMSecsSinceEpoch()) : QString("none");
    }

    rt::TestClock clock;
    std::shared_ptr<FakeSource> source;
};

TEST_F(SyncTest, AFaultOnTheThirdOfFiveKeepsTheCacheWholeAndTheNextRunCompletesIt)
{
    const QString names[5] = {kSys, kCode, kPlu, kSort, kIp};
    // Puts all five entities on one version and fills their downloads. The tag starts each
    // record's code, which later shows which run a row came from.
    auto fill = [&](int ver, const QString& tag) {
        source->versions.clear();
        for (int i = 0; i < 5; ++i)
            source->versions.push_back(entry(QString("v%1").arg(i), names[i], version(ver)));
        source->downloads[kSys] = pack(rows<model::SysOption>("s", 3, tag));
        source->downloads[kCode] = pack(rows<model::CodeBase>("c", 3, tag));
        source->downloads[kPlu] = pack(rows<model::PosPluAll>("p", 4, tag));
        source->downloads[kSort] = pack(rows<model::PosSortAll>("o", 2, tag));
        source->downloads[kIp] = pack(rows<model::PosIp>("i", 1, tag));
    };
    fill(1, "old");
    ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    EXPECT_EQ(count("PosPluAll"), 4);

    fill(2, "new");
    // Two menu items in place of four, so the row count alone tells which menu is stored.
    source->downloads[kPlu] = pack(rows<model::PosPluAll>("p", 2, "new"));
    // Downloads follow the version list, so the third call is the menu. The counter is reset below
    // because the first run has already used five calls.
    source->failOnDownload = 3;
    source->calls = 0;
    source->downloaded.clear();
    const QStringList log = runSync();
    // The failing step reports no progress, and the error ends the run: the two entities after the
    // menu are never asked for.
    EXPECT_EQ(log, QStringList({"syncStart", "syncProcess 1/5", "syncProcess 2/5", "syncError"}));
    EXPECT_EQ(source->downloaded, QStringList({kSys, kCode}));
    // The first two are new, the failed one and the two after it are as before.
    EXPECT_EQ(localVersion("v0"), QString::number(version(2).toMSecsSinceEpoch()));
    // The old version stays with the old rows. Were the new one recorded, the next run would take
    // the menu as up to date and never fetch it.
    EXPECT_EQ(localVersion("v2"), QString::number(version(1).toMSecsSinceEpoch()));
    EXPECT_EQ(count("PosPluAll"), 4);
    BaseDaoImpl dao;
    SQLHelper sh("SELECT * FROM PosPluAll WHERE code LIKE 'old%'");
    // The four rows are also still the old ones by content, not just by number.
    EXPECT_EQ(dao.findShWith<model::PosPluAll>(sh).size(), 4u);

    source->failOnDownload = 0;
    source->downloaded.clear();
    EXPECT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    // The next run picks up where the fault was: the two entities stored before it already have
    // version 2 and are skipped.
    EXPECT_EQ(source->downloaded, QStringList({kPlu, kSort, kIp}));
    EXPECT_EQ(count("PosPluAll"), 2);
    EXPECT_EQ(localVersion("v4"), QString::number(version(2).toMSecsSinceEpoch()));
}

TEST_F(SyncTest, EmptyListSucceedsAtOnceAndUnknownEntitiesCostOneStep)
{
    // With nothing listed there is no start event, just the success.
    EXPECT_EQ(runSync(), QStringList({"syncSuccess"}));
    source->versions = {entry("a", "com.zarvelle.entity.Other", version(1)), entry("b", kIp, version(1))};
    // The unknown entity counts towards the total and reports its progress, but asks for no
    // download.
    EXPECT_EQ(runSync(), QStringList({"syncStart", "syncProcess 1/2", "syncProcess 2/2", "syncSuccess"}));
    EXPECT_EQ(source->downloaded, QStringList({kIp}));
    // An equal version is up to date.
    EXPECT_EQ(runSync().size(), 4);
    EXPECT_EQ(source->downloaded.size(), 1);
    source->failList = true;
    // When the list itself fails, the error comes without a start event.
    EXPECT_EQ(runSync(), QStringList({"syncError"}));
}

TEST_F(SyncTest, ADownloadReplacesOnlyItsHotelsRowsAndAnEmptyOneStillRecordsTheVersion)
{
    source->versions = {entry("a", kCode, version(1), "1"), entry("b", kCode, version(1), "2")};
    source->downloads[kCode] = pack(rows<model::CodeBase>("c", 3, "x", "1"));
    runSync();
    source->versions = {entry("a", kCode, version(2), "1")};
    // The server now has a newer version with no records. Hotel 1's rows must go, and the version
    // must still be stored, or later runs would ask for the same empty set again.
    source->downloads[kCode] = rt::Value::null();
    ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    EXPECT_EQ(count("CodeBase", "1"), 0);
    EXPECT_EQ(localVersion("a"), QString::number(version(2).toMSecsSinceEpoch()));
}

TEST_F(SyncTest, TheCacheFileJournalsAheadAndAnotherConnectionReadsWhatTheSyncCommitted)
{
    source->versions = {entry("a", kCode, version(1), "1")};
    source->downloads[kCode] = pack(rows<model::CodeBase>("c", 3, "x", "1"));
    ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    // the program's own connection stays open; a second one on the file
    // sees the rows and their version row
    rt::sql::Connection other(storage + "/db/Zarvelle.db");
    // Write-ahead mode is recorded in the database file, so a second connection reports it without
    // setting it.
    EXPECT_EQ(other.query("PRAGMA journal_mode").value(0).values.value(0).toString(), "wal");
    EXPECT_EQ(other.query("SELECT COUNT(*) FROM CodeBase WHERE hotelId = '1'").value(0).values.value(0).toInt(), 3);
    // Rows and version belong together: a version without its rows would keep them from being
    // downloaded.
    EXPECT_EQ(other.query("SELECT COUNT(*) FROM CodeCache WHERE id = 'a'").value(0).values.value(0).toInt(), 1);
}

TEST_F(SyncTest, DroppingTheMenuTableForgetsEveryHotelsMenuVersion)
{
    source->versions = {entry("h1", kPlu, version(1), "1"), entry("h2", kPlu, version(1), "2")};
    source->downloads[kPlu] = pack(rows<model::PosPluAll>("p", 2, "x", "1"));
    runSync();
    // A newer menu for hotel 1 alone. Storing it drops the whole menu table, hotel 2's rows
    // included, so a version kept for hotel 2 would claim rows that are gone.
    source->versions = {entry("h1", kPlu, version(2), "1")};
    ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    EXPECT_EQ(localVersion("h2"), "none"); // so hotel 2 downloads its menu again
    // The server's version for hotel 2 has not changed. It is downloaded just because the local
    // version row is missing.
    source->versions = {entry("h2", kPlu, version(1), "2")};
    source->downloaded.clear();
    runSync();
    EXPECT_EQ(source->downloaded, QStringList({kPlu}));
}

// A run keeps the version rows it read and wrote: a drop of a menu book
// table within the run forgets every hotel's version of it, so a later
// step of the same run downloads its hotel's books again.
TEST_F(SyncTest, WithinARunADroppedTableDownloadsTheOtherHotelsVersionsAgain)
{
    std::vector<std::shared_ptr<model::PosPccodeNote>> notes;
    // One download carries both hotels' records, since the fake source does not tell hotels apart.
    for (const QString hotel : {"1", "2"}) {
        auto n = std::make_shared<model::PosPccodeNote>();
        n->setId("n" + hotel);
        n->setHotelGroupId("1");
        n->setHotelId(hotel);
        notes.push_back(n);
    }
    source->downloads[kNote] = pack(notes);
    // first stored without a drop: both hotels' versions are kept
    source->versions = {entry("b1", kNote, version(1), "1"), entry("b2", kNote, version(1), "2")};
    ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    ASSERT_EQ(localVersion("b2"), QString::number(version(1).toMSecsSinceEpoch()));

    // hotel 1's newer books drop the table and both versions; hotel 2's,
    // unchanged on the server, are then no longer stored
    source->versions = {entry("b1", kNote, version(2), "1"), entry("b2", kNote, version(1), "2")};
    source->downloaded.clear();
    ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    // The first download is hotel 1's newer version. The second is hotel 2's equal one, which the
    // drop in the first step has made missing; a version list read once at the start of the run
    // would overlook that.
    EXPECT_EQ(source->downloaded, QStringList({kNote, kNote}));
    EXPECT_EQ(localVersion("b1"), QString::number(version(2).toMSecsSinceEpoch()));
    EXPECT_EQ(localVersion("b2"), QString::number(version(1).toMSecsSinceEpoch()));
    // One row for each hotel: the second download, which holds hotel 1's record again, has neither
    // doubled nor removed it.
    EXPECT_EQ(count("PosPccodeNote", "1"), 1);
    EXPECT_EQ(count("PosPccodeNote", "2"), 1);

    // and a run with nothing newer downloads nothing
    source->downloaded.clear();
    ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    EXPECT_TRUE(source->downloaded.isEmpty());
}

// The version rows a run keeps between its steps are read again when
// anything else changed the cache meanwhile.
TEST_F(SyncTest, AVersionChangedBetweenTwoStepsIsReadAgain)
{
    // Each case changes the cache while a run is between its two steps and names what the second
    // step must then download.
    struct Case {
        const char* what;
        std::function<void()> change; // run between the first and the second step
        QStringList downloaded;       // by the second step
    };
    const Case cases[] = {
        {"nothing", [] {}, {}},
        {"its row deleted",
         [] { BaseDaoImpl().bulkUpdate("DELETE FROM CodeCache WHERE id = ?", {rt::Value("b")}); },
         {kCode}},
        {"its row made older",
         [] {
             // The column holds milliseconds since the epoch as a number, so the older time is
             // bound in that form.
             BaseDaoImpl().bulkUpdate("UPDATE CodeCache SET modifyDatetime = ? WHERE id = ?",
                                      {rt::Value(double(version(0).toMSecsSinceEpoch())), rt::Value("b")});
         },
         {kCode}},
        {"the version table dropped",
         [] { BaseDaoImpl().dropTable("drop table IF EXISTS CodeCache", model::CodeCache::staticInfo()); },
         {kCode}},
        {"the cache reopened, its row deleted on the new connection",
         [] {
             // After the reset the next DAO works on a new connection, so the run cannot count on
             // its old one to notice the deletion.
             EntityManager::reset();
             BaseDaoImpl().bulkUpdate("DELETE FROM CodeCache WHERE id = ?", {rt::Value("b")});
         },
         {kCode}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->versions = {entry("a", kIp, version(1)), entry("b", kCode, version(1))};
        // Brings both versions back into the cache first, whatever the case before removed, so
        // each case starts from an up-to-date state.
        ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
        ASSERT_EQ(localVersion("b"), QString::number(version(1).toMSecsSinceEpoch()));

        source->downloaded.clear();
        auto s = SyncDBUtil::create();
        bool done = false, changed = false;
        // The progress event of the first entry comes before the second entry is checked, which
        // makes it the place for the change. The flag keeps the second event from repeating it.
        s->addEventListener(SyncDBUtil::SYNC_PROCESS, [&](rt::Event&) {
            if (!changed) {
                changed = true;
                c.change();
            }
        });
        s->addEventListener(SyncDBUtil::SYNC_SUCCESS, [&](rt::Event&) { done = true; });
        s->run();
        for (int i = 0; i < 20 && !done; ++i)
            clock.advance(200);
        ASSERT_TRUE(done);
        // The first entry is never in the list: it was already passed as up to date when the
        // change came.
        EXPECT_EQ(source->downloaded, c.downloaded);
        // In each case the run ends with the listed version stored again.
        EXPECT_EQ(localVersion("b"), QString::number(version(1).toMSecsSinceEpoch()));
    }
}

// A download that names one identity twice stores it once, with the later
// row's values in the place of the first, into a new table as into one that
// holds other hotels' rows.
TEST_F(SyncTest, ADownloadRepeatingAnIdentityKeepsItsLastValuesInTheFirstOnesPlace)
{
    const auto stored = [] {
        QStringList out;
        // Ordering by rowid shows the order of insertion, so the comparison covers a record's
        // place as well as its values.
        for (const auto& r : EntityManager::getInstance().sqlConnection().query(
                 "SELECT id, hotelId, code FROM CodeBase ORDER BY rowid"))
            out << r.values[0].toString() + "/" + r.values[1].toString() + "/" + r.values[2].toString();
        return out;
    };
    auto download = [](const QString& hotel) {
        auto list = rows<model::CodeBase>("c", 3, "first", hotel);
        auto again = rows<model::CodeBase>("c", 1, "again", hotel);
        // Placed at index 2, the repeat follows c-1-1: the ids arrive as c-1-0, c-1-1, c-1-0,
        // c-1-2, with code "again0" on the second c-1-0.
        list.insert(list.begin() + 2, again.front());
        return model::listOf(list);
    };
    SyncDBUtil::storeRecords(*entry("h1", kCode, version(1), "1"), download("1"), false);
    // Three rows from four records: the repeated id keeps the first place and takes the later
    // code.
    EXPECT_EQ(stored(), QStringList({"c-1-0/1/again0", "c-1-1/1/first1", "c-1-2/1/first2"}));
    SyncDBUtil::storeRecords(*entry("h2", kCode, version(1), "2"), download("2"), false);
    SyncDBUtil::storeRecords(*entry("h1", kCode, version(2), "1"), download("1"), false);
    // Storing hotel 1 again deletes its rows and inserts new ones, so they now come after hotel
    // 2's, which were not touched.
    EXPECT_EQ(stored(), QStringList({"c-2-0/2/again0", "c-2-1/2/first1", "c-2-2/2/first2", "c-1-0/1/again0",
                                     "c-1-1/1/first1", "c-1-2/1/first2"}));
    EXPECT_EQ(localVersion("h1"), QString::number(version(2).toMSecsSinceEpoch()));
    EXPECT_EQ(localVersion("h2"), QString::number(version(1).toMSecsSinceEpoch()));
}

TEST_F(SyncTest, DamagedDownloadChangesNothing)
{
    source->versions = {entry("a", kSort, version(1))};
    source->downloads[kSort] = pack(rows<model::PosSortAll>("o", 2, "x"));
    runSync();
    source->versions = {entry("a", kSort, version(2))};
    // These bytes fail while being unpacked, which has to happen before the old rows are removed.
    source->downloads[kSort] = rt::Value::bytes("not a zlib stream");
    EXPECT_EQ(runSync().last(), SyncDBUtil::SYNC_ERROR);
    EXPECT_EQ(count("PosSortAll"), 2);
    // With the old version kept, the next run tries the download again.
    EXPECT_EQ(localVersion("a"), QString::number(version(1).toMSecsSinceEpoch()));
    // A list holding something other than the entity's records.
    source->downloads[kSort] = pack(rows<model::PosIp>("i", 1, "x"));
    // This one unpacks and decodes without trouble but holds another entity's records, so the type
    // has to be checked too before the stored rows are given up.
    EXPECT_EQ(runSync().last(), SyncDBUtil::SYNC_ERROR);
    EXPECT_EQ(count("PosSortAll"), 2);
}

TEST_F(SyncTest, RebuildDownloadsEverythingAndLeavesTheVersionTableEmpty)
{
    source->versions = {entry("a", kIp, version(1)), entry("b", kCode, version(1))};
    runSync();
    // The flag asks the next run for a rebuild. Both versions are equal to the server's, so
    // without it nothing would be downloaded.
    EncryptedLocalStoreUtil::setItem("db_build_flag", "true");
    source->downloaded.clear();
    EXPECT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    EXPECT_EQ(source->downloaded, QStringList({kIp, kCode}));
    // The run clears the flag itself, otherwise each later run would rebuild as well.
    EXPECT_EQ(EncryptedLocalStoreUtil::getItem("db_build_flag"), "false");
    // A null answer means that no version row is left. The following run therefore finds versions
    // missing and downloads again.
    EXPECT_FALSE(EntityManager::getInstance().findAll(model::CodeCache::staticInfo()));
}

TEST_F(SyncTest, MenuBooksAreStoredOnlyWhenValidOnTheBusinessDate)
{
    const QDateTime biz(QDate(2024, 5, 1), QTime(0, 0), Qt::LocalTime);
    auto day = [](int m, int d) { return QDateTime(QDate(2024, m, d), QTime(0, 0), Qt::LocalTime); };
    struct Case {
        QDateTime effective, expiry;
        bool stored;
    };
    // Both limits are inclusive and a missing date leaves that side open. With 1 May as the
    // business date, a start or an end on 1 May is valid, while a start on 2 May or an end on 30
    // April is not.
    const Case cases[] = {
        {{}, {}, true},           {day(5, 2), {}, false},         {day(5, 1), {}, true},
        {{}, day(5, 1), true},    {{}, day(4, 30), false},        {day(4, 1), day(5, 31), true},
        {day(5, 2), day(5, 31), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SyncDBUtil::menuBookValid(c.effective, c.expiry, biz), c.stored)
            << c.effective.toString().toStdString() << " " << c.expiry.toString().toStdString();

    // The third function supplies the business date; the first two are left unset. The date comes
    // from the session, not from the test clock.
    SessionScope::setProvider({{}, {}, [biz] { return biz; }});
    std::vector<std::shared_ptr<model::PosPccodeNote>> notes;
    for (int i = 0; i < 3; ++i) {
        auto n = std::make_shared<model::PosPccodeNote>();
        n->setId(QString::number(i));
        n->setHotelGroupId("1");
        n->setHotelId("1");
        notes.push_back(n);
    }
    // The first note has no dates and is stored, the second starts a day too late and the third
    // ended a day too early, which leaves one row of three.
    notes[1]->setEffectiveDate(day(5, 2));
    notes[2]->setExpiryDate(day(4, 30));
    source->versions = {entry("n", kNote, version(1))};
    source->downloads[kNote] = pack(notes);
    ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
    EXPECT_EQ(count("PosPccodeNote"), 1);
}

} // namespace

namespace {

TEST_F(SyncTest, PaymentCodesOfOneHotelAreRefreshedWhenTheirVersionIsNewer)
{
    const QString kPay = "com.zarvelle.entity.CodeTransaction";
    // This path takes a plain list of records, not the packed form that pack() makes for the other
    // downloads.
    auto codes = [](int n, const QString& hotel) {
        auto list = rt::Array::make();
        for (int i = 0; i < n; ++i) {
            auto t = std::make_shared<model::CodeTransaction>();
            t->setId(QString("t%1-%2").arg(hotel).arg(i));
            t->setHotelGroupId("1");
            t->setHotelId(hotel);
            list->push(rt::Value(t));
        }
        return rt::Value(list);
    };
    source->serverPayVersion = entry("pay7", kPay, version(5), "7");
    source->payCodes = codes(3, "7");
    auto s = SyncDBUtil::create();
    // No clock is moved here: the source answers at once and this refresh has no pause, so the
    // rows are in place when the call returns.
    s->asyncCodeTransaction("7");
    EXPECT_EQ(count("CodeTransaction", "7"), 3);
    EXPECT_EQ(localVersion("pay7"), QString::number(version(5).toMSecsSinceEpoch()));
    s->asyncCodeTransaction("7"); // the same version: nothing fetched
    EXPECT_EQ(source->payCodeCalls, 1);
    source->serverPayVersion = entry("pay7", kPay, version(6), "7");
    source->payCodes = codes(1, "7");
    s->asyncCodeTransaction("7");
    // One row where there were three: the hotel's old codes are replaced, not added to.
    EXPECT_EQ(count("CodeTransaction", "7"), 1);
    EXPECT_EQ(localVersion("pay7"), QString::number(version(6).toMSecsSinceEpoch()));
}

TEST_F(SyncTest, EveryStepWaits200msOnTheClock)
{
    source->versions = {entry("a", kSys, version(1)), entry("b", kCode, version(1)),
                        entry("c", "com.zarvelle.entity.Other", version(1))};
    QStringList log;
    auto s = SyncDBUtil::create();
    const double t0 = clock.now();
    // Times are logged relative to the start, so the clock's initial reading does not matter.
    auto at = [&] { return QString::number(clock.now() - t0); };
    for (const QString& type : {SyncDBUtil::SYNC_START, SyncDBUtil::SYNC_PROCESS, SyncDBUtil::SYNC_SUCCESS,
                                SyncDBUtil::SYNC_ERROR})
        s->addEventListener(type, [&, type](rt::Event&) { log << type + "@" + at(); });
    s->run();
    EXPECT_EQ(log, QStringList({"syncStart@0"}));
    // 199 ms and then 1 ms more test both sides of the 200 ms limit.
    clock.advance(199);
    EXPECT_TRUE(source->downloadTimes.empty()) << "a download before the pause ended";
    clock.advance(1);
    ASSERT_EQ(source->downloadTimes.size(), 1u);
    EXPECT_EQ(source->downloadTimes[0] - t0, 200);
    // At 399 ms the second download must still be waiting: its pause begins when the first step is
    // done.
    clock.advance(199);
    EXPECT_EQ(source->downloadTimes.size(), 1u);
    // One long advance passes several pauses. Each timer still sees the time at which it was due,
    // so the log shows 400, 600 and 800 and not the final 1400.
    clock.advance(1001);
    EXPECT_EQ(source->downloaded, QStringList({kSys, kCode}));
    ASSERT_EQ(source->downloadTimes.size(), 2u);
    EXPECT_EQ(source->downloadTimes[1] - t0, 400);
    // A passed-over entry and the closing step wait as long as a download.
    EXPECT_EQ(log, QStringList({"syncStart@0", "syncProcess@200", "syncProcess@400", "syncProcess@600",
                                "syncSuccess@800"}));
}

// "last_is_train" holds the training mode of the last run: a run in the other
// mode forgets every cached version, so everything downloads again.
TEST_F(SyncTest, ASwitchOfTrainingModeDropsTheVersionTable)
{
    source->versions = {entry("a", kIp, version(1)), entry("b", kCode, version(1))};
    struct Case {
        const char* lastIsTrain;
        bool isTrain;
        bool dropped;
    };
    // The versions are dropped when the stored mode is the opposite of the current one, in either
    // direction, and are kept when the two agree.
    const Case cases[] = {
        {"true", false, true},  {"false", true, true},  {"true", true, false},
        {"false", false, false}, {"", false, false},    {"", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("last_is_train \"%1\", training %2").arg(c.lastIsTrain).arg(c.isTrain).toStdString());
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::LAST_IS_TRAIN, "");
        LoadConfig::isTrain = false;
        // A run in normal mode puts both versions back after a case that dropped them, so the next
        // case starts from a full cache.
        ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
        ASSERT_EQ(localVersion("a"), QString::number(version(1).toMSecsSinceEpoch()));

        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::LAST_IS_TRAIN, c.lastIsTrain);
        LoadConfig::isTrain = c.isTrain;
        source->downloaded.clear();
        ASSERT_EQ(runSync().last(), SyncDBUtil::SYNC_SUCCESS);
        if (c.dropped) {
            // Both versions equal the server's, so these downloads can come just from the dropped
            // table.
            EXPECT_EQ(source->downloaded, QStringList({kIp, kCode}));
            // Dropped again at the closing step: no version survives the run.
            EXPECT_FALSE(EntityManager::getInstance().findAll(model::CodeCache::staticInfo()));
        } else {
            EXPECT_TRUE(source->downloaded.isEmpty());
            EXPECT_EQ(localVersion("b"), QString::number(version(1).toMSecsSinceEpoch()));
        }
    }
}

} // namespace
