/*
 * Runs the test server's SQL on an in-memory SQLite database and converts between its cells and
 * rt::Value. reset() builds the database from schema files and JSON rows; statements then go
 * through run(), which prepares, binds, steps and collects the rows. runServerSql() has the text
 * translated first and sends a CALL to a registered C++ procedure, while query(), exec() and the
 * helpers on top of them pass SQLite text as it stands. Failures are thrown as std::runtime_error.
 * Dates are stored as clock text at UTC+8, and record fields map to columns by columnOf() and
 * fieldOf().
 */
#include "posserver/PosDatabase.h"

#include "posserver/SqlDialect.h"

#include "runtime/value/ByteArray.h"
#include "runtime/value/Decimal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace fake {

namespace {

// Copies the message at once, because SQLite's own buffer is overwritten by later calls on the
// same connection.
std::runtime_error sqlError(sqlite3* db) { return std::runtime_error(sqlite3_errmsg(db)); }

// Placeholders count from 1. Text and blobs built here are bound as SQLITE_TRANSIENT, so SQLite
// copies them before the local byte array goes away; the "T" and "F" literals outlive the
// statement and need no copy.
void bindValue(sqlite3_stmt* st, int i, const rt::Value& v)
{
    switch (v.kind()) {
    case rt::Value::Kind::Undefined:
    case rt::Value::Kind::Null: sqlite3_bind_null(st, i); return;
    case rt::Value::Kind::Bool: sqlite3_bind_text(st, i, v.asBool() ? "T" : "F", 1, SQLITE_STATIC); return;
    case rt::Value::Kind::Int: sqlite3_bind_int64(st, i, v.asInt()); return;
    case rt::Value::Kind::Number: sqlite3_bind_double(st, i, v.asNumber()); return;
    case rt::Value::Kind::Date: {
        const QByteArray u = PosDatabase::wallTime(v.asDate()).toUtf8();
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    case rt::Value::Kind::Bytes: {
        // A Bytes value with no array behind it is bound as an empty blob, not as NULL.
        const QByteArray b = v.asBytes() ? v.asBytes()->data() : QByteArray();
        sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

// The text must be fetched before the byte count, since asking for text may convert the cell and
// change its length.
QString cellText(sqlite3_stmt* st, int i)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return QString::fromUtf8(t ? t : "", sqlite3_column_bytes(st, i));
}

// The declared column type is looked at first, then the type SQLite stored. A computed column such
// as SUM(x) has no declared type, so it falls through to the switch and comes back as a plain
// number or text.
rt::Value cell(sqlite3_stmt* st, int i)
{
    const int type = sqlite3_column_type(st, i);
    if (type == SQLITE_NULL) return rt::Value::null();
    const QString decl = QString::fromUtf8(sqlite3_column_decltype(st, i)).toUpper();
    if (decl.startsWith(QLatin1String("DECIMAL"))) {
        // Takes the digits after the comma: DECIMAL(10,2) gives scale 2, while DECIMAL(10) does
        // not match and gives 0.
        static const QRegularExpression scaleRe(QStringLiteral(",\\s*(\\d+)\\s*\\)"));
        const auto m = scaleRe.match(decl);
        const int scale = m.hasMatch() ? m.captured(1).toInt() : 0;
        rt::Decimal d;
        if (type == SQLITE_INTEGER) d = rt::Decimal(static_cast<long long>(sqlite3_column_int64(st, i)));
        else if (type == SQLITE_FLOAT) d = rt::Decimal::fromDouble(sqlite3_column_double(st, i));
        else d = rt::Decimal::parse(cellText(st, i));
        // Content that does not come out as a number is returned as its stored text instead.
        if (!d.isNaN()) return rt::Value(d.toFixed(scale));
        return rt::Value(cellText(st, i));
    }
    if ((decl == QLatin1String("DATETIME") || decl == QLatin1String("TIMESTAMP") || decl == QLatin1String("DATE")) &&
        type == SQLITE_TEXT) {
        const QString s = cellText(st, i);
        const QDateTime d = PosDatabase::fromWallTime(s);
        // Text that fromWallTime() cannot read is kept as text rather than lost.
        return d.isValid() ? rt::Value(d) : rt::Value(s);
    }
    switch (type) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(st, i);
        // An integer outside the 32-bit range becomes a double: 3000000000 does, and beyond 2^53
        // not every integer stays exact.
        if (n >= INT32_MIN && n <= INT32_MAX) return rt::Value(int(n));
        return rt::Value(double(n));
    }
    case SQLITE_FLOAT: return rt::Value::number(sqlite3_column_double(st, i));
    case SQLITE_BLOB:
        return rt::Value::bytes(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
    default: return rt::Value(cellText(st, i));
    }
}

rt::Value fromJson(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return rt::Value(v.toBool());
    case QJsonValue::Double: {
        const double d = v.toDouble();
        return d == double(qint64(d)) && std::abs(d) < 2e9 ? rt::Value(int(d)) : rt::Value(d);
    }
    case QJsonValue::String: return rt::Value(v.toString());
    default: return rt::Value::null();
    }
}

} // namespace

PosDatabase::PosDatabase() = default;

PosDatabase::~PosDatabase() { close(); }

void PosDatabase::close()
{
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    // The cached column lists describe the schema just closed. Registered procedures are kept, so
    // they survive a reset().
    columns_.clear();
}

// Starts over from an empty database each time. When a schema file or a row fails it throws and
// leaves the database open as far as it got; the next reset() or close() releases it.
void PosDatabase::reset(const QString& schemaPath, const QJsonObject& tables)
{
    close();
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
    // SQL functions belong to one connection, so they are registered again after each open, and
    // before the schema that may use them.
    SqlDialect::registerFunctions(db_);
    // MySQL's LIKE ignores case, as SQLite's does for ASCII; its '=' on texts
    // keeps case here (the server's codes are upper case anyway).
    // the schema, then each area's own tables beside it (schema-*.sql, in name order)
    QStringList schemaFiles{schemaPath};
    const QFileInfo main(schemaPath);
    for (const QString& name : main.dir().entryList({QStringLiteral("schema-*.sql")}, QDir::Files, QDir::Name))
        schemaFiles << main.dir().filePath(name);
    for (const QString& path : schemaFiles) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no schema at " + path.toStdString());
        const QByteArray schema = f.readAll();
        char* err = nullptr;
        if (sqlite3_exec(db_, schema.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            // The message is copied before sqlite3_free() releases it.
            const std::string m = (err ? err : "schema") + std::string(" in ") + QFileInfo(path).fileName().toStdString();
            sqlite3_free(err);
            throw std::runtime_error(m);
        }
    }
    // One transaction covers all the rows. QJsonObject iterates its keys in sorted order, so
    // tables are filled by name, not in the order of the JSON text.
    exec(QStringLiteral("BEGIN"));
    for (auto it = tables.begin(); it != tables.end(); ++it)
        for (const auto& r : it.value().toArray()) {
            std::map<QString, rt::Value> row;
            const QJsonObject o = r.toObject();
            for (auto c = o.begin(); c != o.end(); ++c) row[c.key()] = fromJson(c.value());
            insertRow(it.key(), row);
        }
    exec(QStringLiteral("COMMIT"));
}

// With single set, text after the first statement is an error; without it only the first statement
// runs and the rest is ignored. A mode other than Query or Update skips both kind checks below.
PosDatabase::Result PosDatabase::run(const QString& sql, const std::vector<rt::Value>& params, bool single, int mode)
{
    if (!db_) throw std::runtime_error("no database");
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &st, &tail) != SQLITE_OK) throw sqlError(db_);
    // Empty text or a lone comment prepares without error but yields no statement.
    if (!st) throw std::runtime_error("Query was empty");
    // Finalizes the statement on the throwing paths too.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
    if (single && tail) {
        // one statement per text, as the server's driver takes them
        const QString rest = QString::fromUtf8(tail).trimmed();
        // SQLite's tail starts after the first semicolon, so "SELECT 1;" leaves nothing, while
        // "SELECT 1; SELECT 2" leaves the second statement and is refused.
        if (!rest.isEmpty() && rest != QLatin1String(";"))
            throw std::runtime_error("You have an error in your SQL syntax near '" + rest.left(60).toStdString() +
                                     "': one statement per call");
    }
    // Both tests are needed: an INSERT with RETURNING has columns but writes, and a statement such
    // as BEGIN has no columns.
    if (mode == int(Mode::Query) && (!sqlite3_stmt_readonly(st) || sqlite3_column_count(st) == 0))
        throw std::runtime_error("Can not issue data manipulation statements with executeQuery()");
    if (mode == int(Mode::Update) && sqlite3_column_count(st) > 0)
        throw std::runtime_error("Can not issue executeUpdate() for statements that produce result sets");
    // A placeholder beyond the given parameters stays NULL.
    for (std::size_t i = 0; i < params.size(); ++i) bindValue(st, int(i) + 1, params[i]);
    Result r;
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) r.columns << QString::fromUtf8(sqlite3_column_name(st, i));
    // The difference of totals gives 0 for a SELECT, where sqlite3_changes() would still report
    // the write before it. It also counts rows changed by triggers.
    const int before = sqlite3_total_changes(db_);
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) throw sqlError(db_);
        Row row;
        row.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) row.push_back(cell(st, i));
        r.rows.push_back(std::move(row));
    }
    r.changes = sqlite3_total_changes(db_) - before;
    return r;
}

// A statement that is no CALL goes straight to run() with the caller's mode. A procedure is looked
// up in lower case, matching how setProcedure() stores it, and its call returns an empty Result.
PosDatabase::Result PosDatabase::runServerSql(const QString& text, Mode mode)
{
    const TranslatedSql t = SqlDialect::translate(text);
    if (!t.isCall()) return run(t.sql, {}, true, int(mode));
    if (mode == Mode::Query) throw std::runtime_error("Can not issue a CALL with executeQuery()");
    auto it = procedures_.find(t.procedure.toLower());
    if (it == procedures_.end())
        throw std::runtime_error("PROCEDURE " + t.procedure.toStdString() + " does not exist");
    std::vector<rt::Value> args;
    // The arguments come as a query of their own: its first row, one cell per argument, is handed
    // to the procedure. Without one the procedure gets an empty list.
    if (!t.sql.isEmpty()) {
        Result a = run(t.sql, {}, true);
        if (!a.rows.empty()) args = a.rows[0];
    }
    // A savepoint, unlike BEGIN, also works inside an open transaction. SQLite resolves the name
    // to the innermost savepoint, so a procedure that calls another can reuse it.
    exec(QStringLiteral("SAVEPOINT call_procedure"));
    try {
        it->second(*this, args);
    } catch (...) {
        exec(QStringLiteral("ROLLBACK TO call_procedure"));
        // ROLLBACK TO undoes the changes but keeps the savepoint open, so it has to be released as
        // well.
        exec(QStringLiteral("RELEASE call_procedure"));
        throw;
    }
    exec(QStringLiteral("RELEASE call_procedure"));
    return {};
}

PosDatabase::Result PosDatabase::query(const QString& sql, const std::vector<rt::Value>& params)
{
    return run(sql, params, false);
}

int PosDatabase::exec(const QString& sql, const std::vector<rt::Value>& params)
{
    return run(sql, params, false).changes;
}

// Gives null both for no row and for a NULL in the first cell, so a caller cannot tell the two
// apart.
rt::Value PosDatabase::scalar(const QString& sql, const std::vector<rt::Value>& params)
{
    const Result r = run(sql, params, false);
    return r.rows.empty() || r.rows[0].empty() ? rt::Value::null() : r.rows[0][0];
}

// The row index must lie within r.rows; it is not checked here.
std::shared_ptr<rt::Object> PosDatabase::toRecord(const QString& alias, const Result& r, std::size_t row)
{
    auto o = rt::Object::make(alias);
    o->setDynamic(false);
    for (int i = 0; i < r.columns.size(); ++i) {
        const rt::Value& v = r.rows[row][std::size_t(i)];
        // A NULL cell sets no field at all; only columns with a value reach the record.
        if (!v.isNullOrUndefined()) o->setSealed(fieldOf(r.columns[i]), v);
    }
    return o;
}

std::vector<std::shared_ptr<rt::Object>> PosDatabase::records(const QString& alias, const QString& sql,
                                                              const std::vector<rt::Value>& params)
{
    const Result r = query(sql, params);
    std::vector<std::shared_ptr<rt::Object>> out;
    for (std::size_t i = 0; i < r.rows.size(); ++i) out.push_back(toRecord(alias, r, i));
    return out;
}

// All rows of the query are read even though only the first is used, and no row gives nullptr.
std::shared_ptr<rt::Object> PosDatabase::record(const QString& alias, const QString& sql,
                                                const std::vector<rt::Value>& params)
{
    const Result r = query(sql, params);
    return r.rows.empty() ? nullptr : toRecord(alias, r, 0);
}

// Looks the names up once per table and caches them until close(), so a table altered after its
// first use keeps the old list. SQLite reports no columns for an unknown table, which is how a
// wrong name is noticed.
QStringList PosDatabase::columns(const QString& table)
{
    auto it = columns_.find(table);
    if (it != columns_.end()) return it->second;
    QStringList cols;
    for (const Row& r : query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {rt::Value(table)}).rows)
        cols << r[0].toString();
    if (cols.isEmpty()) throw std::runtime_error("Table '" + table.toStdString() + "' doesn't exist");
    columns_[table] = cols;
    return cols;
}

// Column names cannot be bound as parameters and go into the SQL text, so each must first match a
// known column exactly, case included. Columns not named take their defaults. Returns the rowid,
// which is also the key in a table with an INTEGER PRIMARY KEY.
qint64 PosDatabase::insertRow(const QString& table, const std::map<QString, rt::Value>& values)
{
    const QStringList known = columns(table);
    QStringList names, marks;
    std::vector<rt::Value> params;
    for (const auto& [name, value] : values) {
        if (!known.contains(name))
            throw std::runtime_error("Unknown column '" + name.toStdString() + "' in '" + table.toStdString() + "'");
        names << QLatin1Char('"') + name + QLatin1Char('"');
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    // SQLite accepts no empty column list, hence DEFAULT VALUES. Passing all the texts to one
    // arg() call keeps a percent sign in a name from being taken as a placeholder.
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(table)
                                        : QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                              .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    exec(sql, params);
    return sqlite3_last_insert_rowid(db_);
}

// Fields of the record that have no column, no value, or hold an array or object are passed over
// silently. Overrides are not filtered: an unknown column there makes insertRow() throw, and a
// null there is written as NULL. A record that is no object contributes nothing.
qint64 PosDatabase::insertRecord(const QString& table, const rt::Value& record,
                                 const std::map<QString, rt::Value>& overrides)
{
    const QStringList known = columns(table);
    std::map<QString, rt::Value> row;
    if (auto o = record.asObject()) {
        auto take = [&](const QString& field, const rt::Value& v) {
            const QString c = columnOf(field);
            if (known.contains(c) && !v.isNullOrUndefined() && !v.isArray() && !v.isObject()) row[c] = v;
        };
        for (const QString& name : o->sealedMembers()) take(name, o->get(name));
        // Taken second, so a dynamic member replaces a sealed one that maps to the same column.
        for (const auto& [name, value] : o->dynamicMembers()) take(name, value);
    }
    // Applied last, so they win over the record's own values.
    for (const auto& [c, v] : overrides) row[c] = v;
    return insertRow(table, row);
}

// Registering a name again, in whatever case, replaces the earlier procedure.
void PosDatabase::setProcedure(const QString& name, Procedure p) { procedures_[name.toLower()] = std::move(p); }

// Each capital after the first character starts a new part: "memberCardId" gives "member_card_id",
// and "shopID" gives "shop_i_d".
QString PosDatabase::columnOf(const QString& field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c.isUpper() && i > 0) out += QLatin1Char('_');
        out += c.toLower();
    }
    return out;
}

// The reverse of columnOf() for names whose underscores are followed by a letter: "member_card_id"
// gives "memberCardId". A digit has no capital, so "addr_1" gives "addr1", which columnOf() leaves
// as "addr1".
QString PosDatabase::fieldOf(const QString& column)
{
    QString out;
    bool up = false;
    for (QChar c : column) {
        if (c == QLatin1Char('_')) {
            // Leading underscores are dropped without raising the next letter: "_id" gives "id".
            up = !out.isEmpty();
            continue;
        }
        out += up ? c.toUpper() : c;
        up = false;
    }
    return out;
}

// Converts the instant to UTC+8 whatever the machine's own zone, and drops the milliseconds: 20:00
// UTC on 1 January is stored as 04:00:00 on 2 January.
QString PosDatabase::wallTime(const QDateTime& t)
{
    return t.toTimeZone(QTimeZone(8 * 3600)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime PosDatabase::fromWallTime(const QString& s)
{
    QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A bare date is read as midnight of that day.
    if (!d.isValid()) d = QDateTime::fromString(s + QStringLiteral(" 00:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid()) return {};
    // Setting the zone keeps the clock reading and only changes what it means, so "2024-01-02"
    // becomes 16:00 UTC on 1 January. Converting to UTC+8 instead would shift the reading by the
    // machine's offset.
    d.setTimeZone(QTimeZone(8 * 3600));
    return d.toUTC();
}

} // namespace fake
