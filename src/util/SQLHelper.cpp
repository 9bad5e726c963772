/*
 * Assembles a statement piece by piece, keeping the text and its positional values in step. The
 * append methods return the object, so calls can be chained. Row limits are kept apart from the
 * text and are added only by getSQL, which leaves them out of the count statement.
 */
#include "util/SQLHelper.h"

#include <QRegularExpression>

#include <stdexcept>

SQLHelper::SQLHelper(const QString& sql) : sql_(sql.isNull() ? QString(QLatin1String("")) : sql) {}

void SQLHelper::setSql(const QString& s)
{
    // The old values belong to the old text's question marks, so they go with it; limits and
    // nesting stay.
    sql_ = s;
    values_.clear();
}

void SQLHelper::setFirstResult(int v)
{
    // -1 is let through because it means no limit.
    if (v >= -1)
        firstResult_ = v;
}

void SQLHelper::setMaxResults(int v)
{
    if (v >= -1)
        maxResults_ = v;
}

SQLHelper& SQLHelper::appendSql(const QString& text)
{
    if (!text.isEmpty())
        sql_ += text;
    return *this;
}

SQLHelper& SQLHelper::insertValue(const rt::Value& v)
{
    values_.push_back(v);
    return *this;
}

// Two values after "id" add "id IN(?,?) ". An empty list adds no condition at all.
SQLHelper& SQLHelper::appendInSql(const QString& before, const std::vector<rt::Value>& values)
{
    if (values.empty())
        return *this;
    QStringList marks;
    for (size_t i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    sql_ += before + QStringLiteral(" IN(") + marks.join(QLatin1Char(',')) + QStringLiteral(") ");
    values_.insert(values_.end(), values.begin(), values.end());
    return *this;
}

SQLHelper& SQLHelper::appendInSql(const QString& before, const QStringList& values)
{
    std::vector<rt::Value> v;
    v.reserve(size_t(values.size()));
    for (const QString& s : values)
        v.emplace_back(s);
    return appendInSql(before, v);
}

// The alternative is repeated once per value, so it needs its own leading "or" and one "?". With "
// or a=?" and two values this adds " and ( 1=2 or a=? or a=?) "; the false 1=2 gives the first
// "or" a left side.
SQLHelper& SQLHelper::appendOrSql(const QString& alternative, const std::vector<rt::Value>& values)
{
    if (values.empty())
        return *this;
    sql_ += QStringLiteral(" and ( 1=2");
    for (size_t i = 0; i < values.size(); ++i)
        sql_ += alternative;
    sql_ += QStringLiteral(") ");
    values_.insert(values_.end(), values.begin(), values.end());
    return *this;
}

SQLHelper& SQLHelper::clear()
{
    sql_ = QStringLiteral("");
    values_.clear();
    firstResult_ = -1;
    maxResults_ = -1;
    nesting_ = false;
    return *this;
}

QString SQLHelper::getSQL() const
{
    QString s = sql_;
    if (maxResults_ != -1)
        s += QStringLiteral(" LIMIT ") + QString::number(maxResults_);
    if (firstResult_ != -1)
        s += QStringLiteral(" OFFSET ") + QString::number(firstResult_);
    return s;
}

QString SQLHelper::getCountSQL() const
{
    if (!nesting_)
        return sql_;
    QString tpl = QStringLiteral("SELECT COUNT(*) FROM ( '###' ) tab");
    return tpl.replace(QStringLiteral("'###'"), sql_);
}

