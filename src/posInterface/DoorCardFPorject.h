#pragma once
// The room key-card client: one request to the key-card writer through the
// local interface service under code "206", on a socket of its own.
//
// - The host is the one given at creation; the port is the piece after the
//   ":" of the workstation setting "fserver_doorcard" (exactly two pieces),
//   else kDefaultPort.
// - Every request opens the connection anew (an open one is replaced) and
//   writes the service frame "C", the length of "206|" + payload, ":" and
//   that text. No close frame is sent.
// - A reply is found by the marker ":206|" in one arrival of data and mapped
//   to the result list handed to getSocketData2: "SUCCESS", "1"/"0" for the
//   writer's status, the two-digit result code, then the reply's fields.
// - The socket is closed (a TCP close) when a reply was handed on, when the
//   connection fails or is ended by the service, and when no reply came
//   within replyTimeoutMs; the time-out is reported to onNoReply.
// - The trace names the host and port, never the request's fields.
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/TcpSocket.h"
#include "runtime/time/Timer.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class DoorCardFPorject : public rt::EventDispatcher {
public:
    static inline const QString CODE = QStringLiteral("206");
    static inline const QString MARKER = QStringLiteral(":206|");
    static constexpr int kDefaultPort = 20189;
    static constexpr int kReplyTimeoutMs = 30000;

    explicit DoorCardFPorject(QString host);
    ~DoorCardFPorject() override;
    DoorCardFPorject(const DoorCardFPorject&) = delete;
    DoorCardFPorject& operator=(const DoorCardFPorject&) = delete;

    // Called once for every reply the client recognises.
    std::function<void(const QStringList& result)> getSocketData2;
    // Called when a request had no reply within replyTimeoutMs.
    std::function<void()> onNoReply;
    int replyTimeoutMs = kReplyTimeoutMs;

    // Read the card on the writer ("20").
    void readGuestCard(const QString& writerParms = {});
    // Make a guest card ("10"); see the field order in the source.
    void makeGuestCard(const QDateTime& bDatetime, const QDateTime& eDatetime, const QString& rmno, int lotNo = 0,
                       const QString& lockNo = {}, bool cardType = true, const QString& guestName = {},
                       const QString& writerParms = {}, qint64 accnt = 0, bool isMemberCardMakeDoorCard = false,
                       const std::optional<QString>& extFlag = std::nullopt, bool ismatchGuest = false);
    // Cancel a room's card ("30", "30|" + room when a room is given).
    void cancelCard(const QString& rmno1, const QString& writerParms = {});
    void cancelCardWithOutCard(const QString& rmno, qint64 accnt = 0);

    bool isMakeCard = true;
    QString doorcardMakeDto_arr, doorcardMakeDto_dep, doorcardMakeDto_rmno, doorcardMakeDto_lockNo;
    QString doorcardMakeDto_guestName, doorcardMakeDto_writerParms;
    int doorcardMakeDto_lotNo = 0;
    bool doorcardMakeDto_cardType = true;
    qint64 doorcardMakeDto_accnt = 0;

    QString host() const { return m_host; }
    bool connected() const { return m_socket.connected(); }
    // Whether a request waits for its reply.
    bool waiting() const { return m_timeout != 0; }

    // The port of the setting "fserver_doorcard".
    static int port();
    // The frame of a payload as the writer's service takes it.
    static QString frameOf(const QString& payload);
    // The result list of one arrival of reply text; empty when it holds no
    // single marker.
    static QStringList mapReply(const QString& text);
    // "yyyyMMddHHmmss" of a local date-time.
    static QString writerDate(const QDateTime& t);

private:
    void send(const QString& payload);
    void received(const QByteArray& bytes);
    void finish();

    QString m_host;
    rt::TcpSocket m_socket;
    QString m_frame;
    rt::TimeoutId m_timeout = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
