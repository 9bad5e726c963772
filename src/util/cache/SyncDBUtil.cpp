/*
 * Brings the local cache tables up to date with the server, one entity at a time. run() fetches
 * the server's version rows into pending_, and each sync() step takes one entry, compares it with
 * the local CodeCache row and either skips it or has synchronization() download and store it.
 * syncCallback() then reports progress and schedules the next step, until an empty queue ends the
 * run with SYNC_SUCCESS or an error ends it with SYNC_ERROR. finished_ stops late timers and
 * replies from continuing an ended run. versions_ is a copy of the CodeCache table in memory,
 * trusted only while versionsInStep() holds.
 */
#include "util/cache/SyncDBUtil.h"

#include "entity/PosPccodeNote.h"
#include "entity/CodeTransaction.h"
#include "runtime/core/Trace.h"
#include "runtime/events/Event.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/cache/CacheDownload.h"
#include "util/cache/EntityManager.h"
#include "util/config/LoadConfig.h"
#include "util/cache/RemoteCacheSource.h"
#include "util/config/SessionScope.h"

#include <stdexcept>

namespace {

// One slot for the whole process, so a source set once serves every SyncDBUtil object.
std::shared_ptr<ICacheSource>& sourceSlot()
{
    static std::shared_ptr<ICacheSource> s;
    return s;
}

// These three entities are named because they get treatment of their own: the first two can have
// their whole table dropped, and the third can also be refreshed outside a run.
const QString kPluAll = QStringLiteral("com.zarvelle.entity.PosPluAll");
const QString kPccodeNote = QStringLiteral("com.zarvelle.entity.PosPccodeNote");
const QString kCodeTransaction = QStringLiteral("com.zarvelle.entity.CodeTransaction");


// The version comparison: the server's row is newer. A missing local
// version counts as older than any server version; a missing server version
// is never newer.
bool newer(const QDateTime& server, const QDateTime& local)
{
    if (!server.isValid())
        return false;
    if (!local.isValid())
        return true;
    // Equal instants are not newer, so an entity that has not changed is skipped.
    return local.toMSecsSinceEpoch() < server.toMSecsSinceEpoch();
}

} // namespace

// The object has to be owned by a shared_ptr: timers and replies reach it through
// weak_from_this(), which would be empty otherwise, and the run would stop without a word.
std::shared_ptr<SyncDBUtil> SyncDBUtil::create()
{
    struct Made : SyncDBUtil {};
    return std::make_shared<Made>();
}

void SyncDBUtil::setSource(std::shared_ptr<ICacheSource> s)
{
    sourceSlot() = std::move(s);
}

// Gives the remote source when none was set, and again after reset() or setSource(nullptr).
std::shared_ptr<ICacheSource> SyncDBUtil::source()
{
    if (!sourceSlot())
        sourceSlot() = std::make_shared<RemoteCacheSource>();
    return sourceSlot();
}

void SyncDBUtil::reset()
{
    sourceSlot().reset();
}

// The entities kept locally. sync() passes over any other name in the server's list, though such
// an entry still counts as a step.
const QStringList& SyncDBUtil::cachedEntityNames()
{
    static const QStringList names = {
        QStringLiteral("com.zarvelle.entity.SysOption"),     QStringLiteral("com.zarvelle.entity.CodeBase"),
        QStringLiteral("com.zarvelle.entity.PosIp"),         QStringLiteral("com.zarvelle.entity.PosSortAll"),
        kPluAll,                                             QStringLiteral("com.zarvelle.entity.PosCondst"),
        QStringLiteral("com.zarvelle.entity.PosConddtl"),    kPccodeNote,
        QStringLiteral("com.zarvelle.entity.UserPosAuth"),   QStringLiteral("com.zarvelle.entity.UserPosAuthUserAuth"),
        kCodeTransaction,                                    QStringLiteral("com.zarvelle.entity.MrtReport")};
    return names;
}

// Tells whether a business date lies within a period; a missing bound leaves that side open.
bool SyncDBUtil::menuBookValid(const QDateTime& effective, const QDateTime& expiry, const QDateTime& bizDate)
{
    const qint64 d = bizDate.toMSecsSinceEpoch();
    if (effective.isValid() && d < effective.toMSecsSinceEpoch())
        return false;
    // The expiry is extended by 86399 seconds, one second short of a day, so an expiry of 10 May
    // 00:00:00 still admits 10 May 12:00 and refuses 11 May.
    if (expiry.isValid() && d >= expiry.toMSecsSinceEpoch() + 86399000)
        return false;
    return true;
}

void SyncDBUtil::send(const QString& type)
{
    rt::Event e(type);
    dispatchEvent(e);
}

// Runs fn from a timer after 200 ms, so steps do not nest on the call stack and the event loop
// gets a turn between them. The timer holds only a weak pointer, so a pending step does not keep
// the object alive and does nothing once it is gone.
void SyncDBUtil::later(std::function<void(SyncDBUtil&)> fn)
{
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    rt::setTimeout(
        [weak, fn] {
            if (auto self = weak.lock())
                fn(static_cast<SyncDBUtil&>(*self));
        },
        200);
}

void SyncDBUtil::fail(const QString& why)
{
    if (finished_)
        return;
    // Set before the event goes out: a listener may call run() again at once, and setting the flag
    // afterwards would end that new run.
    finished_ = true;
    lastError = why;
    rt::trace(QStringLiteral("[SyncDBUtil] ") + why);
    send(SYNC_ERROR);
}

// Starts a run and returns; the outcome arrives as events. An empty version list succeeds at once,
// without SYNC_START.
void SyncDBUtil::run()
{
    auto src = source();
    finished_ = false;
    flagsRead_ = false;
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    src->findAllCodeCaches(
        [weak](const rt::Value& result) {
            auto p = weak.lock();
            if (!p)
                return;
            auto& self = static_cast<SyncDBUtil&>(*p);
            self.pending_.clear();
            for (auto& c : model::recordsOf<model::CodeCache>(result.asArray()))
                self.pending_.push_back(c);
            if (self.pending_.empty()) {
                self.finished_ = true;
                self.send(SYNC_SUCCESS);
                return;
            }
            // The counters are set before SYNC_START so that its listeners can read them. The
            // total includes entries that will turn out to need no download.
            self.totalSyncCount = int(self.pending_.size());
            self.currentSyncCount = 1;
            self.send(SYNC_START);
            self.later([](SyncDBUtil& s) { s.sync(); });
        },
        [weak](const QString& why) {
            if (auto p = weak.lock())
                static_cast<SyncDBUtil&>(*p).fail(why.isEmpty() ? QStringLiteral("version list refused") : why);
        });
}

// Handles one entry per call, and one further call finds the queue empty and ends the run. With 3
// entries it runs 4 times, and SYNC_PROCESS is sent while currentSyncCount is 1, 2 and 3.
void SyncDBUtil::sync()
{
    if (finished_)
        return;
    try {
        const QString dropVersions = QStringLiteral("drop table IF EXISTS CodeCache");
        // the two flags are read at the run's first step: nothing writes
        // them while a run goes on but the run's own last step
        if (!flagsRead_) {
            rebuild_ = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG) ==
                       QLatin1String("true");
            lastTrain_ = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::LAST_IS_TRAIN);
            flagsRead_ = true;
        }
        const bool rebuild = rebuild_;
        if (rebuild) {
            dao_.dropTable(dropVersions, model::CodeCache::staticInfo());
            versions_.reset();
        }
        const QString& lastTrain = lastTrain_;
        // Training and normal operation do not share version rows: a stored "true" with isTrain
        // now false, or the reverse, drops them. Any other stored value, such as none yet, drops
        // nothing.
        if ((lastTrain == QLatin1String("true") && !LoadConfig::isTrain) ||
            (lastTrain == QLatin1String("false") && LoadConfig::isTrain)) {
            dao_.dropTable(dropVersions, model::CodeCache::staticInfo());
            versions_.reset();
        }

        if (pending_.empty()) {
            if (rebuild)
                EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::DB_BUILD_FLAG, QStringLiteral("false"));
            finished_ = true;
            send(SYNC_SUCCESS);
            return;
        }
        // The entry leaves the queue before it is handled, so the step that follows its download
        // meets the next one.
        auto entry = pending_.front();
        pending_.pop_front();
        const QString name = entry->entityName();
        if (!cachedEntityNames().contains(name)) {
            syncCallback();
            return;
        }
        // No value means there is no row for this id. A row without a valid date does give a
        // value, and newer() then treats it as older than any dated server row.
        const std::optional<QDateTime> local = localVersion(entry->id());
        if (!local) {
            // Without a local version only the PosPluAll table is dropped as a whole.
            // PosPccodeNote is dropped only when a newer version replaces a known one; otherwise
            // just this hotel's rows are replaced.
            synchronization(entry, name == kPluAll);
        } else if (newer(entry->modifyDatetime(), *local)) {
            synchronization(entry, name == kPluAll || name == kPccodeNote);
        } else {
            syncCallback();
        }
    } catch (const std::exception& e) {
        // The rollback may throw too, for instance when no transaction is open. That is swallowed
        // so that the first error is the one reported.
        try {
            dao_.rollback();
        } catch (...) {
        }
        fail(QString::fromUtf8(e.what()));
    }
}

// Answers from versions_, reading the whole CodeCache table only when the copy is missing or out
// of step, instead of querying once per entry.
std::optional<QDateTime> SyncDBUtil::localVersion(const QString& id)
{
    EntityManager& em = EntityManager::getInstance();
    // mapped as a read of the row would map it: the table made again here
    // after a drop
    em.loadClass(model::CodeCache::staticInfo());
    if (!versionsInStep()) {
        // The new copy has no connection until versionsTaken() runs, so if the read throws
        // halfway, the partial copy counts as out of step and is read again.
        versions_.emplace();
        for (const auto& v : model::recordsOf<model::CodeCache>(em.findAll(model::CodeCache::staticInfo())))
            versions_->rows.insert(v->id(), LocalVersion{v->entityName(), v->modifyDatetime()});
        versionsTaken();
    }
    const auto it = versions_->rows.constFind(id);
    if (it == versions_->rows.constEnd())
        return std::nullopt;
    return it->modified;
}

// The copy holds while the connection is the same and neither counter has moved. SQLite's change
// count covers inserted, updated and deleted rows but not dropped tables, hence the separate drop
// count. A write to any other table also moves it, which costs only a fresh read.
bool SyncDBUtil::versionsInStep() const
{
    if (!versions_)
        return false;
    EntityManager& em = EntityManager::getInstance();
    const auto conn = versions_->conn.lock();
    return conn && conn == em.sharedConnection() && conn->totalChanges() == versions_->changes &&
           em.dropCount() == versions_->drops;
}

// Marks the copy as matching the table at this moment. versions_ must hold a value and the shared
// connection must be open, as both are used without a test.
void SyncDBUtil::versionsTaken()
{
    EntityManager& em = EntityManager::getInstance();
    versions_->conn = em.sharedConnection();
    versions_->changes = versions_->conn.lock()->totalChanges();
    versions_->drops = em.dropCount();
}

// Repeats in memory what storeRecords has just written, so that the next entry needs no read of
// the table. wereInStep has to be found before the write, because the write itself moves the
// change counter.
void SyncDBUtil::versionsStored(const model::CodeCache& entry, bool dropTable, bool wereInStep)
{
    if (!wereInStep) {
        versions_.reset();
        return;
    }
    // as storeRecords wrote the table: a dropped entity's rows of every
    // hotel gone, then the entry's row (only its instant is compared)
    if (dropTable)
        versions_->rows.removeIf([&](const auto& it) { return it.value().entityName == entry.entityName(); });
    versions_->rows.insert(entry.id(), LocalVersion{entry.entityName(), entry.modifyDatetime()});
    versionsTaken();
}

void SyncDBUtil::syncCallback()
{
    if (finished_)
        return;
    // Sent before the counter goes up, so listeners see the number of the entry just finished.
    send(SYNC_PROCESS);
    ++currentSyncCount;
    later([](SyncDBUtil& s) { s.sync(); });
}

// Asks for the entity's rows and continues in the reply. The callbacks share ownership of the
// entry, which has already left pending_. An entity name without a record class throws, and sync()
// turns that into SYNC_ERROR.
void SyncDBUtil::synchronization(const std::shared_ptr<model::CodeCache>& entry, bool dropTable)
{
    const model::RecordInfo* info = model::recordInfoByAlias(entry->entityName());
    if (!info)
        throw std::runtime_error(("no record class for " + entry->entityName()).toStdString());
    // the entity's table is made where its rows are stored, in the same
    // transaction: one commit per entity
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    source()->findCompressedCache(
        rt::Value::null(), entry->entityName(),
        [weak, entry, dropTable](const rt::Value& answer) {
            auto p = weak.lock();
            if (!p)
                return;
            auto& self = static_cast<SyncDBUtil&>(*p);
            // A reply that comes after the run has ended is dropped without writing anything.
            if (self.finished_)
                return;
            try {
                const bool inStep = self.versionsInStep();
                storeEntity(*entry, answer, dropTable);
                self.versionsStored(*entry, dropTable, inStep);
            } catch (const std::exception& e) {
                // After a failed store it is unknown what the copy matches, so the next lookup
                // reads the table again.
                self.versions_.reset();
                self.fail(QString::fromUtf8(e.what()));
                return;
            }
            self.syncCallback();
        },
        [weak, entry](const QString& why) {
            if (auto p = weak.lock())
                static_cast<SyncDBUtil&>(*p).fail(QStringLiteral("download of %1 failed: %2")
                                                      .arg(entry->entityName(), why));
        });
}

void SyncDBUtil::storeEntity(const model::CodeCache& entry, const rt::Value& answer, bool dropTable)
{
    // Decode before anything is written: bytes that do not inflate or decode
    // change nothing.
    storeRecords(entry, CacheDownload::decode(answer), dropTable);
}

// Replaces one entity's rows and its version row as a single transaction: either both change or
// neither does. A null list still clears the old rows and stores the version, leaving the entity
// empty for this hotel.
void SyncDBUtil::storeRecords(const model::CodeCache& entry, const std::shared_ptr<rt::Array>& list, bool dropTable)
{
    const model::RecordInfo* info = model::recordInfoByAlias(entry.entityName());
    if (!info)
        throw std::runtime_error(("no record class for " + entry.entityName()).toStdString());
    const bool isNote = entry.entityName() == kPccodeNote;

    EntityManager& em = EntityManager::getInstance();
    BaseDaoImpl dao;
    rt::sql::Connection& c = em.sqlConnection();
    const QString table = rt::sql::quoteIdentifier(info->name);
    c.begin();
    try {
        if (dropTable) {
            // The table holds every hotel's rows: they all go, and so do the
            // entity's version rows, so that each hotel downloads it again.
            dao.dropTable(QStringLiteral("drop table IF EXISTS ") + table, *info);
            em.loadClass(model::CodeCache::staticInfo());
            c.execute(QStringLiteral("DELETE FROM CodeCache WHERE entityName = ?"), {entry.entityName()});
        }
        // a table made here, in this transaction, has no rows to replace
        const bool made = !c.hasTable(info->name);
        em.loadClass(*info);
        if (!made)
            c.execute(QStringLiteral("DELETE FROM %1 where hotelGroupId = ? and hotelId = ?").arg(table),
                      {entry.hotelGroupId(), entry.hotelId()});
        if (list) {
            const QDateTime biz = SessionScope::bizDate();
            for (const rt::Value& item : list->items()) {
                auto rec = item.as<model::Record>();
                // Notes outside their validity on the session's business date, and items that are
                // not notes, are skipped. For other entities a wrong item throws, which undoes the
                // whole replacement.
                if (isNote) {
                    auto note = std::dynamic_pointer_cast<model::PosPccodeNote>(rec);
                    if (!note || !menuBookValid(note->effectiveDate(), note->expiryDate(), biz))
                        continue;
                } else if (!rec || &rec->recordInfo() != info) {
                    throw std::runtime_error(("a list item of " + entry.entityName() + " is not such a record")
                                                 .toStdString());
                }
                em.saveOrReplace(*rec);
            }
        }
        // The version row, in the same transaction: it changes only when the
        // rows did.
        auto version = entry.cloneAs<model::CodeCache>();
        em.saveOrReplace(*version);
        c.commit();
    } catch (...) {
        // An error from the rollback must not take the place of the one that caused it, which is
        // rethrown at the end.
        try {
            c.rollback();
        } catch (...) {
        }
        // The mappings may describe tables the rollback took back.
        em.drop(*info);
        em.drop(model::CodeCache::staticInfo());
        throw;
    }
}

// Refreshes one hotel's payment codes apart from a run: it sends no events and leaves pending_ and
// the counters alone. It first asks for the server's version row, and fetches the codes only if
// that is newer than the local one or there is no local one.
void SyncDBUtil::asyncCodeTransaction(const QString& hotelId)
{
    auto src = source();
    if (!src)
        return;
    SQLHelper sh(QStringLiteral("SELECT * FROM CodeCache WHERE hotelGroupId = ? and hotelId = ? and entityName = ?"));
    sh.insertValue(SessionScope::hotelGroupId()).insertValue(hotelId).insertValue(kCodeTransaction);
    auto rows = model::recordsOf<model::CodeCache>(dao_.findShWithClass(sh, model::CodeCache::staticInfo()));
    std::shared_ptr<model::CodeCache> local = rows.empty() ? nullptr : rows.front();
    // Taken now and carried through both replies, so that the rows deleted belong to the group
    // that was current when the refresh was asked for.
    const QString groupId = SessionScope::hotelGroupId();
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    src->findCodecacheByCode(
        hotelId, kCodeTransaction,
        [weak, local, hotelId, groupId](const rt::Value& v) {
            auto server = v.as<model::CodeCache>();
            if (!server || (local && !newer(server->modifyDatetime(), local->modifyDatetime())))
                return;
            auto src2 = source();
            if (!src2)
                return;
            // This reply captures no pointer to the object, so the codes are stored even if the
            // SyncDBUtil is gone by then.
            src2->findCodeTransaction2(
                hotelId, rt::Value::null(),
                [server, hotelId, groupId](const rt::Value& list) {
                    EntityManager& em = EntityManager::getInstance();
                    rt::sql::Connection& c = em.sqlConnection();
                    // Both tables must exist before the statements below name them; loading the
                    // classes creates them where missing.
                    em.loadClass(model::CodeTransaction::staticInfo());
                    em.loadClass(model::CodeCache::staticInfo());
                    try {
                        rt::sql::Transaction t(c);
                        c.execute(QStringLiteral("DELETE FROM CodeTransaction where hotelGroupId = ? and hotelId = ?"),
                                  {groupId, hotelId});
                        for (auto& r : model::recordsOf<model::CodeTransaction>(list.asArray()))
                            em.saveOrReplace(*r);
                        auto version = server->cloneAs<model::CodeCache>();
                        em.saveOrReplace(*version);
                        t.commit();
                    } catch (const std::exception& e) {
                        // A failure is only traced, since no run is waiting for this result.
                        rt::trace(QStringLiteral("[SyncDBUtil] payment codes not refreshed: ") +
                                  QString::fromUtf8(e.what()));
                    }
                },
                {});
        },
        {});
}
