#include "interfaceservice/InterfaceService.h"

#include <QDateTime>
#include <QHostAddress>
#include <QPointer>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace fake {

QByteArray serviceFrame(const QString& body)
{
    return "C" + QByteArray::number(body.size()) + ":" + body.toUtf8();
}

struct InterfaceService::Conn {
    QPointer<QTcpSocket> socket;
    quint16 port = 0;
    QByteArray buffer;
    QByteArray held;   // an answer waiting to be joined with the next one
    QString lastCode;  // the command code of the last request on it
};

namespace {
// One frame from the front of buffer: its length in bytes (0: not complete
// yet, -1: not a frame), the body decoded.
qsizetype cutFrame(const QByteArray& buffer, QString& body)
{
    if (buffer.isEmpty())
        return 0;
    if (buffer.at(0) != 'C' && buffer.at(0) != 'T')
        return -1;
    const qsizetype colon = buffer.indexOf(':');
    if (colon < 0)
        return buffer.size() > 12 ? -1 : 0;
    bool ok = false;
    const qint64 length = buffer.mid(1, colon - 1).toLongLong(&ok);
    if (!ok || length < 0)
        return -1;
    // Decode a byte at a time until the body holds `length` units.
    QStringDecoder decoder(QStringDecoder::Utf8);
    body.clear();
    qsizetype i = colon + 1;
    while (body.size() < length && i < buffer.size())
        body += decoder.decode(QByteArrayView(buffer).sliced(i++, 1));
    return body.size() >= length ? i : 0;
}

QString field(const QString& text, QChar sep, int index) { return text.split(sep).value(index); }
} // namespace

InterfaceService::InterfaceService() = default;

InterfaceService::~InterfaceService() { close(); }

bool InterfaceService::listenOn(std::unique_ptr<QTcpServer>& server, quint16& port, quint16 wanted)
{
    server = std::make_unique<QTcpServer>();
    if (!server->listen(QHostAddress::LocalHost, wanted))
        return false;
    port = server->serverPort();
    QTcpServer* s = server.get();
    const quint16 p = port;
    QObject::connect(s, &QTcpServer::newConnection, s, [this, s, p] { accept(s, p); });
    return true;
}

bool InterfaceService::listen()
{
    return listenOn(m_server, m_port, 0) && listenOn(m_doorServer, m_doorPort, 0);
}

void InterfaceService::close()
{
    dropAll();
    m_server.reset();
    m_doorServer.reset();
}

QString InterfaceService::hostText() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

QString InterfaceService::doorCardHostText() const { return QStringLiteral("127.0.0.1:%1").arg(m_doorPort); }

void InterfaceService::setRefusing(bool refuse)
{
    if (refuse) {
        // a stopped service drops its connections as well; their sockets go
        // before the server that owns them
        dropAll();
        m_server.reset();
    } else if (!m_server) {
        quint16 port = m_port;
        listenOn(m_server, port, m_port);
    }
}

void InterfaceService::dropAll()
{
    const auto conns = m_conns;
    m_conns.clear();
    for (const auto& c : conns) {
        if (c->socket) {
            c->socket->disconnect();
            c->socket->abort();
            c->socket->deleteLater();
        }
    }
}

int InterfaceService::openConnections() const
{
    int n = 0;
    for (const auto& c : m_conns)
        n += c->socket && c->socket->state() == QAbstractSocket::ConnectedState;
    return n;
}

void InterfaceService::accept(QTcpServer* server, quint16 port)
{
    while (QTcpSocket* s = server->nextPendingConnection()) {
        if (turnAway(s))
            continue;
        auto conn = std::make_shared<Conn>();
        conn->socket = s;
        conn->port = port;
        m_conns.append(conn);
        ++m_connections;
        std::weak_ptr<Conn> weak = conn;
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, weak] {
            const auto conn = weak.lock();
            if (!conn || !conn->socket)
                return;
            const QByteArray bytes = conn->socket->readAll();
            m_received += bytes;
            conn->buffer += bytes;
            for (;;) {
                Frame frame;
                const qsizetype n = cutFrame(conn->buffer, frame.body);
                if (n == 0)
                    break;
                if (n < 0) {
                    // Not a frame: the service cannot follow the stream and hangs up.
                    conn->buffer.clear();
                    conn->socket->disconnectFromHost();
                    break;
                }
                frame.raw = conn->buffer.left(n);
                frame.port = conn->port;
                conn->buffer.remove(0, n);
                m_frames.append(frame);
                if (log)
                    log(QStringLiteral("received on %1: %2").arg(conn->port).arg(frame.body));
                onRequest(conn, frame);
                if (!conn->socket)
                    break;
            }
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this, weak] {
            if (const auto conn = weak.lock()) {
                m_conns.removeAll(conn);
                if (conn->socket)
                    conn->socket->deleteLater();
            }
        });
    }
}

void InterfaceService::send(const std::shared_ptr<Conn>& conn, const QByteArray& bytes)
{
    if (!conn->socket)
        return;
    QByteArray out = conn->held + bytes;
    conn->held.clear();
    if (log)
        log(QStringLiteral("answered on %1: %2").arg(conn->port).arg(QString::fromUtf8(out)));
    conn->socket->write(out);
    conn->socket->flush();
}

void InterfaceService::onRequest(const std::shared_ptr<Conn>& conn, const Frame& frame)
{
    if (frame.body == QLatin1String("close")) {
        conn->socket->disconnectFromHost();
        return;
    }
    const QString code = frame.body.section(QLatin1Char('|'), 0, 0);
    conn->lastCode = code;
    // a reader that reports a card only when one is laid on it
    if (code == QLatin1String("208") && m_cardPushOnly && m_scripts.value(code).isEmpty())
        return;
    if (code == QLatin1String("208") && m_card == Card::Dropped && m_scripts.value(code).isEmpty()) {
        conn->socket->abort();
        return;
    }
    QList<Script>& queue = m_scripts[code];
    Script s;
    if (!queue.isEmpty()) {
        s = queue.takeFirst();
    } else {
        const QString canned = cannedAnswer(frame.body);
        if (canned.isEmpty())
            return;
        s.bytes = serviceFrame(canned);
    }
    switch (s.mode) {
    case Mode::Answer:
        send(conn, s.bytes);
        break;
    case Mode::Split: {
        int from = 0;
        QList<int> cuts = s.cuts;
        cuts.append(s.bytes.size());
        for (int cut : cuts) {
            cut = qBound(from, cut, int(s.bytes.size()));
            if (cut > from)
                send(conn, s.bytes.mid(from, cut - from));
            from = cut;
            // Each piece its own write: wait until it left before the next.
            if (conn->socket)
                conn->socket->waitForBytesWritten(1000);
        }
        break;
    }
    case Mode::JoinNext:
        conn->held += s.bytes;
        break;
    case Mode::Silence:
        break;
    case Mode::Late: {
        std::weak_ptr<Conn> weak = conn;
        std::weak_ptr<int> alive = m_alive;
        const QByteArray bytes = s.bytes;
        QTimer::singleShot(s.delayMs, [this, weak, alive, bytes] {
            if (alive.expired())
                return;
            if (const auto conn = weak.lock())
                send(conn, bytes);
        });
        break;
    }
    case Mode::Drop:
        conn->socket->abort();
        break;
    }
}

QString InterfaceService::cannedAnswer(const QString& request)
{
    const QString code = request.section(QLatin1Char('|'), 0, 0);
    if (code == QLatin1String("208")) {
        switch (m_card) {
        case Card::Read:
            return QStringLiteral("208|SUCCESS|读卡成功|") + m_cardText;
        case Card::Empty:
            return QStringLiteral("208|SUCCESS|未读到卡|");
        case Card::Error:
            return QStringLiteral("208|FAILED|读卡失败|读卡器未连接");
        case Card::Silent:
        case Card::Dropped:
            return QString();
        }
    }
    if (code == QLatin1String("107")) {
        const QStringList f = request.split(QLatin1Char('|'));
        if (m_printStatus != QLatin1String("SUCCESS"))
            return QStringLiteral("107|") + m_printStatus + QStringLiteral("|打印机缺纸");
        const QString kind = f.value(1);
        Printed p;
        p.kind = kind;
        if (kind == QLatin1String("1")) {
            p.code = f.value(6);
            p.copies = QStringLiteral("1");
            p.params = f.value(9);
        } else if (kind == QLatin1String("2")) {
            p.code = f.value(8);
            p.copies = f.value(13);
            p.params = f.value(11);
        } else if (kind == QLatin1String("3")) {
            p.copies = QStringLiteral("1");
        } else if (kind == QLatin1String("4")) {
            p.copies = f.value(4);
            p.params = f.value(2) + QLatin1Char(',') + f.value(3);
        } else {
            return QStringLiteral("107|FAILED|不支持的打印类型");
        }
        m_printed.append(p);
        if (log)
            log(QStringLiteral("printed kind %1 %2 x%3 %4").arg(p.kind, p.code, p.copies, p.params));
        return QStringLiteral("107|SUCCESS");
    }
    if (code == QLatin1String("206")) {
        const QString command = request.section(QLatin1Char('|'), 1, 1);
        if (command != QLatin1String("20") || m_doorCard == DoorCard::Echo)
            return QStringLiteral("206|SUCCESS|") + command;
        const QDate today = m_doorToday.isValid() ? m_doorToday : QDate::currentDate();
        const auto stamp = [](const QDate& d, const char* time) {
            return d.toString(QStringLiteral("yyyyMMdd")) + QString::fromLatin1(time);
        };
        switch (m_doorCard) {
        case DoorCard::Valid:
            return QStringLiteral("206|SUCCESS|20|") + m_doorLock + QLatin1Char('|') + stamp(today.addDays(-1), "140000") +
                   QLatin1Char('|') + stamp(today.addDays(1), "120000");
        case DoorCard::Expired:
            return QStringLiteral("206|SUCCESS|20|") + m_doorLock + QLatin1Char('|') + stamp(today.addDays(-3), "140000") +
                   QLatin1Char('|') + stamp(today.addDays(-1), "120000");
        case DoorCard::Mismatch:
            return QStringLiteral("206|FAILED|20|");
        case DoorCard::Silent:
        case DoorCard::Echo:
            break;
        }
        return {};
    }
    if (code == QLatin1String("303")) {
        const QString record = request.section(QLatin1Char('|'), 1);
        switch (m_terminal) {
        case Terminal::Approve:
            return QStringLiteral("303|SUCCESS|") + terminalRecord(record, QStringLiteral("00"), 0);
        case Terminal::Decline:
            return QStringLiteral("303|SUCCESS|") + terminalRecord(record, QStringLiteral("51"), 0);
        case Terminal::AmountMismatch:
            return QStringLiteral("303|SUCCESS|") + terminalRecord(record, QStringLiteral("00"), 1);
        case Terminal::EmptyRecord:
            return QStringLiteral("303|SUCCESS|");
        case Terminal::NoReply:
            return {};
        }
    }
    return {};
}

QString InterfaceService::terminalRecord(const QString& request, const QString& returnCode, qint64 centsDelta)
{
    static int trace = 0;
    ++trace;
    const qint64 cents = field(request, QLatin1Char('^'), 11).toLongLong() + centsDelta;
    const QString traceNo = QStringLiteral("%1").arg(trace, 6, 10, QLatin1Char('0'));
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList pieces = {
        field(request, QLatin1Char('^'), 8),   // transType
        QStringLiteral("测试商户"),
        QStringLiteral("898310048990001"),
        QStringLiteral("6222021234567890"),
        QStringLiteral("2912"),
        QString::number(cents),
        QStringLiteral("000001"),
        traceNo,
        QStringLiteral("A%1").arg(traceNo),
        QStringLiteral("R%1").arg(traceNo),
        now.toString(QStringLiteral("HHmmss")),
        now.toString(QStringLiteral("yyyyMMdd")),
        QStringLiteral("10000001"),
        returnCode,
        returnCode == QLatin1String("00") ? QStringLiteral("交易成功") : QStringLiteral("余额不足"),
        QStringLiteral("01"),
        QStringLiteral("借记卡"),
        QString(),
        QString(),
    };
    return pieces.join(QLatin1Char('^'));
}

void InterfaceService::answer(const QString& code, const QString& body)
{
    script(code, {Mode::Answer, serviceFrame(body), {}, 0});
}

void InterfaceService::answerSplit(const QString& code, const QString& body, const QList<int>& cuts)
{
    script(code, {Mode::Split, serviceFrame(body), cuts, 0});
}

void InterfaceService::answerJoined(const QString& code, const QString& body)
{
    script(code, {Mode::JoinNext, serviceFrame(body), {}, 0});
}

void InterfaceService::answerRaw(const QString& code, const QByteArray& bytes)
{
    script(code, {Mode::Answer, bytes, {}, 0});
}

void InterfaceService::silence(const QString& code) { script(code, {Mode::Silence, {}, {}, 0}); }

void InterfaceService::answerLate(const QString& code, const QString& body, int ms)
{
    script(code, {Mode::Late, serviceFrame(body), {}, ms});
}

void InterfaceService::drop(const QString& code) { script(code, {Mode::Drop, {}, {}, 0}); }

void InterfaceService::clearScripts() { m_scripts.clear(); }

void InterfaceService::pushFrame(const QString& body)
{
    const auto conns = m_conns;
    for (const auto& c : conns) {
        if (c->socket && c->port == m_port && c->socket->state() == QAbstractSocket::ConnectedState)
            send(c, serviceFrame(body));
    }
}

bool InterfaceService::pushCard(const QString& body)
{
    for (auto it = m_conns.crbegin(); it != m_conns.crend(); ++it) {
        const auto& c = *it;
        if (c->socket && c->port == m_port && c->lastCode == QLatin1String("208") &&
            c->socket->state() == QAbstractSocket::ConnectedState) {
            send(c, serviceFrame(body));
            return true;
        }
    }
    return false;
}

QStringList InterfaceService::bodies() const
{
    QStringList out;
    for (const Frame& f : m_frames)
        out << f.body;
    return out;
}

int InterfaceService::cardReads() const
{
    int n = 0;
    for (const Frame& f : m_frames)
        if (f.body.startsWith(QLatin1String("208|")))
            ++n;
    return n;
}

void InterfaceService::clearRecord()
{
    m_printed.clear();
    m_frames.clear();
    m_received.clear();
}

// --- the member-card reader's own reports, and what the service counts ---

std::shared_ptr<InterfaceService::Conn> InterfaceService::pendingRead() const
{
    for (auto it = m_conns.crbegin(); it != m_conns.crend(); ++it) {
        const auto& c = *it;
        if (c->socket && c->port == m_port && c->lastCode == QLatin1String("208") &&
            c->socket->state() == QAbstractSocket::ConnectedState)
            return c;
    }
    return nullptr;
}

bool InterfaceService::pushCardFailed()
{
    return pushCard(QStringLiteral("208|FAILED|读卡失败|"));
}

bool InterfaceService::pushCardEmpty()
{
    return pushCard(QStringLiteral("208|SUCCESS|未读到卡|"));
}

bool InterfaceService::pushCardSplit(const QString& cardText, int cut)
{
    const auto conn = pendingRead();
    if (!conn)
        return false;
    const QByteArray bytes = serviceFrame(QStringLiteral("208|SUCCESS|读卡成功|") + cardText);
    cut = qBound(1, cut, int(bytes.size()) - 1);
    send(conn, bytes.left(cut));
    conn->socket->waitForBytesWritten(1000);
    m_splitConn = conn;
    m_splitRest = bytes.mid(cut);
    return true;
}

bool InterfaceService::pushCardRest()
{
    const auto conn = m_splitConn.lock();
    const QByteArray rest = m_splitRest;
    m_splitConn.reset();
    m_splitRest.clear();
    if (!conn || !conn->socket || rest.isEmpty())
        return false;
    send(conn, rest);
    return true;
}

bool InterfaceService::turnAway(QTcpSocket* socket)
{
    if (!m_turningAway)
        return false;
    ++m_refusals;
    if (log)
        log(QStringLiteral("turned a connection away"));
    socket->close();
    socket->deleteLater();
    return true;
}

int InterfaceService::readsReceived() const
{
    int n = 0;
    for (const Frame& f : m_frames)
        n += f.port == m_port && f.body.startsWith(QLatin1String("208|"));
    return n;
}

int InterfaceService::openConnectionsFor(const QString& code) const
{
    int n = 0;
    for (const auto& c : m_conns)
        n += c->socket && c->port == m_port && c->lastCode == code &&
             c->socket->state() == QAbstractSocket::ConnectedState;
    return n;
}

} // namespace fake
