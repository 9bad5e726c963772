/*
 * Checks the text and the bound values that the SQL helpers produce, without opening a database.
 * SQLHelper collects a statement and its values side by side, SqlText quotes or refuses text that
 * goes into a statement directly, and BaseDaoImpl turns the literals of a server-style statement
 * into placeholders.
 */
#include "util/cache/BaseDaoImpl.h"
#include "util/SQLHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(SQLHelper, LimitsInAndOrLists)
{
    SQLHelper sh("SELECT * FROM T WHERE a = ?");
    sh.insertValue(1);
    sh.setMaxResults(20);
    sh.setFirstResult(40);
    // A negative limit is ignored: the 20 set before stays.
    sh.setMaxResults(-2);
    EXPECT_EQ(sh.getSQL(), "SELECT * FROM T WHERE a = ? LIMIT 20 OFFSET 40");
    // The group starts with the false term 1=2, so each value can add the same "or ..." piece, the
    // first one included.
    sh.appendOrSql(" or code = ?", {rt::Value("a"), rt::Value("b")});
    EXPECT_TRUE(sh.sql().endsWith(" and ( 1=2 or code = ? or code = ?) "));
    EXPECT_EQ(sh.values().size(), 3u);
    sh.appendInSql(" and x", std::vector<rt::Value>{});
    sh.appendOrSql(" or y = ?", {});
    EXPECT_EQ(sh.values().size(), 3u);
    sh.appendInSql(" and x", QStringList{"p", "q'"});
    EXPECT_TRUE(sh.sql().endsWith(" and x IN(?,?) "));
    EXPECT_EQ(sh.values().back().toString(), "q'");
    // New text drops the old values, which would no longer match its placeholders.
    sh.setSql("SELECT 1");
    EXPECT_TRUE(sh.values().empty());
    sh.setNesting(true);
    EXPECT_EQ(sh.getCountSQL(), "SELECT COUNT(*) FROM ( SELECT 1 ) tab");
    sh.clear();
    EXPECT_EQ(sh.getSQL(), "");
}

TEST(SqlText, LiteralsAndNumbers)
{
    const std::pair<QString, QString> cases[] = {
        {"abc", "'abc'"},
        {"O'Brien", "'O''Brien'"},
        {"a\\'; DROP TABLE x; --", "'a\\\\''; DROP TABLE x; --'"},
        {"", "''"},
        {QString::fromUtf8("中文"), QString::fromUtf8("'中文'")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SqlText::literal(c.first), c.second) << c.first.toStdString();
    EXPECT_THROW(SqlText::literal(QString("a") + QChar(0) + "b"), std::invalid_argument);
    EXPECT_EQ(SqlText::number("-12.50"), "-12.50");
    for (const char* bad : {"1 or 1=1", "", "1e5", "0x10", "1;", " 1"})
        EXPECT_THROW(SqlText::number(bad), std::invalid_argument) << bad;
}

TEST(BaseDao, ServerStyleStatementsBecomeBoundValues)
{
    std::vector<rt::Value> values;
    const QString s = BaseDaoImpl::rewriteServerSql(
        "select * from pos_plu_all where hotel_group_id = '1' and code = \"a_b\" and x='it''s'", &values);
    // Names lose their underscores, but a_b is a quoted value and keeps its own.
    EXPECT_EQ(s, "select * from pospluall where hotelgroupid = ? and code = ? and x=??");
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[1].toString(), "a_b");
    EXPECT_EQ(values[2].toString(), "it");
}

} // namespace
