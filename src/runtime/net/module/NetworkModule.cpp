// The network module: every call into the toolkit's network library, behind
// the table of runtime/net/NetworkModule.h. It uses the toolkit only.
#include "runtime/net/NetworkModule.h"

#include <QAbstractSocket>
#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

namespace {

// Null before the first use, after resetManager(), and once the application object has deleted its
// child; manager() then makes a new one.
QPointer<QNetworkAccessManager>& slot()
{
    static QPointer<QNetworkAccessManager> nam;
    return nam;
}

QNetworkAccessManager* manager()
{
    auto& nam = slot();
    if (!nam) {
        nam = new QNetworkAccessManager(QCoreApplication::instance());
        // Applies to requests that set no policy of their own: a redirect from http to https is
        // followed, one from https to http is not.
        nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return nam.data();
}

// Works before any manager exists too, since deleting null does nothing. Replies handed out
// earlier are gone afterwards, so pointers to them must not be used.
void resetManager()
{
    // Deleting the manager deletes its replies without their finishing.
    delete slot().data();
    slot().clear();
}

QNetworkReply* send(const rt::NetworkRequest& request)
{
    QNetworkRequest req{QUrl(request.url)};
    // A name given twice keeps its last value, as setRawHeader replaces. The content type is set
    // after the list and so wins over a Content-Type in it.
    for (const auto& [name, value] : request.headers)
        req.setRawHeader(name, value);
    if (!request.contentType.isEmpty())
        req.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    // Overrides the manager's policy for this request alone, so a 302 arrives as the answer with
    // its Location header.
    if (request.manualRedirect)
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkAccessManager* nam = manager();
    // Anything but exactly "POST" is sent as a GET, and its body is ignored.
    return request.method == "POST" ? nam->post(req, request.body) : nam->get(req);
}

// The connections end with the reply or with the context, whichever goes first, so handlers may
// use what the context keeps alive. Empty functions are skipped because calling one throws.
void onReply(QNetworkReply* reply, QObject* context, const rt::ReplyEvents& events)
{
    if (events.finished)
        QObject::connect(reply, &QNetworkReply::finished, context, events.finished);
    if (events.metaDataChanged)
        QObject::connect(reply, &QNetworkReply::metaDataChanged, context, events.metaDataChanged);
    if (events.downloadProgress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, context, events.downloadProgress);
    if (events.uploadProgress)
        QObject::connect(reply, &QNetworkReply::uploadProgress, context, events.uploadProgress);
}

QVariant httpStatus(QNetworkReply* reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute); }

int replyError(QNetworkReply* reply) { return int(reply->error()); }

// Has no parent, so whoever asked for the socket must delete it.
QTcpSocket* newSocket() { return new QTcpSocket; }

void onSocket(QTcpSocket* socket, QObject* context, const rt::SocketEvents& events)
{
    if (events.connected)
        QObject::connect(socket, &QTcpSocket::connected, context, events.connected);
    if (events.disconnected)
        QObject::connect(socket, &QTcpSocket::disconnected, context, events.disconnected);
    if (events.errorOccurred) {
        // A copy for the lambda, which outlives the events reference. The error goes out as an int
        // because the table's signature names no socket enum.
        auto f = events.errorOccurred;
        QObject::connect(socket, &QTcpSocket::errorOccurred, context,
                         [f](QAbstractSocket::SocketError e) { f(int(e)); });
    }
}

void connectToHost(QTcpSocket* socket, const QString& host, quint16 port) { socket->connectToHost(host, port); }

int socketState(QTcpSocket* socket) { return int(socket->state()); }

void flushSocket(QTcpSocket* socket) { socket->flush(); }

// Lets written bytes go out before closing, whereas abortSocket() discards them and closes at
// once.
void disconnectFromHost(QTcpSocket* socket) { socket->disconnectFromHost(); }

void abortSocket(QTcpSocket* socket) { socket->abort(); }

std::vector<rt::NetworkInterface> interfaces()
{
    std::vector<rt::NetworkInterface> out;
    for (const QNetworkInterface& ni : QNetworkInterface::allInterfaces()) {
        rt::NetworkInterface f;
        f.hardwareAddress = ni.hardwareAddress();
        // Active means both enabled and running; an interface that is up without a working link
        // may fail the second test. Inactive ones are listed too.
        f.active = ni.flags().testFlag(QNetworkInterface::IsUp) && ni.flags().testFlag(QNetworkInterface::IsRunning);
        for (const QNetworkAddressEntry& a : ni.addressEntries()) {
            const QHostAddress ip = a.ip();
            QString text = ip.toString();
            // Cuts the scope from an IPv6 address: in "fe80::1%eth0" the sign is at 7, which
            // leaves "fe80::1". Without one indexOf gives -1 and the text stays whole.
            const qsizetype pct = text.indexOf(QLatin1Char('%'));
            if (pct > 0)
                text.truncate(pct);
            f.addresses.push_back({text, ip.protocol() == QAbstractSocket::IPv4Protocol});
        }
        out.push_back(std::move(f));
    }
    return out;
}

} // namespace

// C linkage keeps the name unmangled, so it matches kNetworkEntry, and default visibility exports
// it from the library.
extern "C" __attribute__((visibility("default"))) const rt::NetworkModule* nolt_network()
{
    // Filled by position, so the order must follow the fields of NetworkModule. Neighbours with
    // the same signature, such as flushSocket, disconnectFromHost and abortSocket, could be
    // swapped without a compile error. The version is the one this module was built with, which
    // the runtime compares with its own.
    static const rt::NetworkModule table {rt::NetworkModule::kVersion,
                                          manager,
                                          resetManager,
                                          send,
                                          onReply,
                                          httpStatus,
                                          replyError,
                                          newSocket,
                                          onSocket,
                                          connectToHost,
                                          socketState,
                                          flushSocket,
                                          disconnectFromHost,
                                          abortSocket,
                                          interfaces};
    return &table;
}
