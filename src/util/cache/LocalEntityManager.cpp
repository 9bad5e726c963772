/*
 * Maps record classes onto tables of whichever database is currently set. Reads and writes start
 * at entry(), which opens the default connection if none is set and, at the first use of a class
 * on that connection, creates the table and prepares its statements. Entries are keyed by the
 * addresses of connection and class, so switching databases keeps the earlier entries for later;
 * each entry holds a share of its connection, so that address cannot be taken by another one.
 * Free-form reads have their own small store of statements, keyed by connection and text.
 */
#include "util/cache/LocalEntityManager.h"

#include "runtime/value/Array.h"
#include "util/config/FilePathUtil.h"
#include "util/cache/RecordSql.h"

#include <QHash>
#include <QPair>

#include <cmath>
#include <stdexcept>

using rt::sql::quoteIdentifier;

namespace {

std::unique_ptr<LocalEntityManager>& instanceSlot()
{
    static std::unique_ptr<LocalEntityManager> p;
    return p;
}

// Used for the columns other than the identity, which loadMetadata declares as INTEGER whatever
// its kind. Kinds without a case of their own are stored as TEXT.
QString localColumnType(const model::FieldInfo& f)
{
    switch (f.kind) {
    case model::FieldKind::Int: return QStringLiteral("INTEGER");
    case model::FieldKind::Number: return QStringLiteral("REAL");
    case model::FieldKind::DateTime: return QStringLiteral("DATETIME");
    default: return QStringLiteral("TEXT");
    }
}

// The reading statements of findByNativeSQL, by connection and text: the
// settings are read by the same few queries, again and again. Each keeps its
// connection open while it is kept (so no other connection takes its
// address); a reset lets them all go.
struct KeptRead {
    // Declared before the statement so that it is destroyed after it: the statement is gone before
    // its connection can close.
    std::shared_ptr<rt::sql::Connection> connection;
    std::shared_ptr<rt::sql::Statement> statement;
};

using ReadKey = QPair<const rt::sql::Connection*, QString>;

QHash<ReadKey, KeptRead>& keptReads()
{
    static QHash<ReadKey, KeptRead> kept;
    return kept;
}

} // namespace

LocalEntityManager& LocalEntityManager::getInstance()
{
    if (!instanceSlot())
        instanceSlot().reset(new LocalEntityManager());
    return *instanceSlot();
}

// References taken from getInstance() earlier dangle after this; the next getInstance() builds a
// manager with no connection and no entries.
void LocalEntityManager::reset()
{
    keptReads().clear();
    instanceSlot().reset();
}

// Opens the default database only when no connection is set, so setSqlConnection(nullptr) makes
// the next use open it again.
rt::sql::Connection& LocalEntityManager::sqlConnection()
{
    if (!conn_)
        conn_ = std::make_shared<rt::sql::Connection>(FilePathUtil::getDBUrl(QStringLiteral("Police.db")));
    return *conn_;
}

void LocalEntityManager::setSqlConnection(std::shared_ptr<rt::sql::Connection> c)
{
    conn_ = std::move(c);
}

int LocalEntityManager::mappedCount() const
{
    int n = 0;
    for (auto it = map_.begin(); it != map_.end(); ++it)
        if (it.key().first == conn_.get())
            ++n;
    return n;
}

bool LocalEntityManager::hasClass(const model::RecordInfo& cls) const
{
    return map_.contains(Key(conn_.get(), &cls));
}

// Builds the table and the four statements in one pass over the fields. The entry goes into the
// map as the last step, so an exception on the way leaves the class unmapped and the next use
// starts again; IF NOT EXISTS lets that second try pass over a table already made.
void LocalEntityManager::loadMetadata(const model::RecordInfo& cls)
{
    rt::sql::Connection& c = sqlConnection();
    auto e = std::make_shared<Entry>();
    e->table = cls.name;
    e->connection = conn_;
    QStringList defs, cols, params, sets;
    int ids = 0;
    for (const model::FieldInfo& f : cls.fields()) {
        const QString column = f.name;
        e->pairs.push_back({f.name, column});
        e->fieldSlots.push_back(f.slot);
        if (f.isId()) {
            ++ids;
            e->idPair = {f.name, column};
            e->idSlot = f.slot;
            defs << quoteIdentifier(column) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
        } else {
            defs << quoteIdentifier(column) + QLatin1Char(' ') + localColumnType(f);
            cols << quoteIdentifier(column);
            params << QLatin1Char(':') + f.name;
            sets << quoteIdentifier(column) + QStringLiteral("=:") + f.name;
        }
    }
    // Checked before any SQL runs, so a class without a single identity leaves no table behind,
    // and past this point idPair and idSlot are set.
    if (ids != 1)
        throw std::runtime_error(("record class " + cls.name + " needs exactly one Id field").toStdString());
    const QString T = quoteIdentifier(e->table);
    const QString idc = quoteIdentifier(e->idPair.second);
    // The table first, so that the statements can be prepared on it.
    c.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 ( %2 )").arg(T, defs.join(QStringLiteral(", "))));
    e->insert = std::make_shared<rt::sql::Statement>(
        c.prepare(QStringLiteral("INSERT INTO %1 ( %2 ) VALUES ( %3 )")
                      .arg(T, cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")))));
    // The identity's parameter comes after those of the other fields. For fields id, b, c the text
    // is UPDATE T SET b=:b, c=:c WHERE id=:id, which numbers the parameters 1, 2 and 3; save()
    // binds by these places, not by name.
    e->update = std::make_shared<rt::sql::Statement>(c.prepare(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3=:%4").arg(T, sets.join(QStringLiteral(", ")), idc, e->idPair.first)));
    e->remove = std::make_shared<rt::sql::Statement>(
        c.prepare(QStringLiteral("DELETE FROM %1 WHERE %2=:%3").arg(T, idc, e->idPair.first)));
    e->selectAll = std::make_shared<rt::sql::Statement>(c.prepare(QStringLiteral("SELECT * FROM %1").arg(T)));
    map_.insert(Key(conn_.get(), &cls), e);
}

LocalEntityManager::Entry& LocalEntityManager::entry(const model::RecordInfo& cls)
{
    // Called for its effect: conn_ has to be set before its address goes into the key, otherwise
    // the look-up would use null and miss the entry stored by loadMetadata.
    sqlConnection();
    auto it = map_.find(Key(conn_.get(), &cls));
    if (it == map_.end()) {
        loadMetadata(cls);
        it = map_.find(Key(conn_.get(), &cls));
    }
    return *it.value();
}

std::shared_ptr<rt::Array> LocalEntityManager::findAll(const model::RecordInfo& cls)
{
    Entry& e = entry(cls);
    // Rewinds a run that an exception may have cut short; the reset after reading ends the
    // statement, so that it does not go on holding the read lock.
    e.selectAll->reset();
    auto rows = recordsql::recordsFromStatement(cls, *e.selectAll);
    e.selectAll->reset();
    return rows;
}

std::shared_ptr<rt::Array> LocalEntityManager::findByNativeSQL(const QString& sql, const model::RecordInfo& cls,
                                                               const std::vector<rt::Value>& values)
{
    // Called for its effect: it opens the connection that conn_ is used for below and creates the
    // table that sql may name, without which the prepare would fail.
    entry(cls);
    auto& kept = keptReads();
    const ReadKey key(conn_.get(), sql);
    auto it = kept.find(key);
    if (it == kept.end()) {
        // texts built with their values in them are not kept for long
        if (kept.size() >= 32)
            kept.clear();
        KeptRead read{conn_, std::make_shared<rt::sql::Statement>(conn_->prepare(sql))};
        it = kept.insert(key, std::move(read));
    }
    rt::sql::Statement& st = *it->statement;
    // Both calls are needed: SQLite refuses to bind on a statement that is mid-run, and a reset
    // alone keeps the old bindings, so a call with fewer values would run with some from the call
    // before.
    st.reset();
    st.clearBindings();
    // reset at the end, whatever happens: a kept statement left in the
    // middle of its rows would hold the file's read lock
    struct Done {
        rt::sql::Statement& st;
        ~Done() { st.reset(); }
    } done{st};
    st.bindAll(recordsql::toSqlValues(values));
    return recordsql::recordsFromStatement(cls, st);
}

std::shared_ptr<rt::Array> LocalEntityManager::execByNativeSQL(const QString& sql, const model::RecordInfo& cls,
                                                               const std::vector<rt::Value>& values)
{
    // The class serves only to have its table created; the rows come back as plain objects, not as
    // records of cls. The statement is prepared afresh on each call and not kept.
    entry(cls);
    rt::sql::Statement st = sqlConnection().prepare(sql);
    st.bindAll(recordsql::toSqlValues(values));
    return recordsql::objectsFromStatement(st);
}

qint64 LocalEntityManager::save(model::Record& rec)
{
    const model::RecordInfo& cls = rec.recordInfo();
    Entry& e = entry(cls);
    const auto& fields = cls.fields();
    const rt::Value idv = rec.fieldValue(e.idSlot);
    // A null identity counts as 0. So 17 leads to the update, while null, 0, -3 and NaN lead to
    // the insert.
    const double idNum = idv.isNullOrUndefined() ? 0 : idv.toNumber();
    // Binds every field but the id from place 1 on; answers the next place.
    auto bindFields = [&](rt::sql::Statement& st) {
        st.reset();
        int i = 1;
        for (size_t k = 0; k < e.fieldSlots.size(); ++k) {
            if (e.fieldSlots[k] == e.idSlot)
                continue;
            // Places follow fieldSlots, which loadMetadata filled in the same pass as the column
            // lists; the two orders must stay equal. The slot also serves as index into fields(),
            // so a field's slot has to be its position there.
            st.bind(i++, recordsql::toSql(fields[size_t(e.fieldSlots[k])], rec.fieldValue(e.fieldSlots[k])));
        }
        return i;
    };
    if (!std::isnan(idNum) && idNum > 0) {
        rt::sql::Statement& st = *e.update;
        // bindFields answers the place after the last field, which is the identity's: with fields
        // id, b, c it binds places 1 and 2 and returns 3. An update that matches no row returns 0
        // and does not fall back to an insert.
        st.bind(bindFields(st), QVariant::fromValue<qlonglong>(static_cast<qlonglong>(idNum)));
        st.exec();
        st.reset();
        return e.connection->changes();
    }
    rt::sql::Statement& st = *e.insert;
    bindFields(st);
    st.exec();
    st.reset();
    // Has to be read before another insert runs on this connection, since it reports the latest
    // one.
    const qint64 rowId = e.connection->lastInsertRowId();
    const model::FieldInfo& f = fields[size_t(e.idSlot)];
    // Written back in the field's own kind, so row id 42 becomes 42, 42.0 or "42"; the next save
    // of this record then takes the update branch.
    rec.setFieldValue(e.idSlot, f.kind == model::FieldKind::Int ? rt::Value(int(rowId))
                                : f.kind == model::FieldKind::Number ? rt::Value(double(rowId))
                                                                     : rt::Value(QString::number(rowId)));
    return rowId;
}

// Finds the row by the identity alone and answers 0 if there is none. The record object keeps its
// identity and its values.
int LocalEntityManager::remove(model::Record& rec)
{
    Entry& e = entry(rec.recordInfo());
    rt::sql::Statement& st = *e.remove;
    st.reset();
    st.bind(1, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(rec.fieldValue(e.idSlot).toNumber())));
    st.exec();
    st.reset();
    return e.connection->changes();
}
