/*
 * Serves HTTP/1.1 from the Qt event loop: a new connection gets its own receive buffer, arriving
 * bytes are appended to it, and process() cuts complete requests out of it. A request goes through
 * the handler, and its answer is written at once or from a timer. Until then the busy flag holds
 * back the next request of that connection, so answers leave in request order. The server object
 * and the sockets are children of context_, so replacing that object in close() ends them
 * together.
 */
#include "posserver/HttpServer.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace fake {

namespace {
// Checked only while the blank line that ends the header has not arrived yet; kMaxBody is checked
// against the declared Content-Length, before the body is waited for.
constexpr qsizetype kMaxHeader = 64 * 1024;
constexpr qsizetype kMaxBody = 64 * 1024 * 1024;
} // namespace

// The QPointer turns null once the socket is deleted, which is why process() and the delayed write
// test it before use.
struct HttpServer::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    bool busy = false;   // a request is being answered
};

HttpServer::HttpServer() : context_(std::make_unique<QObject>()) {}

HttpServer::~HttpServer() { close(); }

// Closing first lets a second call replace the earlier server. When the port cannot be bound it
// returns false, and port() then gives 0.
bool HttpServer::listen(quint16 port)
{
    close();
    server_ = new QTcpServer(context_.get());
    QObject::connect(server_, &QTcpServer::newConnection, context_.get(), [this] { accept(); });
    return server_->listen(QHostAddress::LocalHost, port);
}

quint16 HttpServer::port() const { return server_ ? server_->serverPort() : 0; }

void HttpServer::close()
{
    if (!server_) return;
    server_->close();
    // Sockets are children of the context; drop them with it.
    context_ = std::make_unique<QObject>();
    // The old context has just deleted the server object, so the pointer must not outlive this
    // call.
    server_ = nullptr;
}

QString HttpServer::statusText(int status)
{
    switch (status) {
    case 200: return QStringLiteral("OK");
    case 400: return QStringLiteral("Bad Request");
    case 404: return QStringLiteral("Not Found");
    case 500: return QStringLiteral("Internal Server Error");
    case 503: return QStringLiteral("Service Unavailable");
    default: return QStringLiteral("Status");
    }
}

namespace {
// Adds the time of its scope to `total`.
struct Serving {
    // Holds a reference to the total, so the elapsed time is added on every way out of the scope,
    // early returns included.
    explicit Serving(qint64& total) : total_(total) { timer_.start(); }
    ~Serving() { total_ += timer_.nsecsElapsed(); }
    qint64& total_;
    QElapsedTimer timer_;
};
} // namespace

void HttpServer::accept()
{
    Serving serving(servingNs_);
    while (server_ && server_->hasPendingConnections()) {
        QTcpSocket* s = server_->nextPendingConnection();
        s->setParent(context_.get());
        auto c = std::make_shared<Connection>();
        c->socket = s;
        // The lambda's copy of c keeps the Connection alive as long as the socket; c refers back
        // only weakly, so the two form no cycle.
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, c] {
            Serving serving(servingNs_);
            c->buffer += c->socket->readAll();
            process(c);
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, [s] { s->deleteLater(); });
    }
}

void HttpServer::process(const std::shared_ptr<Connection>& c)
{
    // One read may carry several requests, so the loop goes on until the buffer runs short or a
    // delayed answer sets busy.
    while (c->socket && !c->busy) {
        const qsizetype end = c->buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (c->buffer.size() > kMaxHeader) c->socket->abort();
            return;
        }
        const QList<QByteArray> lines = c->buffer.left(end).split('\n');
        HttpRequest req;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        if (first.size() < 2) {
            c->socket->abort();
            return;
        }
        req.method = first.at(0);
        const QString target = QString::fromUtf8(first.at(1));
        const int q = target.indexOf(QLatin1Char('?'));
        req.path = q < 0 ? target : target.left(q);
        req.query = q < 0 ? QString() : target.mid(q + 1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            // A line without a name before the colon is skipped, and a repeated header keeps its
            // last value.
            if (colon > 0) req.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        bool ok = true;
        // A missing header counts as length 0; text that is no number ends the connection.
        const qsizetype length = req.headers.value("content-length", "0").toLongLong(&ok);
        if (!ok || length < 0 || length > kMaxBody) {
            c->socket->abort();
            return;
        }
        // The buffer stays untouched, so the header is parsed again when more bytes come. With end
        // at 100 and a length of 20, 124 bytes are needed, 4 of them the blank line.
        if (c->buffer.size() < end + 4 + length) return;   // body not complete yet
        req.body = c->buffer.mid(end + 4, length);
        c->buffer.remove(0, end + 4 + length);
        ++requests_;

        HttpResponse res = handler_ ? handler_(req) : HttpResponse{404, "text/plain", "no handler", 0, false};
        QByteArray out = "HTTP/1.1 " + QByteArray::number(res.status) + ' ' + statusText(res.status).toLatin1() +
                         "\r\nContent-Type: " + res.contentType +
                         "\r\nContent-Length: " + QByteArray::number(res.body.size()) +
                         (res.closeAfter ? "\r\nConnection: close" : "\r\nConnection: keep-alive") + "\r\n\r\n" +
                         res.body;
        if (keep_) kept_.push_back({req, res.body.size()});
        auto write = [this, c, out, close = res.closeAfter] {
            if (!c->socket) return;
            c->socket->write(out);
            // sent now, while the answer is the server's work, not on a later turn of the loop
            c->socket->flush();
            c->busy = false;
            if (close) c->socket->disconnectFromHost();
            else process(c);
        };
        // Must be set before write() runs, since write() clears it; the other order would leave
        // the connection busy for good.
        c->busy = true;
        if (res.delayMs > 0)
            QTimer::singleShot(res.delayMs, c->socket.data(), [this, write] {
                Serving serving(servingNs_);
                write();
            });
        else write();
    }
}

} // namespace fake
