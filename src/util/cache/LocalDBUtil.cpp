/*
 * Opens connections to the local databases in two ways. LocalDBUtil makes a new connection per
 * call and leaves its lifetime to the caller, while LocalSQLConnection keeps one per name in a
 * process-wide registry and sets it on the single LocalEntityManager before handing that manager
 * out. Because the manager is shared, asking for a second database also switches it for code that
 * still holds the reference from an earlier call.
 */
#include "util/cache/LocalDBUtil.h"

#include "util/config/FilePathUtil.h"
#include "util/cache/LocalEntityManager.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

std::shared_ptr<rt::sql::Connection> LocalDBUtil::getDBConnection()
{
    return std::make_shared<rt::sql::Connection>(FilePathUtil::getDBUrl(QStringLiteral("Zarvelle.db")));
}

std::shared_ptr<rt::sql::Connection> LocalDBUtil::getServerUrlDBConnection()
{
    const QString path = FilePathUtil::getDBUrl(QStringLiteral("ServerUrl.db"));
    FilePathUtil::copyDBFromOldVersion(path);
    // Read after the carry-over and before the open: a file copied from an older installation
    // counts as existing and keeps its own server_url table, so the CREATE TABLE below, which has
    // no IF NOT EXISTS, runs for a new file only.
    const bool existed = QFileInfo::exists(path);
    std::shared_ptr<rt::sql::Connection> c;
    try {
        c = std::make_shared<rt::sql::Connection>(path);
        // Making and dropping a scratch table is a write probe: a file that opens but refuses
        // writes fails here, inside the try, and the caller gets nullptr.
        c->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS test(id integer primary key autoincrement)"));
        c->execute(QStringLiteral("DROP TABLE test"));
    } catch (const rt::sql::SqlError&) {
        if (c)
            c->close();
        return nullptr;
    }
    if (!existed) {
        c->execute(QStringLiteral("CREATE TABLE server_url (id INTEGER PRIMARY KEY AUTOINCREMENT, code TEXT, url TEXT, "
                                  "urlName TEXT, isSys TEXT, isSelected TEXT, speed numeric)"));
        c->execute(QStringLiteral("CREATE INDEX SERVER_URL_CODE ON server_url(code)"));
    }
    return c;
}

void LocalDBUtil::execute(const QString& sql, const std::function<void(const QVector<rt::sql::Row>&)>& result,
                          const std::function<void(const QString&)>& fault)
{
    try {
        auto c = getDBConnection();
        const auto rows = c->query(sql);
        if (result)
            result(rows);
    } catch (const rt::sql::SqlError& e) {
        if (fault)
            fault(e.message());
    }
}

QVector<rt::sql::Row> LocalDBUtil::executeSql(rt::sql::Connection& conn, const QString& sql)
{
    return conn.query(sql);
}

namespace {
QHash<QString, std::shared_ptr<rt::sql::Connection>>& registry()
{
    static QHash<QString, std::shared_ptr<rt::sql::Connection>> r;
    return r;
}
} // namespace

LocalEntityManager& LocalSQLConnection::getLocalEntityManager(const QString& dbName)
{
    LocalEntityManager& em = LocalEntityManager::getInstance();
    // The key is the name as passed, not the path: "A" and "A.db" lead to the same file but get
    // two entries and two connections.
    auto it = registry().find(dbName);
    if (it == registry().end()) {
        QString path;
        if (dbName.contains(QLatin1Char('/')) || dbName.contains(QDir::separator()))
            path = dbName;
        else if (dbName.contains(QLatin1String(".db")))
            path = FilePathUtil::getDBUrl(dbName);
        else
            path = FilePathUtil::getDBUrl(dbName + QStringLiteral(".db"));
        FilePathUtil::copyDBFromOldVersion(path);
        auto conn = std::make_shared<rt::sql::Connection>(path);
        it = registry().insert(dbName, conn);
        // Entries are kept per connection, so statements prepared on another
        // database are never run on this one.
    }
    em.setSqlConnection(it.value());
    return em;
}

int LocalSQLConnection::connectionCount()
{
    return registry().size();
}

// Gives up the registry's shares only; a connection that LocalEntityManager still holds stays open
// until that manager is reset too.
void LocalSQLConnection::reset()
{
    registry().clear();
}
