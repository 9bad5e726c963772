#include "runtime/sql/Sql.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using rt::sql::Connection;
using rt::sql::SqlError;

namespace {

class SqlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db.open(dir.filePath("t.db"));
        db.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, amount REAL, data BLOB)");
    }
    QTemporaryDir dir;
    Connection db;
};

TEST_F(SqlTest, PositionalAndNamedValuesKeepTheirTypesAndNeverBecomeSql)
{
    auto ins = db.prepare("INSERT INTO t (name, amount, data) VALUES (?, ?, ?)");
    ins.bindAll({QString("O'Brien'); DROP TABLE t; --"), 12.5, QByteArray("\x00\x01", 2)});
    ins.exec();
    auto named = db.prepare("INSERT INTO t (name, amount) VALUES (:name, :amount)");
    EXPECT_TRUE(named.bind("name", QString("x")));
    EXPECT_TRUE(named.bind(":amount", 3));
    EXPECT_FALSE(named.bind("nosuch", 1));
    named.exec();

    const auto rows = db.query("SELECT name, amount, data FROM t ORDER BY id");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("NAME").toString(), "O'Brien'); DROP TABLE t; --");
    EXPECT_EQ(rows[0].values[1].toDouble(), 12.5);
    EXPECT_EQ(rows[0].values[2].toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_TRUE(rows[1].values[2].isNull());
    EXPECT_TRUE(db.hasTable("T"));
}

TEST_F(SqlTest, WrongValueCountAndBadStatementsThrow)
{
    EXPECT_THROW(db.execute("INSERT INTO t (name) VALUES (?)", {}), SqlError);
    EXPECT_THROW(db.prepare("SELEC nonsense"), SqlError);
    db.execute("CREATE UNIQUE INDEX u ON t(name)");
    db.execute("INSERT INTO t (name) VALUES (?)", {QString("a")});
    EXPECT_THROW(db.execute("INSERT INTO t (name) VALUES (?)", {QString("a")}), SqlError);
}

TEST_F(SqlTest, TransactionRollsBackUnlessCommitted)
{
    {
        rt::sql::Transaction tx(db);
        db.execute("INSERT INTO t (name) VALUES (?)", {QString("gone")});
    }
    EXPECT_TRUE(db.query("SELECT * FROM t").isEmpty());
    {
        rt::sql::Transaction tx(db);
        db.execute("INSERT INTO t (name) VALUES (?)", {QString("kept")});
        tx.commit();
    }
    EXPECT_EQ(db.query("SELECT * FROM t").size(), 1);
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(SqlTest, SchemaQueries)
{
    EXPECT_EQ(db.tableColumns("t"), QStringList({"id", "name", "amount", "data"}));
    EXPECT_TRUE(db.tableColumns("missing").isEmpty());
    EXPECT_FALSE(db.hasTable("missing"));
    EXPECT_EQ(rt::sql::quoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST_F(SqlTest, HasTableFollowsTheConnectionsOwnSchemaChanges)
{
    struct Case {
        const char* sql; // run before the look, on this connection
        const char* name;
        bool exists;
    };
    const Case cases[] = {
        {"", "t", true},
        {"", "T", true},
        {"", "missing", false},
        {"", "id", false}, // a column is not a table
        {"CREATE TABLE \"odd \"\"name\" (a)", "odd \"name", true},
        {"CREATE VIEW v AS SELECT id FROM t", "v", false}, // nor is a view
        {"CREATE TEMP TABLE scratch (a)", "scratch", true},
        {"CREATE INDEX t_name ON t(name)", "t_name", false}, // an index is not a table
        {"DROP TABLE t", "t", false},
        {"CREATE TABLE t (id INTEGER PRIMARY KEY)", "t", true},
    };
    for (const Case& c : cases) {
        if (*c.sql)
            db.execute(QString::fromUtf8(c.sql));
        EXPECT_EQ(db.hasTable(QString::fromUtf8(c.name)), c.exists) << c.sql << " / " << c.name;
    }
    // a rolled-back creation leaves no table behind
    db.begin();
    db.execute("CREATE TABLE gone (a)");
    EXPECT_TRUE(db.hasTable("gone"));
    db.rollback();
    EXPECT_FALSE(db.hasTable("gone"));
    Connection closed;
    EXPECT_THROW(closed.hasTable("t"), SqlError);
}

// A statement reads the bytes of its bound texts and blobs in place: they
// must outlive the caller's copies and every later step, until they are
// bound again, and stay as they were when a bind is refused.
TEST_F(SqlTest, BoundTextsAndBlobsOutliveTheCallersValuesUntilBoundAgain)
{
    auto ins = db.prepare("INSERT INTO t (name, data) VALUES (?, ?)");
    const auto bindFresh = [&](int n) {
        // the caller's texts die here, before the statement runs
        ins.bindText(1, QString("名字-%1-").arg(n).repeated(8));
        ins.bindBlob(2, QByteArray(40, char('a' + n)));
    };
    bindFresh(1);
    // memory of the same sizes handed out and written over meanwhile
    std::vector<QByteArray> noise;
    for (int i = 0; i < 64; ++i)
        noise.push_back(QString("xxxx-%1-").arg(i % 10).repeated(8).toUtf8() + QByteArray(40, 'z'));
    ins.exec();
    ins.reset();
    ins.exec(); // the same values again, nothing bound in between
    ins.reset();
    EXPECT_THROW(ins.bindText(3, QString("no such parameter")), SqlError);
    ins.exec(); // still the first values
    ins.reset();
    bindFresh(2);
    ins.bindText(2, QString()); // a null text is an empty text, as bind(QVariant) binds it
    ins.exec();
    ins.reset();
    // a moved statement keeps its values
    rt::sql::Statement moved = std::move(ins);
    moved.exec();

    const auto rows = db.query("SELECT name, data, typeof(data) FROM t ORDER BY id");
    ASSERT_EQ(rows.size(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].values[0].toString(), QString("名字-1-").repeated(8)) << i;
        EXPECT_EQ(rows[i].values[1].toByteArray(), QByteArray(40, 'b')) << i;
    }
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(rows[i].values[0].toString(), QString("名字-2-").repeated(8)) << i;
        EXPECT_EQ(rows[i].values[2].toString(), "text") << i;
        EXPECT_EQ(rows[i].values[1].toString(), "") << i;
    }
}

} // namespace
