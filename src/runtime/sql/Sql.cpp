#include "runtime/sql/Sql.h"

#include <QDateTime>
#include <QFile>

#include <sqlite3.h>

namespace rt::sql {

SqlError::SqlError(int code, const QString& message)
    : std::runtime_error(message.toStdString()), code_(code), message_(message)
{
}

bool SqlError::isPrimaryKeyConflict() const
{
    return code_ == SQLITE_CONSTRAINT_PRIMARYKEY;
}

// ---------------------------------------------------------------- Statement

Statement::Statement(Statement&& o) noexcept : conn_(o.conn_), stmt_(o.stmt_), held_(std::move(o.held_))
{
    o.stmt_ = nullptr;
    o.conn_ = nullptr;
}

Statement& Statement::operator=(Statement&& o) noexcept
{
    if (this != &o) {
        if (stmt_)
            sqlite3_finalize(stmt_);
        stmt_ = o.stmt_;
        conn_ = o.conn_;
        held_ = std::move(o.held_);
        o.stmt_ = nullptr;
        o.conn_ = nullptr;
    }
    return *this;
}

Statement::~Statement()
{
    if (stmt_)
        sqlite3_finalize(stmt_);
}

QString Statement::text() const
{
    return stmt_ ? QString::fromUtf8(sqlite3_sql(stmt_)) : QString();
}

void Statement::check(int rc) const
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw SqlError(rc, conn_ ? conn_->lastErrorMessage() : QString::fromUtf8(sqlite3_errstr(rc)));
}

int Statement::parameterCount() const
{
    return stmt_ ? sqlite3_bind_parameter_count(stmt_) : 0;
}

void Statement::hold(int index, QByteArray bytes)
{
    if (held_.size() < size_t(index))
        held_.resize(size_t(parameterCount()));
    // moved, so the bytes SQLite was given stay where they are
    held_[size_t(index - 1)] = std::move(bytes);
}

namespace {

void requirePrepared(const sqlite3_stmt* stmt)
{
    if (!stmt)
        throw SqlError(SQLITE_MISUSE, QStringLiteral("statement not prepared"));
}

} // namespace

void Statement::bindNull(int index)
{
    requirePrepared(stmt_);
    check(sqlite3_bind_null(stmt_, index));
}

void Statement::bindInt64(int index, qint64 value)
{
    requirePrepared(stmt_);
    check(sqlite3_bind_int64(stmt_, index, value));
}

void Statement::bindDouble(int index, double value)
{
    requirePrepared(stmt_);
    check(sqlite3_bind_double(stmt_, index, value));
}

void Statement::bindText(int index, const QString& value)
{
    requirePrepared(stmt_);
    QByteArray u = value.toUtf8();
    // SQLite reads the bytes in place until the parameter is bound again or
    // the statement ends; the statement keeps them that long
    const int rc = sqlite3_bind_text64(stmt_, index, u.constData(), static_cast<sqlite3_uint64>(u.size()),
                                       SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK)
        hold(index, std::move(u));
    check(rc);
}

void Statement::bindBlob(int index, const QByteArray& value)
{
    requirePrepared(stmt_);
    QByteArray b = value;
    const int rc =
        sqlite3_bind_blob64(stmt_, index, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK)
        hold(index, std::move(b));
    check(rc);
}

void Statement::bind(int index, const SqlValue& v)
{
    if (!v.isValid() || v.isNull())
        return bindNull(index);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return bindInt64(index, v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return bindInt64(index, v.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return bindInt64(index, static_cast<sqlite3_int64>(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return bindDouble(index, v.toDouble());
    case QMetaType::QByteArray:
        return bindBlob(index, v.toByteArray());
    case QMetaType::QDateTime:
        return bindInt64(index, v.toDateTime().toMSecsSinceEpoch());
    default:
        return bindText(index, v.toString());
    }
}

bool Statement::bind(const QString& name, const SqlValue& value)
{
    if (!stmt_)
        return false;
    QByteArray n = name.toUtf8();
    if (!n.startsWith(':') && !n.startsWith('@') && !n.startsWith('$'))
        n.prepend(':');
    const int idx = sqlite3_bind_parameter_index(stmt_, n.constData());
    if (idx == 0)
        return false;
    bind(idx, value);
    return true;
}

void Statement::bindAll(const QVector<SqlValue>& values)
{
    const int n = parameterCount();
    if (values.size() != n)
        throw SqlError(SQLITE_RANGE, QStringLiteral("statement takes %1 values, %2 given").arg(n).arg(values.size()));
    for (int i = 0; i < n; ++i)
        bind(i + 1, values[i]);
}

void Statement::clearBindings()
{
    if (stmt_)
        sqlite3_clear_bindings(stmt_);
    held_.clear();
}

bool Statement::step()
{
    requirePrepared(stmt_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString msg = conn_ ? conn_->lastErrorMessage() : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_reset(stmt_);
    throw SqlError(rc, msg);
}

void Statement::exec()
{
    while (step()) {
    }
}

void Statement::reset()
{
    if (stmt_)
        sqlite3_reset(stmt_);
}

int Statement::columnCount() const
{
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString Statement::columnName(int i) const
{
    return stmt_ ? QString::fromUtf8(sqlite3_column_name(stmt_, i)) : QString();
}

bool Statement::isNull(int i) const
{
    return !stmt_ || sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}

Statement::Type Statement::columnType(int i) const
{
    return stmt_ ? static_cast<Type>(sqlite3_column_type(stmt_, i)) : Type::Null;
}

qint64 Statement::int64At(int i) const
{
    return stmt_ ? sqlite3_column_int64(stmt_, i) : 0;
}

double Statement::doubleAt(int i) const
{
    return stmt_ ? sqlite3_column_double(stmt_, i) : 0.0;
}

QString Statement::textAt(int i) const
{
    if (!stmt_)
        return QString();
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i));
}

QByteArray Statement::blobAt(int i) const
{
    if (!stmt_)
        return QByteArray();
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
    return QByteArray(p, sqlite3_column_bytes(stmt_, i));
}

SqlValue Statement::value(int i) const
{
    if (!stmt_)
        return {};
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(stmt_, i));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        const int n = sqlite3_column_bytes(stmt_, i);
        return QVariant(QString::fromUtf8(p, n));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        const int n = sqlite3_column_bytes(stmt_, i);
        return QVariant(QByteArray(p, n));
    }
    default:
        return {};
    }
}

// ---------------------------------------------------------------- Row

int Row::indexOf(const QString& column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

SqlValue Row::value(const QString& column) const
{
    const int i = indexOf(column);
    return i < 0 ? SqlValue() : values[i];
}

// ---------------------------------------------------------------- Connection

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& path)
{
    close();
    sqlite3* db = nullptr;
    const QByteArray p = path == QLatin1String(":memory:") ? QByteArray(":memory:") : QFile::encodeName(path);
    const int rc = sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (db)
            sqlite3_close(db);
        throw SqlError(rc, QStringLiteral("cannot open %1: %2").arg(path, msg));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    db_ = db;
    path_ = path;
}

void Connection::close()
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

QString Connection::lastErrorMessage() const
{
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("database not open");
}

Statement Connection::prepare(const QString& sql)
{
    if (!db_)
        throw SqlError(SQLITE_MISUSE, QStringLiteral("database not open"));
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db_, u.constData(), static_cast<int>(u.size()), &st, &tail);
    if (rc != SQLITE_OK)
        throw SqlError(rc, lastErrorMessage() + QStringLiteral(" in: ") + sql);
    if (!st)
        throw SqlError(SQLITE_MISUSE, QStringLiteral("empty statement"));
    return Statement(this, st);
}

void Connection::execute(const QString& sql)
{
    if (!db_)
        throw SqlError(SQLITE_MISUSE, QStringLiteral("database not open"));
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        QString msg = err ? QString::fromUtf8(err) : lastErrorMessage();
        sqlite3_free(err);
        throw SqlError(rc, msg + QStringLiteral(" in: ") + sql);
    }
}

void Connection::useWriteAheadLog()
{
    if (!db_ || path_ == QLatin1String(":memory:"))
        return;
    execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    execute(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

int Connection::execute(const QString& sql, const QVector<SqlValue>& values)
{
    Statement st = prepare(sql);
    st.bindAll(values);
    st.exec();
    return changes();
}

QVector<Row> Connection::query(const QString& sql, const QVector<SqlValue>& values)
{
    Statement st = prepare(sql);
    st.bindAll(values);
    QVector<Row> rows;
    QStringList cols;
    const int n = st.columnCount();
    for (int i = 0; i < n; ++i)
        cols << st.columnName(i);
    while (st.step()) {
        Row r;
        r.columns = cols;
        r.values.reserve(n);
        for (int i = 0; i < n; ++i)
            r.values.push_back(st.value(i));
        rows.push_back(std::move(r));
    }
    return rows;
}

void Connection::begin()
{
    execute(QStringLiteral("BEGIN"));
}

void Connection::commit()
{
    execute(QStringLiteral("COMMIT"));
}

void Connection::rollback()
{
    if (db_ && !sqlite3_get_autocommit(db_))
        execute(QStringLiteral("ROLLBACK"));
}

bool Connection::inTransaction() const
{
    return db_ && !sqlite3_get_autocommit(db_);
}

qint64 Connection::lastInsertRowId() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

int Connection::changes() const
{
    return db_ ? sqlite3_changes(db_) : 0;
}

qint64 Connection::totalChanges() const
{
    return db_ ? sqlite3_total_changes64(db_) : 0;
}

QStringList Connection::tables()
{
    QStringList out;
    for (const Row& r : query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
        out << r.values.value(0).toString();
    return out;
}

bool Connection::hasTable(const QString& table)
{
    if (!db_)
        throw SqlError(SQLITE_MISUSE, QStringLiteral("database not open"));
    const QByteArray name = table.toUtf8();
    // with no column named, this only looks the table up
    const int rc = sqlite3_table_column_metadata(db_, nullptr, name.constData(), nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr);
    return rc == SQLITE_OK;
}

QStringList Connection::tableColumns(const QString& table)
{
    QStringList out;
    // pragma_table_info takes the table name as a bound value.
    for (const Row& r : query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        out << r.values.value(0).toString();
    return out;
}

QString quoteIdentifier(const QString& name)
{
    QString s = name;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

Transaction::~Transaction()
{
    if (!done_) {
        try {
            c_.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    c_.commit();
    done_ = true;
}

} // namespace rt::sql
