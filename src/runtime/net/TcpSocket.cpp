/*
 * Runs one connection at a time over a QTcpSocket and turns its signals into the on_ callbacks.
 * connect() closes what was open, then starts a socket and a time-out; failure, the peer's close
 * and close() all go through dropSocket(). Signal handlers compare their socket with m_socket and
 * delayed lambdas check the m_alive token, so leftovers of an earlier connection go unheard.
 */
#include "runtime/net/TcpSocket.h"
#include "runtime/net/UnderWay.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <set>

namespace rt {

namespace {
// Sockets connecting, or awaiting the answer to what they wrote.
std::set<const TcpSocket*>& awaiting()
{
    static std::set<const TcpSocket*> all;
    return all;
}
} // namespace

int socketExchangesUnderWay() { return int(awaiting().size()); }

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() { close(); }

void TcpSocket::connect(const QString& host, int port, int timeoutMs)
{
    close();
    m_host = host;
    m_port = port;
    m_failed = false;
    // Counts a bad address too: its failure is still to be reported, and fail() takes it out again
    // through dropSocket().
    awaiting().insert(this);
    // Taken after close() has renewed the token. A later close() or the destructor expires it, so
    // the lambdas test it before they touch this object.
    std::weak_ptr<int> alive = m_alive;
    if (host.isEmpty() || port <= 0 || port > 65535) {
        QTimer::singleShot(0, [this, alive] {
            if (!alive.expired())
                fail(Error::BadAddress, QStringLiteral("no such address"));
        });
        return;
    }
    m_socket = new QTcpSocket;
    QTcpSocket* s = m_socket;
    QObject::connect(s, &QTcpSocket::connected, s, [this, s] {
        if (s != m_socket)
            return;
        clearTimeout(m_timeout);
        m_timeout = 0;
        awaiting().erase(this);
        if (on_connect)
            on_connect();
    });
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
        if (s != m_socket)
            return;
        const QByteArray bytes = s->readAll();
        // Taken out before on_data runs, so that a write() made inside the callback counts as a
        // new exchange.
        if (!bytes.isEmpty())
            awaiting().erase(this);
        if (!bytes.isEmpty() && on_data)
            on_data(bytes);
    });
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [this, s](QAbstractSocket::SocketError e) {
        if (s != m_socket)
            return;
        if (e == QAbstractSocket::RemoteHostClosedError)
            return;   // reported by disconnected
        Error error = Error::Network;
        if (e == QAbstractSocket::ConnectionRefusedError)
            error = Error::Refused;
        else if (e == QAbstractSocket::HostNotFoundError)
            error = Error::HostNotFound;
        else if (e == QAbstractSocket::SocketTimeoutError)
            error = Error::TimedOut;
        else if (e == QAbstractSocket::SocketAccessError)
            error = Error::Security;
        fail(error, s->errorString());
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
        if (s != m_socket || m_failed)
            return;
        // The old socket goes first, so on_close may call connect() without its new socket being
        // dropped here.
        dropSocket();
        if (on_close)
            on_close();
    });
    m_timeout = setTimeout(
        [this, alive] {
            if (alive.expired())
                return;
            m_timeout = 0;
            if (m_socket && m_socket->state() != QAbstractSocket::ConnectedState)
                fail(Error::TimedOut, QStringLiteral("connection timed out"));
        },
        timeoutMs);
    // The range check above keeps this cast exact; 65536 would wrap to 0.
    s->connectToHost(host, static_cast<quint16>(port));
}

bool TcpSocket::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool TcpSocket::write(const QByteArray& bytes)
{
    if (!connected())
        return false;
    if (!bytes.isEmpty())
        awaiting().insert(this);
    return m_socket->write(bytes) == bytes.size();
}

void TcpSocket::flush()
{
    if (m_socket)
        m_socket->flush();
}

void TcpSocket::close()
{
    clearTimeout(m_timeout);
    m_timeout = 0;
    dropSocket();
    // Notices queued for the old connection find a new token.
    m_alive = std::make_shared<int>(0);
}

// Only the first failure of an attempt gets through; connect() clears m_failed for the next.
// on_error runs last, so it may reconnect.
void TcpSocket::fail(Error error, const QString& text)
{
    if (m_failed)
        return;
    m_failed = true;
    clearTimeout(m_timeout);
    m_timeout = 0;
    dropSocket();
    if (on_error)
        on_error(error, text);
}

void TcpSocket::dropSocket()
{
    // Comes before the null test because a bad address is awaited without having a socket.
    awaiting().erase(this);
    if (!m_socket)
        return;
    QTcpSocket* s = m_socket;
    m_socket = nullptr;
    s->disconnect();
    if (s->state() == QAbstractSocket::ConnectedState) {
        // Written bytes still go out before the connection ends.
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        s->disconnectFromHost();
        if (s->state() == QAbstractSocket::UnconnectedState)
            s->deleteLater();
        return;
    }
    // Still connecting or already closed, so nothing can be sent. Deletion is deferred because
    // this may run inside one of the socket's own signals.
    s->abort();
    s->deleteLater();
}

} // namespace rt
