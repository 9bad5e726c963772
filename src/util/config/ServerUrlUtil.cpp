/*
 * Keeps lists of server addresses in the server_url table, one list per code, measures how fast
 * each address answers and points the remoting client at the chosen one. Saving measures the
 * entries, writes them, then selects the fastest that reaches the minimum speed or clears the
 * selection. Selecting derives the RemoteConn endpoints from the address and the contexts in
 * LoadConfig, so the configuration must be loaded before. The lists share one connection; without
 * it queries give nothing and writes are skipped. Measured speeds are delivered through callbacks,
 * not return values.
 */
#include "util/config/ServerUrlUtil.h"

#include "runtime/net/HttpClient.h"
#include "runtime/sql/Sql.h"
#include "runtime/time/Clock.h"
#include "service/RemoteConn.h"
#include "util/config/LoadConfig.h"

#include <cmath>

namespace {

// made is kept apart from conn so that a missing connection is remembered too and not asked for
// again until reset().
struct Shared {
    bool made = false;
    std::shared_ptr<rt::sql::Connection> conn;
};

Shared& shared()
{
    static Shared s;
    return s;
}

// entryOf() looks columns up by these names, so both have to change together.
const QString kColumns = QStringLiteral("id, code, url, urlName, isSys, isSelected, speed");

ServerUrlEntry entryOf(const rt::sql::Row& r)
{
    ServerUrlEntry e;
    e.id = r.value(QStringLiteral("id")).toLongLong();
    e.code = r.value(QStringLiteral("code")).toString();
    e.url = r.value(QStringLiteral("url")).toString();
    e.urlName = r.value(QStringLiteral("urlName")).toString();
    e.isSys = r.value(QStringLiteral("isSys")).toString();
    e.isSelected = r.value(QStringLiteral("isSelected")).toString();
    e.speed = r.value(QStringLiteral("speed")).toDouble();
    return e;
}

constexpr int kProbeTimeoutMs = 4000;

// The probe address of a base address under a context.
QString probeOf(const QString& url, const QString& context)
{
    QString base = url;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + context + QStringLiteral("/TestServlet");
}

// The sizes of the speed test in KB: 1, 10, 100, 500, 1000.
int nextSize(int kb)
{
    // 0 ends the series, after the largest size or for a size outside it.
    switch (kb) {
    case 1: return 10;
    case 10: return 100;
    case 100: return 500;
    case 500: return 1000;
    default: return 0;
    }
}

// A failure that means the request could not be made or the server answered
// with an error; other failures (the time-out) keep the last speed.
bool requestError(const rt::HttpResult& r)
{
    return !r.ok() && !r.timedOut();
}

// Measures one entry from `kb` on; done gets the entry with its speed.
void measure(ServerUrlEntry entry, int kb, std::function<void(const ServerUrlEntry&)> done)
{
    rt::HttpRequest req(probeOf(entry.url, QStringLiteral("pos")) + QStringLiteral("?size=") + QString::number(kb));
    req.timeoutMs = kProbeTimeoutMs;
    const double sent = rt::Clock::now();
    rt::HttpClient::get(req, [entry, kb, sent, done](const rt::HttpResult& r) mutable {
        if (!r.ok()) {
            // If 500 KB times out, the entry keeps the speed found at 100 KB. A time-out on the
            // very first size leaves the 0 that normalised() set.
            if (requestError(r))
                entry.speed = 0;
            done(entry);
            return;
        }
        const double elapsed = std::floor(rt::Clock::now() - sent);
        // Each size overwrites the figure of the smaller one, so the largest finished transfer
        // counts.
        entry.speed = ServerUrlUtil::speedOf(r.text().size(), elapsed);
        const int next = nextSize(kb);
        // The size grows while answers take less than a second: 1 KB in 20 ms leads on to 10 KB,
        // whereas 500 KB in 1200 ms ends the series with its own speed.
        if (elapsed < 1000 && next > 0)
            measure(entry, next, done);
        else
            done(entry);
    });
}

void probe(const QString& address, ServerUrlUtil::SpeedDone callback)
{
    rt::HttpRequest req(address);
    req.timeoutMs = kProbeTimeoutMs;
    const double sent = rt::Clock::now();
    rt::HttpClient::get(req, [sent, callback](const rt::HttpResult& r) {
        // One request without the size series. A time-out reports 0 here like any other failure,
        // unlike in measure().
        const double speed = r.ok() ? ServerUrlUtil::speedOf(r.text().size(), std::floor(rt::Clock::now() - sent)) : 0;
        if (callback)
            callback(speed);
    });
}

} // namespace

ServerUrlUtil::ServerUrlUtil(const QString& code) : m_code(code)
{
    connection();
}

std::shared_ptr<rt::sql::Connection> ServerUrlUtil::connection()
{
    // Every list shares the connection there was when the first one was made.
    if (!shared().made) {
        shared().made = true;
        shared().conn = LoadConfig::serverUrlConn();
    }
    return shared().conn;
}

void ServerUrlUtil::reset()
{
    shared() = Shared{};
}

double ServerUrlUtil::minSpeed()
{
    const double m = LoadConfig::defaultMinSpeed;
    // The lower bound of 1 also keeps entries with speed 0, the mark of a failed measurement, out
    // of getFastUrl().
    return std::isfinite(m) ? std::max(1.0, m) : 5.0;
}

double ServerUrlUtil::speedOf(qint64 chars, double elapsedMs)
{
    // Counting at least 1 ms avoids a division by zero. 10240 characters in 250 ms give 10 / 0.25
    // = 40; 1024 in 1500 ms give 0.67, rounded up to 1.
    const double ms = std::max(1.0, elapsedMs);
    return std::ceil(double(chars) / 1024.0 / (ms / 1000.0));
}

ServerUrlEntry ServerUrlUtil::normalised(ServerUrlEntry entry)
{
    // setSelectedUrl() joins address and context directly, so the closing slash has to be in
    // place. The speed is cleared so that an old figure cannot pass for a new measurement.
    entry.url = entry.url.trimmed();
    if (!entry.url.endsWith(QLatin1Char('/')))
        entry.url += QLatin1Char('/');
    entry.speed = 0;
    return entry;
}

std::optional<ServerUrlEntry> ServerUrlUtil::getSelectedUrl() const
{
    auto c = connection();
    if (!c)
        return std::nullopt;
    const auto rows = c->query(QStringLiteral("SELECT ") + kColumns +
                                   QStringLiteral(" FROM server_url WHERE code = ? AND isSelected = ? LIMIT 1"),
                               {m_code, QStringLiteral("T")});
    if (rows.isEmpty())
        return std::nullopt;
    return entryOf(rows.first());
}

std::optional<ServerUrlUtil::Entries> ServerUrlUtil::getAllUrlItems() const
{
    auto c = connection();
    if (!c)
        return std::nullopt;
    const auto rows = c->query(QStringLiteral("SELECT ") + kColumns +
                                   QStringLiteral(" FROM server_url WHERE code = ? ORDER BY speed DESC"),
                               {m_code});
    if (rows.isEmpty())
        return std::nullopt;
    Entries out;
    for (const auto& r : rows)
        out.push_back(entryOf(r));
    return out;
}

std::optional<ServerUrlEntry> ServerUrlUtil::getFastUrl() const
{
    auto c = connection();
    if (!c)
        return std::nullopt;
    const auto rows =
        c->query(QStringLiteral("SELECT ") + kColumns +
                     QStringLiteral(" FROM server_url WHERE code = ? AND speed >= ? ORDER BY speed DESC LIMIT 1"),
                 {m_code, minSpeed()});
    if (rows.isEmpty())
        return std::nullopt;
    return entryOf(rows.first());
}

void ServerUrlUtil::setSelectedUrl(const ServerUrlEntry& entry, bool syncDb)
{
    // Without syncDb only the endpoints in memory change and the stored selection stays.
    if (syncDb) {
        if (auto c = connection()) {
            // The old mark is removed before the new one is set; in the reverse order this
            // statement would clear the new mark as well.
            c->execute(QStringLiteral("UPDATE server_url SET isSelected = ? WHERE code = ? AND isSelected = ?"),
                       {QStringLiteral("F"), m_code, QStringLiteral("T")});
            c->execute(QStringLiteral("UPDATE server_url SET isSelected = ? WHERE id = ?"),
                       {QStringLiteral("T"), entry.id});
        }
    }
    const QString url = entry.url;
    QString context = LoadConfig::orvyContext;
    QString loginContext = LoadConfig::orvyLoginContext;
    // Training mode uses sibling contexts with a "1" appended, so "pos" becomes "pos1".
    if (LoadConfig::isTrain) {
        context += QLatin1Char('1');
        loginContext += QLatin1Char('1');
    }
    QString amf = QStringLiteral("/messagebroker/amf");
    if (url.startsWith(QLatin1String("https")))
        amf += QStringLiteral("secure");
    RemoteConn::url = url;
    RemoteConn::endpoint = url + context + amf;
    RemoteConn::endpointCenter = url + loginContext + amf;
    RemoteConn::messageEndpoint = url + context + QStringLiteral("/messagebroker/amfpolling");
    RemoteConn::fileServiceURL = url + context + QLatin1Char('/') + LoadConfig::orvyFileService;
}

void ServerUrlUtil::clearSelectedUrl()
{
    if (auto c = connection())
        c->execute(QStringLiteral("UPDATE server_url SET isSelected = ? WHERE code = ? AND isSelected = ?"),
                   {QStringLiteral("F"), m_code, QStringLiteral("T")});
    // The endpoints are emptied even when there is no connection to clear the stored mark in.
    RemoteConn::url.clear();
    RemoteConn::endpoint.clear();
    RemoteConn::endpointCenter.clear();
    RemoteConn::fileServiceURL.clear();
    RemoteConn::messageEndpoint.clear();
}

void ServerUrlUtil::chooseFastest()
{
    if (auto fast = getFastUrl())
        setSelectedUrl(*fast, true);
    else
        clearSelectedUrl();
}

void ServerUrlUtil::measureAll(Entries entries, std::function<void(const Entries&)> done)
{
    // One after another, in list order, each to its end.
    struct Chain : std::enable_shared_from_this<Chain> {
        Entries entries;
        int next = 0;
        std::function<void(const Entries&)> done;
        void step()
        {
            if (next >= entries.size()) {
                // Moving the callback out releases it from the chain. An empty list arrives here
                // at once and is reported as empty.
                auto d = std::move(done);
                if (d)
                    d(entries);
                return;
            }
            const int i = next++;
            // The pending request's callback holds this pointer, which keeps the chain alive after
            // measureAll() has returned.
            auto self = shared_from_this();
            measure(entries[i], 1, [self, i](const ServerUrlEntry& measured) {
                self->entries[i] = measured;
                self->step();
            });
        }
    };
    auto chain = std::make_shared<Chain>();
    for (auto& e : entries)
        chain->entries.push_back(normalised(e));
    chain->done = std::move(done);
    chain->step();
}

void ServerUrlUtil::saveUrls(const Entries& entries, Done callback)
{
    // The callback may run after this object is gone, so it captures a copy of the code and not
    // the object.
    const QString code = m_code;
    measureAll(entries, [code, callback](const Entries& measured) {
        Entries stored = measured;
        if (auto c = connection()) {
            for (auto& e : stored) {
                // An id of 0 marks an entry that has no row yet. Its new row id is put into the
                // list for the callback, so a later save updates that row.
                if (e.id == 0) {
                    c->execute(QStringLiteral("INSERT INTO server_url (code, urlName, url, isSys, speed) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                               {code, e.urlName, e.url, e.isSys, e.speed});
                    e.id = c->lastInsertRowId();
                    e.code = code;
                } else {
                    // The stored code, isSys and isSelected are left as they are.
                    c->execute(QStringLiteral("UPDATE server_url SET urlName = ?, url = ?, speed = ? WHERE id = ?"),
                               {e.urlName, e.url, e.speed, e.id});
                }
            }
        }
        // This must follow the writes, because the choice is made from the speeds in the table. It
        // covers every row of the code, not just the entries saved now.
        ServerUrlUtil(code).chooseFastest();
        if (callback)
            callback(stored);
    });
}

void ServerUrlUtil::saveUrl(const ServerUrlEntry& entry, Done callback)
{
    saveUrls({entry}, std::move(callback));
}

void ServerUrlUtil::testUrls(const Entries& entries, Done callback)
{
    measureAll(entries, [callback](const Entries& measured) {
        // Only speeds are stored and the selection is not chosen again. Entries with id 0 are
        // measured and reported but not written.
        if (auto c = connection())
            for (const auto& e : measured)
                if (e.id != 0)
                    c->execute(QStringLiteral("UPDATE server_url SET speed = ? WHERE id = ?"), {e.speed, e.id});
        if (callback)
            callback(measured);
    });
}

void ServerUrlUtil::deleteUrl(const ServerUrlEntry& entry)
{
    if (auto c = connection())
        c->execute(QStringLiteral("DELETE FROM server_url WHERE id = ?"), {entry.id});
    // The entry passed in decides this, not its row. The row is deleted first so that it cannot be
    // chosen again.
    if (entry.isSelected == QLatin1String("T"))
        chooseFastest();
}

void ServerUrlUtil::deleteSysUrl()
{
    // No new choice follows, so the RemoteConn endpoints stay as they were.
    if (auto c = connection())
        c->execute(QStringLiteral("DELETE FROM server_url WHERE code = ? AND isSys = ?"), {m_code, QStringLiteral("T")});
}

void ServerUrlUtil::testConnetion(const QString& url, SpeedDone callback)
{
    probe(probeOf(url, QStringLiteral("pos")), std::move(callback));
}

void ServerUrlUtil::testConnetion2(const QString& url, SpeedDone callback)
{
    // Differs from testConnetion() only in the fixed context; neither looks at
    // LoadConfig::orvyContext.
    probe(probeOf(url, QStringLiteral("pendra")), std::move(callback));
}
