#pragma once
// The list of server addresses of a hotel or hotel group in "ServerUrl.db"
// (table server_url), the speed test of each address against its probe, and
// the choice of the fastest one that reaches the configured minimum speed,
// which then becomes the remoting endpoints of RemoteConn.
//
// Every statement takes the code, ids, names, addresses and speeds as
// parameters. Measuring runs asynchronously, one address after another; a
// callback runs once everything is measured (also after the list object is
// gone).

#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace rt::sql {
class Connection;
}

// One address as stored and passed around.
struct ServerUrlEntry {
    qint64 id = 0;          // 0: not stored yet
    QString code;
    QString url;            // ends with "/" once normalised
    QString urlName;
    QString isSys;          // "T": provided by the system
    QString isSelected;     // "T": in use; "F" or empty otherwise
    double speed = 0;       // KB/s of the last measurement, 0 when unreachable
};

class ServerUrlUtil {
public:
    using Entries = QVector<ServerUrlEntry>;
    using Done = std::function<void(const Entries& measured)>;
    using SpeedDone = std::function<void(double speed)>;

    explicit ServerUrlUtil(const QString& code);
    const QString& code() const { return m_code; }

    std::optional<ServerUrlEntry> getSelectedUrl() const;
    // This code's rows, fastest first; none when there are none.
    std::optional<Entries> getAllUrlItems() const;
    // The fastest row reaching the minimum speed.
    std::optional<ServerUrlEntry> getFastUrl() const;
    // With syncDb, moves the selection mark to the entry's row; always points
    // the endpoints at the entry's address.
    void setSelectedUrl(const ServerUrlEntry& entry, bool syncDb = false);
    // Clears this code's selection and the endpoints.
    void clearSelectedUrl();

    // Normalise, measure, store, select the fastest, then callback.
    void saveUrls(const Entries& entries, Done callback = {});
    void saveUrl(const ServerUrlEntry& entry, Done callback = {});
    // Normalise, measure, write only the speeds (by id), then callback.
    void testUrls(const Entries& entries, Done callback = {});
    void deleteUrl(const ServerUrlEntry& entry);
    void deleteSysUrl();

    // One probe request without a size: the speed, or 0 on any failure.
    static void testConnetion(const QString& url, SpeedDone callback);
    // The same against the probe of the context "pendra".
    static void testConnetion2(const QString& url, SpeedDone callback);

    // Trimmed, ending with "/", speed 0.
    static ServerUrlEntry normalised(ServerUrlEntry entry);
    // The minimum speed in KB/s (5 when the configuration gives no number).
    static double minSpeed();
    // The speed of `chars` characters in `elapsedMs`, rounded up; an answer
    // within the same millisecond counts as taking 1 ms.
    static double speedOf(qint64 chars, double elapsedMs);

    // Forgets the shared connection (tests).
    static void reset();

private:
    static std::shared_ptr<rt::sql::Connection> connection();
    void chooseFastest();
    static void measureAll(Entries entries, std::function<void(const Entries&)> done);

    QString m_code;
};
