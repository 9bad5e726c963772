#pragma once
// A small wrapper over the SQLite C library. Values only ever travel as
// bound parameters (positional "?" or named ":name"); there is no API that
// splices a value into statement text.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rt::sql {

class SqlError : public std::runtime_error {
public:
    SqlError(int code, const QString& message);
    int code() const { return code_; }
    QString message() const { return message_; }
    // A row refused because its primary key is already in the table.
    bool isPrimaryKeyConflict() const;

private:
    int code_;
    QString message_;
};

// A bound or read value. Null QVariant is SQL NULL; bool/int/qlonglong are
// INTEGER; double is REAL; QString is TEXT; QByteArray is BLOB.
using SqlValue = QVariant;

class Connection;

class Statement {
public:
    Statement() = default;
    Statement(Statement&& o) noexcept;
    Statement& operator=(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool isValid() const { return stmt_ != nullptr; }
    QString text() const;

    int parameterCount() const;
    // 1-based positional binding.
    void bind(int index, const SqlValue& value);
    // Named binding; the name may be given with or without its ':' prefix.
    // Returns false when the statement has no such parameter.
    bool bind(const QString& name, const SqlValue& value);
    void bindAll(const QVector<SqlValue>& values);
    // Typed forms of bind(index, value), without a QVariant in between: a
    // text is bound as its UTF-8 bytes (a null QString as empty text, as
    // bind does).
    void bindNull(int index);
    void bindInt64(int index, qint64 value);
    void bindDouble(int index, double value);
    void bindText(int index, const QString& value);
    void bindBlob(int index, const QByteArray& value);
    void clearBindings();

    // Runs one step. True while a row is available.
    bool step();
    // Runs the statement to its end (for statements without rows).
    void exec();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    SqlValue value(int i) const;
    bool isNull(int i) const;
    // Direct reads of the current row, without a QVariant.
    enum class Type { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };
    Type columnType(int i) const;
    qint64 int64At(int i) const;
    double doubleAt(int i) const;
    QString textAt(int i) const;
    QByteArray blobAt(int i) const;

private:
    friend class Connection;
    Statement(Connection* conn, sqlite3_stmt* stmt) : conn_(conn), stmt_(stmt) {}
    void check(int rc) const;

    // Keeps the bytes bound to a parameter (SQLite reads them in place).
    void hold(int index, QByteArray bytes);

    Connection* conn_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<QByteArray> held_;
};

// One row of a query result: column names in statement order and values.
struct Row {
    QStringList columns;
    QVector<SqlValue> values;
    SqlValue value(const QString& column) const; // case-insensitive; null when absent
    int indexOf(const QString& column) const;
};

class Connection {
public:
    Connection() = default;
    explicit Connection(const QString& path) { open(path); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Opens (creating when missing) a database file, or ":memory:".
    void open(const QString& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    QString path() const { return path_; }

    Statement prepare(const QString& sql);
    // Runs one statement (no values) or several separated by ';' with none.
    void execute(const QString& sql);
    // Runs one statement with positional values, returns rows changed.
    int execute(const QString& sql, const QVector<SqlValue>& values);
    // Runs a query with positional values and returns all rows.
    QVector<Row> query(const QString& sql, const QVector<SqlValue>& values = {});

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    qint64 lastInsertRowId() const;
    int changes() const;
    // Rows inserted, updated or deleted on this connection since it opened
    // (statements' own changes, as changes() counts them); it only grows.
    qint64 totalChanges() const;

    // Schema
    // Whether a table (not a view) of that name is in any attached schema
    // (case-insensitive, as SQLite names are). Read from the schema the
    // connection already holds: no statement is prepared.
    bool hasTable(const QString& table);
    QStringList tableColumns(const QString& table);
    QStringList tables();

    // Write-ahead journalling with commits that wait for the disk only at
    // checkpoints: a commit stays atomic and the file consistent through a
    // crash or power loss, but the last commits before a power loss may be
    // undone. For databases whose content can be fetched again; journal
    // mode WAL stays with the file, so later connections to it use it too.
    void useWriteAheadLog();

    sqlite3* handle() const { return db_; }
    QString lastErrorMessage() const;

private:
    friend class Statement;
    sqlite3* db_ = nullptr;
    QString path_;
};

// Quotes an SQL identifier (table or column name) with double quotes,
// doubling embedded quotes. Identifiers in this program come from record
// declarations, never from input; this keeps them well-formed regardless.
QString quoteIdentifier(const QString& name);

// RAII transaction: rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& c) : c_(c) { c_.begin(); }
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& c_;
    bool done_ = false;
};

} // namespace rt::sql
