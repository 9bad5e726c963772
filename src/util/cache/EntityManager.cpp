#include "util/cache/EntityManager.h"

#include "runtime/value/Array.h"
#include "util/config/FilePathUtil.h"
#include "util/cache/RecordSql.h"

#include <QSet>

#include <optional>
#include <stdexcept>

using rt::sql::quoteIdentifier;

namespace {

std::unique_ptr<EntityManager>& instanceSlot()
{
    static std::unique_ptr<EntityManager> p;
    return p;
}

QString cacheColumnType(const model::FieldInfo& f)
{
    if (f.name == QLatin1String("listOrder"))
        return QStringLiteral("INTEGER");
    switch (f.kind) {
    case model::FieldKind::Int: return QStringLiteral("INTEGER");
    case model::FieldKind::Number: return QStringLiteral("NUMERIC");
    case model::FieldKind::Bytes: return QStringLiteral("BLOB");
    case model::FieldKind::DateTime: return QStringLiteral("DATETIME");
    default: return QStringLiteral("TEXT");
    }
}

// Indexes the cache queries rely on, beside the classes' own Index tags.
std::vector<model::IndexDef> queryIndexes(const QString& cls)
{
    if (cls == QLatin1String("PosPluAll"))
        return {{QStringLiteral("q_sort"), QStringLiteral("hotelGroupId,hotelId,sortCode,listOrder,code")},
                {QStringLiteral("q_uid"), QStringLiteral("hotelGroupId,hotelId,uidCode")}};
    if (cls == QLatin1String("PosSortAll"))
        return {{QStringLiteral("q_book"), QStringLiteral("hotelGroupId,hotelId,pluCode,listOrder,code")}};
    if (cls == QLatin1String("PosPccodeNote"))
        return {{QStringLiteral("q_outlet"), QStringLiteral("hotelGroupId,hotelId,pccode")}};
    if (cls == QLatin1String("PosConddtl"))
        return {{QStringLiteral("q_group"), QStringLiteral("hotelGroupId,hotelId,condstCode")}};
    return {};
}

bool identityHolds(const rt::Value& v)
{
    if (v.isNullOrUndefined())
        return false;
    if (v.isString())
        return !v.asString().isEmpty();
    if (v.isNumeric())
        return v.toNumber() != 0 && !std::isnan(v.toNumber());
    return true;
}

} // namespace

EntityManager& EntityManager::getInstance()
{
    if (!instanceSlot())
        instanceSlot().reset(new EntityManager());
    return *instanceSlot();
}

void EntityManager::reset()
{
    instanceSlot().reset();
}

rt::sql::Connection& EntityManager::sqlConnection()
{
    return *sharedConnection();
}

std::shared_ptr<rt::sql::Connection> EntityManager::sharedConnection()
{
    if (!conn_) {
        conn_ = std::make_shared<rt::sql::Connection>(FilePathUtil::getDBUrl(QStringLiteral("Zarvelle.db")));
        // The cache holds the server's code tables, each table with its
        // version row in one transaction: a commit undone by a power loss
        // only means that table is downloaded again at the next sync.
        conn_->useWriteAheadLog();
    }
    return conn_;
}

void EntityManager::setSqlConnection(std::shared_ptr<rt::sql::Connection> c)
{
    statements_.clear();
    tables_.clear();
    conn_ = std::move(c);
}

std::shared_ptr<rt::sql::Statement> EntityManager::statement(const QString& sql)
{
    auto it = statements_.find(sql);
    if (it == statements_.end())
        it = statements_.insert(sql, std::make_shared<rt::sql::Statement>(sqlConnection().prepare(sql)));
    return it.value();
}

rt::sql::Statement& EntityManager::cachedStatement(const QString& sql)
{
    rt::sql::Statement& st = *statement(sql);
    st.reset();
    st.clearBindings();
    return st;
}

const cache::Table& EntityManager::loadClass(const model::RecordInfo& cls)
{
    auto found = tables_.find(&cls);
    if (found != tables_.end())
        return found.value()->table;

    // Index definitions; a key given twice refuses the class.
    QSet<QString> keys;
    for (const model::IndexDef& d : cls.indexes) {
        if (keys.contains(d.key))
            throw std::runtime_error((cls.name + QStringLiteral("索引名重复定义")).toStdString());
        keys.insert(d.key);
    }

    auto m = std::make_shared<Mapped>();
    cache::Table& t = m->table;
    t.name = cls.name;

    rt::sql::Connection& c = sqlConnection();
    QStringList existing;
    bool tableExists = false;
    try {
        // a table not there yet (the usual case on a first sync) is known
        // from the schema the connection holds; only one that is there has
        // its columns read
        tableExists = c.hasTable(t.name);
        if (tableExists) {
            existing = c.tableColumns(t.name);
            tableExists = !existing.isEmpty();
        }
    } catch (const rt::sql::SqlError&) {
        tableExists = false;
    }

    // The statements' texts, each column's quoted name made once.
    std::vector<cache::Column> missing;
    int ids = 0;
    QString defs, insCols, insParams, sets, upd;
    const auto list = [](QString& to, const QString& item) {
        if (!to.isEmpty())
            to += QLatin1String(", ");
        to += item;
    };
    for (const model::FieldInfo& f : cls.fields()) {
        // SQLite assigns identities only to an INTEGER PRIMARY KEY.
        const QString type = f.isId() && f.isAutoIncrement() ? QStringLiteral("INTEGER") : cacheColumnType(f);
        const QString q = quoteIdentifier(f.name);
        if (f.isId()) {
            ++ids;
            t.idColumn.name = f.name;
            t.idColumn.field = f.name;
            t.idColumn.type = type;
            t.idColumn.slot = f.slot;
            t.idColumn.autoIncrement = f.isAutoIncrement();
            list(defs, q + QLatin1Char(' ') + type + QStringLiteral(" PRIMARY KEY") +
                           (f.isAutoIncrement() ? QStringLiteral(" AUTOINCREMENT") : QString()));
        } else {
            t.columns.push_back(cache::Column{f.name, f.name, type, f.slot});
            list(defs, q + QLatin1Char(' ') + type);
            list(sets, q + QStringLiteral("=:") + f.name);
            list(upd, q + QStringLiteral("=excluded.") + q);
            list(insCols, q);
            list(insParams, QLatin1Char(':') + f.name);
        }
        if (tableExists && !existing.contains(f.name))
            missing.push_back(cache::Column{f.name, f.name, type, f.slot});
    }
    if (ids != 1)
        throw std::runtime_error(("record class " + cls.name + " needs exactly one Id field").toStdString());

    const QString T = quoteIdentifier(t.name);
    const QString id = quoteIdentifier(t.idColumn.name);
    const QString idp = QLatin1Char(':') + t.idColumn.field;
    // the identity first (unless SQLite assigns it), then the columns
    if (!t.idColumn.autoIncrement) {
        insCols = insCols.isEmpty() ? id : id + QLatin1String(", ") + insCols;
        insParams = insParams.isEmpty() ? idp : idp + QLatin1String(", ") + insParams;
    }
    t.createSQL = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + T + QStringLiteral(" ( ") + defs +
                  QStringLiteral(" )");
    t.insertSQL = QStringLiteral("INSERT INTO ") + T + QStringLiteral(" ( ") + insCols + QStringLiteral(" ) VALUES ( ") +
                  insParams + QStringLiteral(" )");
    t.updateSQL = QStringLiteral("UPDATE ") + T + QStringLiteral(" SET ") + sets + QStringLiteral(" WHERE ") + id +
                  QLatin1Char('=') + idp;
    t.deleteSQL = QStringLiteral("DELETE FROM ") + T + QStringLiteral(" WHERE ") + id + QLatin1Char('=') + idp;
    t.getSQL = QStringLiteral("SELECT * FROM ") + T + QStringLiteral(" WHERE ") + id + QLatin1Char('=') + idp;
    t.findAllSQL = QStringLiteral("SELECT * FROM ") + T;
    if (!t.idColumn.autoIncrement)
        t.upsertSQL = t.insertSQL + QStringLiteral(" ON CONFLICT(") + id + QStringLiteral(") DO ") +
                      (upd.isEmpty() ? QStringLiteral("NOTHING") : QStringLiteral("UPDATE SET ") + upd);

    // the table and its indexes in one transaction: one commit to the disk
    // instead of one per statement (inside a caller's transaction, in that one)
    std::optional<rt::sql::Transaction> creating;
    if (!c.inTransaction())
        creating.emplace(c);
    if (!tableExists)
        c.execute(t.createSQL);
    for (const cache::Column& col : missing) {
        if (col.name == t.idColumn.name)
            continue;
        c.execute(QStringLiteral("alter table %1 add column %2 %3").arg(T, quoteIdentifier(col.name), col.type));
    }
    std::vector<model::IndexDef> allIndexes = cls.indexes;
    for (const model::IndexDef& d : queryIndexes(cls.name))
        allIndexes.push_back(d);
    for (const model::IndexDef& d : allIndexes) {
        QStringList cols;
        for (const QString& part : d.columns.split(QLatin1Char(',')))
            cols << quoteIdentifier(part.trimmed());
        const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2( %3 )")
                                .arg(quoteIdentifier(t.name + QLatin1Char('_') + d.key), T, cols.join(QLatin1Char(',')));
        c.execute(sql);
        t.indexSQLs << sql;
    }
    if (creating)
        creating->commit();
    tables_.insert(&cls, m);
    return m->table;
}

void EntityManager::drop(const model::RecordInfo& cls)
{
    ++dropCount_;
    auto it = tables_.find(&cls);
    if (it == tables_.end())
        return;
    const cache::Table& t = it.value()->table;
    for (const QString& s : {t.getSQL, t.findAllSQL, t.insertSQL, t.updateSQL, t.deleteSQL, t.upsertSQL})
        statements_.remove(s);
    tables_.erase(it);
}

void EntityManager::bindColumns(rt::sql::Statement& st, const cache::Table& t, const model::Record& rec, bool withId)
{
    const auto& fields = rec.recordInfo().fields();
    int i = 1;
    if (withId)
        recordsql::bindField(st, i++, fields[size_t(t.idColumn.slot)], rec.fieldValue(t.idColumn.slot));
    for (const cache::Column& col : t.columns)
        recordsql::bindField(st, i++, fields[size_t(col.slot)], rec.fieldValue(col.slot));
}

std::shared_ptr<model::Record> EntityManager::get(const model::RecordInfo& cls, const QString& id)
{
    const cache::Table& t = loadClass(cls);
    rt::sql::Statement& st = cachedStatement(t.getSQL);
    recordsql::bindField(st, 1, cls.fields()[size_t(t.idColumn.slot)], rt::Value(id));
    auto rows = recordsql::recordsFromStatement(cls, st);
    st.reset();
    if (!rows)
        return nullptr;
    if (rows->length() > 1)
        throw std::runtime_error("reduplicate id ");
    return rows->at(0).as<model::Record>();
}

std::shared_ptr<rt::Array> EntityManager::findAll(const model::RecordInfo& cls)
{
    const cache::Table& t = loadClass(cls);
    rt::sql::Statement& st = cachedStatement(t.findAllSQL);
    auto rows = recordsql::recordsFromStatement(cls, st);
    st.reset();
    return rows;
}

int EntityManager::save(model::Record& rec)
{
    const cache::Table& t = loadClass(rec.recordInfo());
    rt::sql::Statement& st = cachedStatement(t.insertSQL);
    bindColumns(st, t, rec, !t.idColumn.autoIncrement);
    st.exec();
    st.reset();
    const int n = sqlConnection().changes();
    if (t.idColumn.autoIncrement) {
        const qint64 rowId = sqlConnection().lastInsertRowId();
        const model::FieldInfo& f = rec.recordInfo().fields()[size_t(t.idColumn.slot)];
        rec.setFieldValue(t.idColumn.slot, f.kind == model::FieldKind::Text ? rt::Value(QString::number(rowId))
                                                                             : rt::Value(double(rowId)));
    }
    return n;
}

int EntityManager::update(model::Record& rec)
{
    const cache::Table& t = loadClass(rec.recordInfo());
    rt::sql::Statement& st = cachedStatement(t.updateSQL);
    // Columns first, then the identity (the order of the placeholders).
    const auto& fields = rec.recordInfo().fields();
    int i = 1;
    for (const cache::Column& col : t.columns)
        recordsql::bindField(st, i++, fields[size_t(col.slot)], rec.fieldValue(col.slot));
    recordsql::bindField(st, i, fields[size_t(t.idColumn.slot)], rec.fieldValue(t.idColumn.slot));
    st.exec();
    st.reset();
    return sqlConnection().changes();
}

int EntityManager::saveOrUpdate(model::Record& rec)
{
    const cache::Table& t = loadClass(rec.recordInfo());
    if (!t.idColumn.autoIncrement)
        throw std::runtime_error("can't distinguish  save or update ");
    return identityHolds(rec.fieldValue(t.idColumn.slot)) ? update(rec) : save(rec);
}

int EntityManager::saveOrReplace(model::Record& rec)
{
    const cache::Table& t = loadClass(rec.recordInfo());
    if (t.idColumn.autoIncrement)
        return saveOrUpdate(rec);
    Mapped& m = *tables_.value(&rec.recordInfo());
    // A plain insert first: the same row as the upsert writes for an identity
    // not in the table (a whole download into a new or emptied table), and
    // half the work to prepare. An identity already there refuses it, and
    // changes nothing: then the upsert.
    if (!m.insert)
        m.insert = statement(t.insertSQL);
    rt::sql::Statement& ins = *m.insert;
    ins.reset();
    // every parameter is bound again below: no bindings to clear
    bindColumns(ins, t, rec, true);
    try {
        ins.exec();
        ins.reset();
        return sqlConnection().changes();
    } catch (const rt::sql::SqlError& e) {
        ins.reset();
        if (!e.isPrimaryKeyConflict())
            throw;
    }
    if (!m.upsert)
        m.upsert = statement(t.upsertSQL);
    rt::sql::Statement& st = *m.upsert;
    st.reset();
    bindColumns(st, t, rec, true);
    st.exec();
    st.reset();
    return sqlConnection().changes();
}

int EntityManager::remove(model::Record& rec)
{
    const cache::Table& t = loadClass(rec.recordInfo());
    rt::sql::Statement& st = cachedStatement(t.deleteSQL);
    recordsql::bindField(st, 1, rec.recordInfo().fields()[size_t(t.idColumn.slot)], rec.fieldValue(t.idColumn.slot));
    st.exec();
    st.reset();
    return sqlConnection().changes();
}
