#include "util/cache/BaseDaoImpl.h"

#include "runtime/value/Array.h"
#include "util/cache/EntityManager.h"
#include "util/cache/LocalDBUtil.h"
#include "util/cache/LocalEntityManager.h"
#include "util/cache/RecordSql.h"
#include "util/config/SessionScope.h"
#include "util/DateUtils.h"

#include <QDate>

namespace {
rt::sql::Connection& conn()
{
    return EntityManager::getInstance().sqlConnection();
}
} // namespace

std::shared_ptr<model::Record> BaseDaoImpl::get(const model::RecordInfo& cls, const QString& id)
{
    return EntityManager::getInstance().get(cls, id);
}

std::shared_ptr<rt::Array> BaseDaoImpl::findAll(const model::RecordInfo& cls)
{
    return EntityManager::getInstance().findAll(cls);
}

std::shared_ptr<rt::Array> BaseDaoImpl::find(const QString& sql, const std::vector<rt::Value>& values)
{
    rt::sql::Statement st = conn().prepare(sql);
    st.bindAll(recordsql::toSqlValues(values));
    return recordsql::objectsFromStatement(st);
}

QString BaseDaoImpl::rewriteServerSql(const QString& sql, std::vector<rt::Value>* values)
{
    QString out;
    out.reserve(sql.size());
    int i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int close = sql.indexOf(c, i + 1);
            if (close < 0) {
                // An unclosed quote: the rest is text.
                QString rest = sql.mid(i);
                out += rest.remove(QLatin1Char('_'));
                break;
            }
            if (values)
                values->emplace_back(sql.mid(i + 1, close - i - 1));
            out += QLatin1Char('?');
            i = close + 1;
            continue;
        }
        if (c != QLatin1Char('_'))
            out += c;
        ++i;
    }
    return out;
}

std::shared_ptr<rt::Array> BaseDaoImpl::findByNativeSQL(const QString& sql)
{
    std::vector<rt::Value> values;
    const QString s = rewriteServerSql(sql, &values);
    return find(s, values);
}

int BaseDaoImpl::save(model::Record& rec) { return EntityManager::getInstance().save(rec); }
int BaseDaoImpl::update(model::Record& rec) { return EntityManager::getInstance().update(rec); }
int BaseDaoImpl::saveOrupdate(model::Record& rec) { return EntityManager::getInstance().saveOrUpdate(rec); }
int BaseDaoImpl::del(model::Record& rec) { return EntityManager::getInstance().remove(rec); }

int BaseDaoImpl::bulkUpdate(const QString& sql, const std::vector<rt::Value>& values)
{
    return conn().execute(sql, recordsql::toSqlValues(values));
}

int BaseDaoImpl::dropTable(const QString& sql, const model::RecordInfo& cls)
{
    EntityManager& em = EntityManager::getInstance();
    em.drop(cls); // finalises its statements first, so the table is not in use
    return conn().execute(sql, {});
}

double BaseDaoImpl::count(const QString& sql, const std::vector<rt::Value>& values)
{
    rt::sql::Statement st = conn().prepare(sql);
    st.bindAll(recordsql::toSqlValues(values));
    if (!st.step())
        return 0;
    return st.value(0).toDouble();
}

std::shared_ptr<rt::Array> BaseDaoImpl::findSh(const SQLHelper& sh) { return find(sh.getSQL(), sh.values()); }
int BaseDaoImpl::bulkUpdateSh(const SQLHelper& sh) { return bulkUpdate(sh.getSQL(), sh.values()); }
double BaseDaoImpl::countSh(const SQLHelper& sh) { return count(sh.getCountSQL(), sh.values()); }

std::shared_ptr<rt::Array> BaseDaoImpl::findShWithClass(const SQLHelper& sh, const model::RecordInfo& cls)
{
    EntityManager::getInstance().loadClass(cls);
    rt::sql::Statement st = conn().prepare(sh.getSQL());
    st.bindAll(recordsql::toSqlValues(sh.values()));
    return recordsql::recordsFromStatement(cls, st);
}

void BaseDaoImpl::begin() { conn().begin(); }
void BaseDaoImpl::commit() { conn().commit(); }
void BaseDaoImpl::rollback() { conn().rollback(); }

// ------------------------------------------------------------ SrcDataUtil

const QString SrcDataUtil::ZARVELLE = QStringLiteral("Zarvelle");

qint64 SrcDataUtil::save(model::Record& rec, const QString& dbName)
{
    if (rec.has(QStringLiteral("hotelGroupId")) && rec.recordInfo().field(QStringLiteral("hotelGroupId")) &&
        rec.get(QStringLiteral("hotelGroupId")).toString() == QLatin1String("0"))
        rec.set(QStringLiteral("hotelGroupId"), rt::Value(SessionScope::hotelGroupId()));
    if (rec.has(QStringLiteral("hotelId")) && rec.recordInfo().field(QStringLiteral("hotelId")) &&
        rec.get(QStringLiteral("hotelId")).toString() == QLatin1String("0"))
        rec.set(QStringLiteral("hotelId"), rt::Value(SessionScope::hotelId()));
    return LocalSQLConnection::getLocalEntityManager(dbName).save(rec);
}

std::shared_ptr<rt::Array> SrcDataUtil::findAll(const model::RecordInfo& cls, const QString& dbName)
{
    return LocalSQLConnection::getLocalEntityManager(dbName).findAll(cls);
}

int SrcDataUtil::remove(model::Record& rec, const QString& dbName)
{
    return LocalSQLConnection::getLocalEntityManager(dbName).remove(rec);
}

std::shared_ptr<rt::Array> SrcDataUtil::findNativeSQL(const QString& sql, const model::RecordInfo& cls,
                                                      const QString& dbName, const std::vector<rt::Value>& values)
{
    return LocalSQLConnection::getLocalEntityManager(dbName).findByNativeSQL(sql, cls, values);
}

std::shared_ptr<rt::Array> SrcDataUtil::execNativeSQL(const QString& sql, const model::RecordInfo& cls,
                                                      const QString& dbName, const std::vector<rt::Value>& values)
{
    return LocalSQLConnection::getLocalEntityManager(dbName).execByNativeSQL(sql, cls, values);
}

QString SrcDataUtil::dailyName(const QString& prefix)
{
    return prefix + DateUtils::now().date().toString(QStringLiteral("yyyyMMdd"));
}
