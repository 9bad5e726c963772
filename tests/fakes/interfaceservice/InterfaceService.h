#pragma once
// The local interface service on loopback TCP, for tests and the demo.
//
// It speaks the service's framing: "C" (or "T"), the body length in UTF-16
// units, ":" and the body — the command code and "|"-separated fields; the
// body "close" ends a conversation, and the service then closes that
// connection. It records every frame it receives and answers each request
// by its command code: with a canned answer, or as a test scripts it (an
// answer, split across several writes, held back and joined with the next
// frame, silence, a late answer, a dropped connection). It can also refuse
// connections. The key-card writer (206) listens on a second port.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace fake {

class InterfaceService {
public:
    enum class Mode { Answer, Split, JoinNext, Silence, Late, Drop };
    // What the member-card reader (208) answers to a read: the card text, a
    // "SUCCESS" without a card, "FAILED", nothing at all (Silent), or the
    // connection closed on the request (Dropped).
    enum class Card { Read, Empty, Error, Silent, Dropped };
    // What the bank-card terminal (303) answers.
    enum class Terminal { Approve, Decline, AmountMismatch, EmptyRecord, NoReply };
    // What the key-card writer (206) answers to a card read ("20"): the
    // command echoed without fields (Echo); the card of a lock, valid from
    // the day before `today` to the day after (Valid) or ended the day
    // before (Expired); a card the writer cannot match (Mismatch); nothing.
    enum class DoorCard { Echo, Valid, Expired, Mismatch, Silent };

    struct Frame {
        QString body;       // decoded body
        QByteArray raw;     // the frame's bytes as they came
        quint16 port = 0;   // the port it came to
    };

    InterfaceService();
    ~InterfaceService();
    InterfaceService(const InterfaceService&) = delete;
    InterfaceService& operator=(const InterfaceService&) = delete;

    // Listens on a free loopback port (the main port and the key-card port).
    bool listen();
    void close();
    quint16 port() const { return m_port; }
    quint16 doorCardPort() const { return m_doorPort; }
    // "127.0.0.1:<port>", the host text for the workstation settings.
    QString hostText() const;
    QString doorCardHostText() const;

    // Stops taking connections on the main port (they are refused) or takes them again.
    void setRefusing(bool refuse);
    // Ends every open connection now.
    void dropAll();

    // Scripts the next answers to a code; once used up the canned answer comes back.
    // The body given is answered as one frame ("C", length, ":", body).
    void answer(const QString& code, const QString& body);
    // The frame's bytes written in pieces cut at these byte offsets (one write each).
    void answerSplit(const QString& code, const QString& body, const QList<int>& cuts);
    // Held back and written in one write with the next frame this connection sends.
    void answerJoined(const QString& code, const QString& body);
    // Bytes as they stand, framed or not.
    void answerRaw(const QString& code, const QByteArray& bytes);
    void silence(const QString& code);
    void answerLate(const QString& code, const QString& body, int ms);
    // Closes the connection on the request instead of answering.
    void drop(const QString& code);
    // Writes a frame now on every open connection of the main port, unasked
    // (a late answer, a card the reader reports by itself).
    void pushFrame(const QString& body);
    // Writes a card reply, alone and in one write, on the open connection
    // that last sent a member-card read (208); false when there is none.
    bool pushCard(const QString& body);
    // With it on, a member-card read is not answered (unless scripted): the
    // reader reports a card only when a test lays one on it (pushCard).
    void setCardPushOnly(bool on) { m_cardPushOnly = on; }
    // Forgets every script; the canned answers come back.
    void clearScripts();

    // Canned answers.
    void setCardText(const QString& text) { m_cardText = text; }
    void setCard(Card outcome) { m_card = outcome; }
    void setPrintStatus(const QString& status) { m_printStatus = status; }
    void setTerminal(Terminal outcome) { m_terminal = outcome; }
    void setDoorCard(DoorCard outcome, const QString& lockNo = {}, const QDate& today = {})
    {
        m_doorCard = outcome;
        m_doorLock = lockNo;
        m_doorToday = today;
    }

    // A bill, report or file the print service printed (107, kinds 1 to 4).
    struct Printed {
        QString kind;       // "1" report, "2" bill, "3" file, "4" file on named printers
        QString code;       // bill or report code ("" for files)
        QString copies;
        QString params;     // the parameters as sent (JSON), or the printers of kind 4
    };
    const QList<Printed>& printed() const { return m_printed; }

    // Every frame received, in order.
    const QList<Frame>& frames() const { return m_frames; }
    QStringList bodies() const;
    // The member-card reads (208 requests) received.
    int cardReads() const;
    // All bytes received on every connection, in order of arrival.
    QByteArray received() const { return m_received; }
    int connectionCount() const { return m_connections; }
    int openConnections() const;
    void clearRecord();

    // --- the member-card reader's own reports, and what the service counts ---
    // Reports of the reader on the connection that last sent a member-card
    // read, alone (false when none is open): no card could be read
    // ("FAILED"), a read that found no card data (an empty card text), or a
    // card whose frame goes out in two writes, the first `cut` bytes now and
    // the rest on pushCardRest().
    bool pushCardFailed();
    bool pushCardEmpty();
    bool pushCardSplit(const QString& cardText, int cut);
    bool pushCardRest();
    // With it on the service turns every new connection away: it takes it
    // and closes it at once, reading nothing (a service that does not admit
    // the station). Each one counts as a refusal.
    void setTurningAway(bool on) { m_turningAway = on; }
    int refusals() const { return m_refusals; }
    // Member-card reads (208) received since the record was cleared.
    int readsReceived() const;
    // Open connections whose last request was of that code (208: the
    // conversations of card readers).
    int openConnectionsFor(const QString& code) const;

    // Called with a line per frame received and sent (the demo's log).
    std::function<void(const QString& line)> log;

    // The canned body for a request body (empty: no answer); a print is
    // recorded in printed() (and the log) when the service takes it.
    QString cannedAnswer(const QString& request);
    // The terminal reply record for a request record ("^"-separated).
    static QString terminalRecord(const QString& request, const QString& returnCode, qint64 centsDelta);

private:
    struct Script {
        Mode mode = Mode::Answer;
        QByteArray bytes;
        QList<int> cuts;
        int delayMs = 0;
    };
    struct Conn;

    bool listenOn(std::unique_ptr<QTcpServer>& server, quint16& port, quint16 wanted);
    void accept(QTcpServer* server, quint16 port);
    void onRequest(const std::shared_ptr<Conn>& conn, const Frame& frame);
    void send(const std::shared_ptr<Conn>& conn, const QByteArray& bytes);
    void script(const QString& code, Script s) { m_scripts[code].append(std::move(s)); }

    std::unique_ptr<QTcpServer> m_server;
    std::unique_ptr<QTcpServer> m_doorServer;
    quint16 m_port = 0;
    quint16 m_doorPort = 0;
    QList<std::shared_ptr<Conn>> m_conns;
    QMap<QString, QList<Script>> m_scripts;
    QList<Frame> m_frames;
    QByteArray m_received;
    int m_connections = 0;
    QString m_cardText = QStringLiteral("8800000012345678");
    Card m_card = Card::Read;
    bool m_cardPushOnly = false;
    QList<Printed> m_printed;
    QString m_printStatus = QStringLiteral("SUCCESS");
    Terminal m_terminal = Terminal::Approve;
    DoorCard m_doorCard = DoorCard::Echo;
    QString m_doorLock;
    QDate m_doorToday;
    int m_trace = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // the member-card reader's reports and counters
    std::shared_ptr<Conn> pendingRead() const;
    bool turnAway(QTcpSocket* socket);
    bool m_turningAway = false;
    int m_refusals = 0;
    std::weak_ptr<Conn> m_splitConn;
    QByteArray m_splitRest;
};

// The frame for a body: "C", the body's length in UTF-16 units, ":", the body as UTF-8.
QByteArray serviceFrame(const QString& body);

} // namespace fake
