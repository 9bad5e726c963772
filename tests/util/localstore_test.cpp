/*
 * Exercises the key and value store behind EncryptedLocalStoreUtil, a LocalStore table in
 * db/LocalStore.db under the storage folder, and the layers that reach such databases: the
 * connection registry, its entity managers and SrcDataUtil. Tests write through one layer and
 * often read the rows back over a connection of their own, so they see what is really in the file.
 * The connections are kept in the process, which is why a restart has to be imitated by a reset.
 */
#include "UtilFixture.h"

#include "runtime/files/Files.h"
#include "runtime/value/Array.h"

namespace {

using Store = EncryptedLocalStoreUtil;

class LocalStoreTest : public UtilFixture {};

TEST_F(LocalStoreTest, ReadAndWriteByKey)
{
    EXPECT_EQ(Store::getItem("never"), "");
    EXPECT_EQ(Store::getItem(QString()), "");
    Store::setItem("isHotel", "T");
    Store::setItem("isHotel", "F");
    // Quotes and a percent sign mean something in SQL text and LIKE patterns; they must work both
    // as a key and as a search text.
    const QString odd = "it's 100% \"odd\" key";
    Store::setItem(odd, "v");
    Store::setItem("blank", "");
    // On reading, a null value stays distinct from an empty one. The null key below stores
    // nothing.
    Store::setItem("none", QString());
    Store::setItem(QString(), "ignored");
    EXPECT_EQ(Store::getItem("isHotel"), "F");
    EXPECT_EQ(Store::getItem(odd), "v");
    EXPECT_EQ(Store::getItem("blank"), "");
    EXPECT_FALSE(Store::getItem("blank").isNull());
    EXPECT_TRUE(Store::getItem("none").isNull());

    rt::sql::Connection db(storage + "/db/LocalStore.db");
    EXPECT_EQ(db.query("SELECT * FROM LocalStore WHERE key = 'isHotel'").size(), 1);
    EXPECT_EQ(db.tableColumns("LocalStore"), QStringList({"id", "key", "value"}));
    EXPECT_EQ(Store::getItemList("is")->length(), 1u);
    EXPECT_EQ(Store::getItemList("it's 100%")->length(), 1u);
    // An empty search text matches all four keys: isHotel, the odd one, blank and none.
    EXPECT_EQ(Store::getItemList("")->length(), 4u);
}

TEST_F(LocalStoreTest, SeveralItemsAtOnceReachTheFileTogether)
{
    // on a fresh store, then over items already there
    Store::setItems({{"lastGroupCode", "ZV"}, {"hotelOrGroupCode", "H001"}});
    Store::setItem("db_build_flag", "false");
    // Known keys are updated in place and keep their ids, new ones are appended. So lastGroupCode
    // still comes first by id, with its new value.
    Store::setItems({{"db_build_flag", "true"}, {"lastGroupCode", "ZW"}, {"blank", ""}});
    Store::setItems({});
    rt::sql::Connection db(storage + "/db/LocalStore.db");
    const auto rows = db.query("SELECT key, value FROM LocalStore ORDER BY id");
    QStringList seen;
    for (const auto& r : rows)
        seen << r.values[0].toString() + "=" + r.values[1].toString();
    EXPECT_EQ(seen, QStringList({"lastGroupCode=ZW", "hotelOrGroupCode=H001", "db_build_flag=true", "blank="}));
    EXPECT_EQ(Store::getItem("lastGroupCode"), "ZW");
}

TEST_F(LocalStoreTest, DuplicateRowsFromElsewhereUseTheFirst)
{
    FilePathUtil::DB_FULL_PATH(); // creates the "db" folder
    {
        rt::sql::Connection db(storage + "/db/LocalStore.db");
        // The key column has no unique constraint, so equal keys can occur. Reading and writing
        // both settle on the lowest id: one becomes three and two is left alone.
        db.execute("CREATE TABLE LocalStore (id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT, value TEXT)");
        db.execute("INSERT INTO LocalStore (key, value) VALUES ('k', 'one'), ('k', 'two')");
    }
    EXPECT_EQ(Store::getItem("k"), "one");
    Store::setItem("k", "three");
    rt::sql::Connection db(storage + "/db/LocalStore.db");
    const auto rows = db.query("SELECT value FROM LocalStore ORDER BY id");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].values[0].toString(), "three");
    EXPECT_EQ(rows[1].values[0].toString(), "two");
}

TEST_F(LocalStoreTest, OlderInstallationIsCarriedOverOnce)
{
    // An older installation keeps its databases in "db" beside the program folder.
    const QString old = dir.path() + "/app/db/LocalStore.db";
    QDir().mkpath(dir.path() + "/app/db");
    {
        rt::sql::Connection db(old);
        db.execute("CREATE TABLE LocalStore (id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT, value TEXT)");
        db.execute("INSERT INTO LocalStore (key, value) VALUES ('hotelOrGroupCode', 'H001')");
    }
    EXPECT_EQ(Store::getItem("hotelOrGroupCode"), "H001");
    Store::setItem("hotelOrGroupCode", "H002");
    // Drops the state kept in the process, as a new start would, so the next getItem opens the
    // store again. The folders have to be set again afterwards.
    resetUtilTestState();
    rt::Folders::setProgramDir(program);
    rt::Folders::setStorageDir(storage);
    EXPECT_EQ(Store::getItem("hotelOrGroupCode"), "H002"); // the storage copy is never overwritten
}

TEST_F(LocalStoreTest, RegistryOpensOneConnectionPerName)
{
    LocalSQLConnection::getLocalEntityManager("LocalStore");
    LocalSQLConnection::getLocalEntityManager("LocalStore");
    EXPECT_EQ(LocalSQLConnection::connectionCount(), 1);
    // The registry goes by the name as given: these two spellings each add a connection, so 1
    // becomes 3.
    LocalSQLConnection::getLocalEntityManager("LocalStore.db");
    LocalSQLConnection::getLocalEntityManager(storage + "/db/LocalStore.db");
    EXPECT_EQ(LocalSQLConnection::connectionCount(), 3);
}

TEST_F(LocalStoreTest, LocalEntityManagerAssignsRowIds)
{
    auto& em = LocalSQLConnection::getLocalEntityManager("Other");
    model::LocalStore rec;
    rec.setKey("a");
    // The first save inserts and writes the new id back into rec as text; with that id set, the
    // next save updates the same row.
    EXPECT_EQ(em.save(rec), 1);
    EXPECT_EQ(rec.id(), "1");
    rec.setValue("x");
    EXPECT_EQ(em.save(rec), 1); // an update of that row
    auto all = em.findAll(model::LocalStore::staticInfo());
    ASSERT_TRUE(all);
    ASSERT_EQ(all->length(), 1u);
    EXPECT_EQ(all->at(0).as<model::LocalStore>()->value(), "x");
    EXPECT_EQ(em.remove(rec), 1);
    // No rows means a null result, not an empty array, so test it before use.
    EXPECT_FALSE(em.findAll(model::LocalStore::staticInfo()));
}

} // namespace

namespace {

// The same reading query on two databases reads each one's rows; a read
// leaves the file free for another connection's writes, and sees them.
TEST_F(LocalStoreTest, ReadsKeepToTheirDatabaseAndSeeOtherWriters)
{
    const QString sql = QStringLiteral("SELECT * FROM LocalStore WHERE key = ?");
    for (const char* name : {"FirstStore", "SecondStore"}) {
        auto rec = std::dynamic_pointer_cast<model::LocalStore>(model::LocalStore::staticInfo().create());
        rec->setKey("k");
        rec->setValue(QString::fromLatin1(name));
        SrcDataUtil::save(*rec, QString::fromLatin1(name));
    }
    // Same SQL text, different files. Going back to FirstStore shows that nothing kept from one
    // database answers for the other.
    for (const char* name : {"FirstStore", "SecondStore", "FirstStore"}) {
        auto rows = SrcDataUtil::findNativeSQL(sql, model::LocalStore::staticInfo(), QString::fromLatin1(name),
                                               {rt::Value("k")});
        ASSERT_TRUE(rows && rows->length() == 1) << name;
        EXPECT_EQ(rows->at(0).as<model::LocalStore>()->value(), QString::fromLatin1(name));
    }

    Store::setItem("shift", "1");
    EXPECT_EQ(Store::getItem("shift"), "1");
    // A read that held on to its lock would block this write, and a value cached by the store
    // would hide it from the last check.
    rt::sql::Connection other(storage + "/db/LocalStore.db");
    EXPECT_EQ(other.execute("UPDATE LocalStore SET value = '2' WHERE key = 'shift'", {}), 1);
    EXPECT_EQ(Store::getItem("shift"), "2");
}

} // namespace
