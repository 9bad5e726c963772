#pragma once
// Brings the cached code tables up to date with the server after a login,
// one entity after the other, 200 ms apart.

#include "entity/CodeCache.h"
#include "runtime/events/EventDispatcher.h"
#include "util/cache/BaseDaoImpl.h"

#include <QString>
#include <QStringList>

#include <QHash>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace rt::sql {
class Connection;
}

// The server operations the synchronisation calls (destination
// "codeCacheFacadeService"). The remoting facade implements it; tests fake it.
class ICacheSource {
public:
    using Result = std::function<void(const rt::Value&)>;
    // A fault; the message may be empty (a call the remoting layer refused).
    using Fault = std::function<void(const QString&)>;
    virtual ~ICacheSource() = default;
    virtual void findAllCodeCaches(Result ok, Fault fault) = 0;
    virtual void findCompressedCache(const rt::Value& date, const QString& entityName, Result ok, Fault fault) = 0;
    virtual void findCodecacheByCode(const QString& hotelId, const QString& entityName, Result ok, Fault fault) = 0;
    virtual void findCodeTransaction2(const QString& hotelId, const rt::Value& date, Result ok, Fault fault) = 0;
};

class SyncDBUtil : public rt::EventDispatcher {
public:
    static inline const QString SYNC_START = QStringLiteral("syncStart");
    static inline const QString SYNC_PROCESS = QStringLiteral("syncProcess");
    static inline const QString SYNC_SUCCESS = QStringLiteral("syncSuccess");
    static inline const QString SYNC_ERROR = QStringLiteral("syncError");

    static std::shared_ptr<SyncDBUtil> create();

    int totalSyncCount = 0;
    int currentSyncCount = 0;
    // The text of the error that ended the run, for the trace.
    QString lastError;

    void run();
    void asyncCodeTransaction(const QString& hotelId);

    // The source of the remote calls (the code-cache facade unless another
    // is set).
    static void setSource(std::shared_ptr<ICacheSource> s);
    static std::shared_ptr<ICacheSource> source();

    // The twelve cached entity names.
    static const QStringList& cachedEntityNames();

    // Writes one entity's download in one transaction: the entity's rows of
    // the entry's hotel group and hotel replaced by the answer (dropping the
    // table first when dropTable), and the version row written. On any error
    // everything rolls back and the error is thrown.
    static void storeEntity(const model::CodeCache& entry, const rt::Value& answer, bool dropTable);
    // The same with the download already inflated and decoded (nullptr: no rows).
    static void storeRecords(const model::CodeCache& entry, const std::shared_ptr<rt::Array>& list, bool dropTable);

    // Whether an outlet menu book is valid on the business date.
    static bool menuBookValid(const QDateTime& effective, const QDateTime& expiry, const QDateTime& bizDate);

    static void reset();

protected:
    SyncDBUtil() = default;

private:
    void sync();
    void syncCallback();
    void synchronization(const std::shared_ptr<model::CodeCache>& entry, bool dropTable);
    void fail(const QString& why);
    void send(const QString& type);
    void later(std::function<void(SyncDBUtil&)> fn);
    // The local version of a version row id (nullopt: no row), from the
    // run's copy of the version table.
    std::optional<QDateTime> localVersion(const QString& id);
    // Whether nothing but this run has changed the cache since the copy was
    // last in step with the version table.
    bool versionsInStep() const;
    // The copy brought in step with what storeEntity wrote for entry.
    void versionsStored(const model::CodeCache& entry, bool dropTable, bool wereInStep);
    void versionsTaken();

    // The version table as this run read it and then wrote it (id: entity
    // name, version), so that a step does not read its row again. Only the
    // run writes it while the copy is kept: a change by anything else on the
    // connection (rows changed, a table dropped, another connection) makes
    // the next step read the table again.
    struct LocalVersion {
        QString entityName;
        QDateTime modified;
    };
    struct Versions {
        QHash<QString, LocalVersion> rows;
        std::weak_ptr<rt::sql::Connection> conn;
        qint64 changes = 0;
        int drops = 0;
    };
    std::optional<Versions> versions_;

    std::deque<std::shared_ptr<model::CodeCache>> pending_;
    BaseDaoImpl dao_;
    bool finished_ = false;
    bool flagsRead_ = false;
    bool rebuild_ = false;
    QString lastTrain_;
};
