/*
 * Maps record classes to SQLite tables through EntityManager, stores and reads records through it
 * and BaseDaoImpl, and looks at the outcome with raw SQL on the same connection. A table is
 * created or widened when its class is first used, so it matters whether a raw statement runs
 * before or after the first entity call. Two small records defined here cover an auto-increment
 * key and a clash of index names.
 */
#include "UtilFixture.h"

#include "entity/CodeBase.h"
#include "entity/CodeCache.h"
#include "entity/PosConddtl.h"
#include "entity/SysOption.h"
#include "runtime/value/Array.h"
#include "util/cache/RecordSql.h"

namespace model {

// A row gives the field's kind, its reader and its setter. The id row has to fill the fourth place
// with absent to reach the flags in the fifth.
#define MODEL_FIELDS_TestCounter(F)                      \
    F(Text, id, setId, absent, model::Id | model::AutoIncrement) \
    F(Text, label, setLabel)                             \
    F(Number, weight, setWeight)                         \
    F(Bool, flag, setFlag)

class TestCounter : public Record {
    MODEL_RECORD(TestCounter, Record, "", MODEL_FIELDS_TestCounter)
};

#define MODEL_FIELDS_TestTwiceIndexed(F) F(Text, id, setId, absent, model::Id)
// Both indexes carry the same name on purpose, so that mapping this class fails.
class TestTwiceIndexed : public Record {
    MODEL_RECORD(TestTwiceIndexed, Record, "", MODEL_FIELDS_TestTwiceIndexed)
    MODEL_INDEXES(TestTwiceIndexed, {"index_1", "id"}, {"index_1", "id"})
};

} // namespace model

namespace {

class EntityTest : public UtilFixture {
protected:
    EntityManager& em() { return EntityManager::getInstance(); }
    rt::sql::Connection& db() { return em().sqlConnection(); }
};

TEST_F(EntityTest, TablesFollowTheFieldTable)
{
    const cache::Table& t = em().loadClass(model::CodeCache::staticInfo());
    EXPECT_EQ(t.name, "CodeCache");
    EXPECT_EQ(t.idColumn.type, "TEXT");
    EXPECT_EQ(t.indexSQLs.size(), 2);
    EXPECT_TRUE(db().hasTable("CodeCache"));
    // Index names are shared by a whole SQLite database, so each one is prefixed with its table's
    // name.
    const auto idx = db().query("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='CodeCache' "
                                "AND name LIKE 'CodeCache_index_%' ORDER BY name");
    ASSERT_EQ(idx.size(), 2);
    EXPECT_EQ(idx[0].values[0].toString(), "CodeCache_index_1");
    const auto types = db().query("SELECT name, type FROM pragma_table_info('PosConddtl')");
    QHash<QString, QString> byName;
    for (const auto& r : types)
        byName.insert(r.values[0].toString(), r.values[1].toString());
    EXPECT_TRUE(byName.isEmpty()); // not mapped yet
    em().loadClass(model::PosConddtl::staticInfo());
    for (const auto& r : db().query("SELECT name, type FROM pragma_table_info('PosConddtl')"))
        byName.insert(r.values[0].toString(), r.values[1].toString());
    EXPECT_EQ(byName.value("date"), "DATETIME");
    EXPECT_EQ(byName.value("listOrder"), "INTEGER");
    EXPECT_EQ(byName.value("modifyDatetime"), "DATETIME");
    EXPECT_EQ(byName.value("price"), "TEXT");
    // A mapping that fails must not be remembered, or later calls would take the class as ready.
    EXPECT_THROW(em().loadClass(model::TestTwiceIndexed::staticInfo()), std::runtime_error);
    EXPECT_FALSE(em().isMapped(model::TestTwiceIndexed::staticInfo()));
}

TEST_F(EntityTest, AnOlderTableIsWidenedAndKeepsItsRows)
{
    // This has to run before the first entity call on SysOption, so that get() meets a table
    // without the setValue column and adds it.
    db().execute("CREATE TABLE SysOption (id TEXT PRIMARY KEY, hotelGroupId TEXT, hotelId TEXT, catalog TEXT, "
                 "item TEXT, oldColumn TEXT)");
    db().execute("INSERT INTO SysOption (id, hotelGroupId, hotelId, catalog, item, oldColumn) "
                 "VALUES ('1', '1', '1', 'pos', 'x', 'kept')");
    auto rec = em().get<model::SysOption>("1");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->catalog(), "pos");
    // Here setValue() is the reader of the field named setValue, and setSetValue() below is its
    // setter. The old row has null in the added column.
    EXPECT_TRUE(rec->setValue().isNull());
    const QStringList cols = db().tableColumns("SysOption");
    EXPECT_TRUE(cols.contains("setValue"));
    EXPECT_TRUE(cols.contains("oldColumn"));
    rec->setSetValue("T");
    EXPECT_EQ(em().update(*rec), 1);
    // The column unknown to the class still holds its value, so update() changed the row in place
    // instead of replacing it.
    EXPECT_EQ(db().query("SELECT oldColumn, setValue FROM SysOption")[0].values[0].toString(), "kept");
}

TEST_F(EntityTest, ValuesReadBackAsStored)
{
    // With nothing stored, findAll gives a null result and not an empty list.
    EXPECT_FALSE(em().findAll(model::CodeBase::staticInfo()));
    EXPECT_FALSE(em().get(model::CodeBase::staticInfo(), "nope"));
    // The column turns numeric text into integers: "007" comes back as "7", and 9 sorts before 10,
    // which plain text would reverse. "x" cannot be converted, stays text and sorts after the
    // numbers, as SQLite puts text behind integers.
    const char* orders[] = {"9", "10", "007", "x"};
    int n = 0;
    for (const char* o : orders) {
        model::CodeBase c;
        c.setId(QString::number(++n));
        c.setCode(QString("c%1").arg(n));
        c.setListOrder(o);
        c.setSelected(n == 2);
        EXPECT_EQ(em().save(c), 1);
    }
    BaseDaoImpl dao;
    SQLHelper sh("SELECT * FROM CodeBase ORDER BY listOrder");
    auto rows = dao.findShWith<model::CodeBase>(sh);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->listOrder(), "7");
    EXPECT_EQ(rows[1]->listOrder(), "9");
    EXPECT_EQ(rows[2]->listOrder(), "10");
    EXPECT_EQ(rows[3]->listOrder(), "x");
    // Only the second record, with order 10, was selected, and it is now third in the sorted rows.
    EXPECT_TRUE(rows[2]->selected());
    EXPECT_FALSE(rows[1]->selected());

    model::CodeCache v;
    v.setId("v1");
    // The last 123 ms would be lost if the time were stored in whole seconds. Comparing epoch
    // values leaves the zone of the returned time out of it.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1714521600123, Qt::UTC);
    v.setModifyDatetime(when);
    em().save(v);
    EXPECT_EQ(em().get<model::CodeCache>("v1")->modifyDatetime().toMSecsSinceEpoch(), when.toMSecsSinceEpoch());
    EXPECT_THROW(em().save(v), rt::sql::SqlError); // the same identity twice
    // saveOrUpdate refuses this record, whose id was set by hand, while it accepts the
    // auto-increment TestCounter below.
    EXPECT_THROW(em().saveOrUpdate(v), std::runtime_error);
}

// The cache's rows are written through bindField: each field kind and value
// must be stored as the QVariant of toSql was (the same type and bytes).
TEST_F(EntityTest, EveryFieldKindIsBoundAsItsSqlValueWouldBe)
{
    using K = model::FieldKind;
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1714521600123, Qt::UTC);
    // Every value is tried with every kind, also where they do not match, such as bytes in a Bool
    // field, along with null, empty, NaN and invalid date values.
    const rt::Value values[] = {
        rt::Value(),           rt::Value::null(),      rt::Value(QString("名字 o'k")), rt::Value(QString()),
        rt::Value(QString("")), rt::Value(QString("12.5")), rt::Value(7),              rt::Value(-3.75),
        rt::Value(std::nan("")), rt::Value(true),      rt::Value(false),              rt::Value(when),
        rt::Value(QDateTime()), rt::Value::bytes(QByteArray("\x00\x01z", 3)),     rt::Value::bytes(QByteArray()),
        rt::Value(1e300),      rt::Value::xml("<a/>"),
    };
    const K kinds[] = {K::Text, K::Int, K::Number, K::Decimal, K::Bool, K::DateTime, K::Bytes, K::Any};
    // Column v has no declared type, so SQLite stores what is bound without converting it, and a
    // difference in type stays visible.
    db().execute("CREATE TABLE bound (n INTEGER, way TEXT, v)");
    auto ins = db().prepare("INSERT INTO bound VALUES (?, ?, ?)");
    int n = 0;
    for (K kind : kinds) {
        model::FieldInfo f;
        f.kind = kind;
        for (const rt::Value& v : values) {
            ++n;
            ins.bind(1, n);
            ins.bind(2, QString("variant"));
            ins.bind(3, recordsql::toSql(f, v));
            ins.exec();
            ins.reset();
            // Parameter 1 is not bound again: a reset statement keeps its bindings, so both rows
            // of a pair share the same n.
            ins.bind(2, QString("direct"));
            recordsql::bindField(ins, 3, f, v);
            ins.exec();
            ins.reset();
        }
    }
    // quote() writes a value out as an SQL literal, which shows blobs byte by byte, and IS NOT
    // also compares nulls, where <> would give null.
    const auto differ = db().query("SELECT a.n, typeof(a.v), quote(a.v), typeof(b.v), quote(b.v) FROM bound a "
                                   "JOIN bound b ON a.n = b.n AND a.way = 'variant' AND b.way = 'direct' "
                                   "WHERE typeof(a.v) <> typeof(b.v) OR quote(a.v) IS NOT quote(b.v)");
    for (const auto& r : differ)
        ADD_FAILURE() << "case " << r.values[0].toInt() << ": " << r.values[1].toString().toStdString() << " "
                      << r.values[2].toString().toStdString() << " / " << r.values[3].toString().toStdString() << " "
                      << r.values[4].toString().toStdString();
    // The join skips a case that lacks one of its rows, so the count makes sure none is missing:
    // 17 values in 8 kinds are 136 cases and 272 rows.
    EXPECT_EQ(db().query("SELECT COUNT(*) FROM bound").value(0).values.value(0).toInt(), 2 * n);
    // the cases cover every kind of SQL value
    EXPECT_EQ(db().query("SELECT COUNT(DISTINCT typeof(v)) FROM bound").value(0).values.value(0).toInt(), 5);
}

TEST_F(EntityTest, AutoIncrementAndDrop)
{
    model::TestCounter c;
    c.setLabel("a");
    c.setWeight(2.5);
    // With no id yet, the record is inserted and the new key is written back into the object. The
    // second call finds that id and updates, so one row remains.
    EXPECT_EQ(em().saveOrUpdate(c), 1);
    EXPECT_EQ(c.id(), "1");
    c.setLabel("b");
    EXPECT_EQ(em().saveOrUpdate(c), 1);
    auto all = em().findAll(model::TestCounter::staticInfo());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->length(), 1u);
    EXPECT_EQ(all->at(0).as<model::TestCounter>()->weight(), 2.5);

    BaseDaoImpl dao;
    // The class info goes along so that the mapping is dropped with the table; the get() below
    // then maps the class again and creates an empty table.
    dao.dropTable("drop table IF EXISTS TestCounter", model::TestCounter::staticInfo());
    EXPECT_FALSE(db().hasTable("TestCounter"));
    EXPECT_FALSE(dao.get(model::TestCounter::staticInfo(), "1"));
    EXPECT_TRUE(db().hasTable("TestCounter"));
    EXPECT_EQ(dao.count("SELECT COUNT(*) FROM TestCounter"), 0);
}

} // namespace
