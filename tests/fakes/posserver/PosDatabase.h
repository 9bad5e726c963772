#pragma once
// The test POS server's database: an SQLite database in memory with the
// server's tables (seed/schema.sql) and rows (seed/seed.json). It runs the
// statements clients send in the server's dialect (SqlDialect), the server
// procedures they CALL, and the destinations' own queries; and it turns rows
// into typed records (columns in snake case, fields in camel case) and back.
//
// Cells as the server answers them: integers as ints, DECIMAL columns as
// texts with their scale ("38.00"), DATETIME columns as dates (stored as the
// hotel's wall time, UTC+8), other texts as texts, NULL as null.

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

struct sqlite3;

namespace fake {

class PosDatabase {
public:
    using Row = std::vector<rt::Value>;
    struct Result {
        QStringList columns;
        std::vector<Row> rows;
        int changes = 0;   // rows changed by an UPDATE, INSERT or DELETE
    };
    // A server procedure: runs with the CALL's argument values.
    using Procedure = std::function<void(PosDatabase&, const std::vector<rt::Value>& args)>;

    PosDatabase();
    ~PosDatabase();
    PosDatabase(const PosDatabase&) = delete;
    PosDatabase& operator=(const PosDatabase&) = delete;

    // A fresh database: the schema script, then the rows of `tables`
    // ({"table": [{"column": value, ...}, ...]}). Throws std::runtime_error.
    void reset(const QString& schemaPath, const QJsonObject& tables);

    // One statement in the server's dialect, as a client sends it: a query
    // (Query), or an UPDATE, INSERT, DELETE or CALL (Update). Throws
    // std::runtime_error with SQLite's (or the procedure's) message, and for
    // a statement of the other kind (which is then not run).
    enum class Mode { Query, Update };
    Result runServerSql(const QString& text, Mode mode);

    // Statements in SQLite's own dialect with bound values.
    Result query(const QString& sql, const std::vector<rt::Value>& params = {});
    int exec(const QString& sql, const std::vector<rt::Value>& params = {});
    rt::Value scalar(const QString& sql, const std::vector<rt::Value>& params = {});

    // Rows as typed records of `alias` (NULL cells left out).
    std::vector<std::shared_ptr<rt::Object>> records(const QString& alias, const QString& sql,
                                                     const std::vector<rt::Value>& params = {});
    std::shared_ptr<rt::Object> record(const QString& alias, const QString& sql,
                                       const std::vector<rt::Value>& params = {});
    static std::shared_ptr<rt::Object> toRecord(const QString& alias, const Result& r, std::size_t row);

    // Inserts the fields of `record` that are columns of `table` (plus
    // `columns`, which win); returns the new row id.
    qint64 insertRecord(const QString& table, const rt::Value& record,
                        const std::map<QString, rt::Value>& columns = {});
    qint64 insertRow(const QString& table, const std::map<QString, rt::Value>& columns);
    QStringList columns(const QString& table);

    void setProcedure(const QString& name, Procedure p);

    static QString columnOf(const QString& field);   // "hotelGroupId" -> "hotel_group_id"
    static QString fieldOf(const QString& column);   // "hotel_group_id" -> "hotelGroupId"
    static QString wallTime(const QDateTime& t);     // "yyyy-MM-dd HH:mm:ss" at UTC+8
    static QDateTime fromWallTime(const QString& s); // invalid when not such a text

    sqlite3* handle() const { return db_; }

private:
    Result run(const QString& sql, const std::vector<rt::Value>& params, bool single, int mode = -1);
    void close();

    sqlite3* db_ = nullptr;
    std::map<QString, Procedure> procedures_;   // lower-case names
    std::map<QString, QStringList> columns_;
};

} // namespace fake
