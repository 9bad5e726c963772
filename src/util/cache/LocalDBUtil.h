#pragma once
// Connections to the local databases in the storage folder's "db" folder.

#include "runtime/sql/Sql.h"

#include <QString>

#include <functional>
#include <memory>

class LocalEntityManager;

class LocalDBUtil {
public:
    // A new connection to "Zarvelle.db".
    static std::shared_ptr<rt::sql::Connection> getDBConnection();
    // Opens "ServerUrl.db" (carried over from an older installation, created
    // with its table and index when new); none when it cannot be written.
    static std::shared_ptr<rt::sql::Connection> getServerUrlDBConnection();
    // Runs sql on a connection of its own to "Zarvelle.db" and hands the rows
    // or the error text to the responder.
    static void execute(const QString& sql, const std::function<void(const QVector<rt::sql::Row>&)>& result,
                        const std::function<void(const QString&)>& fault = {});
    // Runs sql on conn; errors reach the caller.
    static QVector<rt::sql::Row> executeSql(rt::sql::Connection& conn, const QString& sql);
};

class LocalSQLConnection {
public:
    // The local entity manager with its connection set to the database
    // dbName: a full path, a file name with ".db" in the "db" folder, or a
    // bare name to which ".db" is added. One connection per name, kept open.
    static LocalEntityManager& getLocalEntityManager(const QString& dbName);
    static int connectionCount();
    static void reset();
};
