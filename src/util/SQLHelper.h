/*
 * Couples a statement text with the values for its question marks. Values are matched by position,
 * so they must be added in the order of their marks. The object only collects; getSQL and
 * getCountSQL build the final texts without changing it.
 */
#pragma once
// A statement text with its positional values and optional row limits.

#include "runtime/sql/SqlText.h"
#include "runtime/value/Value.h"

#include <QString>

#include <vector>

class SQLHelper {
public:
    explicit SQLHelper(const QString& sql = QString());

    QString sql() const { return sql_; }
    void setSql(const QString& s);                 // also empties the values
    // Returns a copy, so changing the result does not touch the statement.
    std::vector<rt::Value> values() const { return values_; }

    int firstResult() const { return firstResult_; }
    void setFirstResult(int v);                    // below -1 is ignored
    int maxResults() const { return maxResults_; }
    void setMaxResults(int v);
    bool nesting() const { return nesting_; }
    void setNesting(bool n) { nesting_ = n; }

    // Adds text only; values for its question marks must follow through insertValue.
    SQLHelper& appendSql(const QString& text);
    SQLHelper& insertValue(const rt::Value& v);
    SQLHelper& appendInSql(const QString& before, const std::vector<rt::Value>& values);
    SQLHelper& appendInSql(const QString& before, const QStringList& values);
    SQLHelper& appendOrSql(const QString& alternative, const std::vector<rt::Value>& values);
    SQLHelper& clear();

    QString getSQL() const;
    QString getCountSQL() const;

private:
    QString sql_;
    std::vector<rt::Value> values_;
    // -1 in either limit leaves its clause out of getSQL.
    int firstResult_ = -1;
    int maxResults_ = -1;
    bool nesting_ = false;
};
