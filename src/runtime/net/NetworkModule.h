#pragma once
// The toolkit's network library, as the network module offers it. The module
// (libnoltnet.so, in the modules' folder beside the program) holds every call
// into that library, which brings in the system's Kerberos, proxy and
// compression libraries: loaded at the first request, so a program does not
// map any of them while it starts. Its one C entry point, kNetworkEntry,
// answers the table below. The runtime and the module share the toolkit's own
// libraries, so its objects pass between them as they are; the runtime uses
// the network classes' declarations only, and reaches what is theirs alone
// (their signals, the manager's requests, a reply's attributes, a socket's
// state) through the table.
#include "runtime/core/NetworkInterfaces.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;
class QTcpSocket;

namespace rt {

// One HTTP request for the process's network manager.
struct NetworkRequest {
    QByteArray method;   // "GET" or "POST"
    QString url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray contentType;   // none when empty
    QByteArray body;          // a POST's
    // redirects are handed back as the answer, not followed
    bool manualRedirect = false;
};

// What a reply reports; an empty function is not connected.
struct ReplyEvents {
    std::function<void()> finished;
    std::function<void()> metaDataChanged;
    std::function<void(qint64 received, qint64 total)> downloadProgress;
    std::function<void(qint64 sent, qint64 total)> uploadProgress;
};

// What a client socket reports; an empty function is not connected.
struct SocketEvents {
    std::function<void()> connected;
    std::function<void()> disconnected;
    std::function<void(int socketError)> errorOccurred;   // a QAbstractSocket::SocketError
};

struct NetworkModule {
    // Bumped whenever the table changes, so an older module is refused.
    static constexpr int kVersion = 1;
    int version = kVersion;
    // The process's one manager, made on first use as a child of the
    // application object, following no less safe redirects.
    QNetworkAccessManager* (*manager)() = nullptr;
    // Deletes the manager, and its replies without their finishing.
    void (*resetManager)() = nullptr;
    // The request sent through the manager; the reply is its child.
    QNetworkReply* (*send)(const NetworkRequest& request) = nullptr;
    // The handlers called, with `context` as their receiver.
    void (*onReply)(QNetworkReply* reply, QObject* context, const ReplyEvents& events) = nullptr;
    // The HTTP status attribute: invalid when no HTTP answer arrived.
    QVariant (*httpStatus)(QNetworkReply* reply) = nullptr;
    // The reply's QNetworkReply::NetworkError.
    int (*replyError)(QNetworkReply* reply) = nullptr;
    QTcpSocket* (*newSocket)() = nullptr;
    void (*onSocket)(QTcpSocket* socket, QObject* context, const SocketEvents& events) = nullptr;
    void (*connectToHost)(QTcpSocket* socket, const QString& host, quint16 port) = nullptr;
    // The socket's QAbstractSocket::SocketState.
    int (*socketState)(QTcpSocket* socket) = nullptr;
    void (*flushSocket)(QTcpSocket* socket) = nullptr;
    void (*disconnectFromHost)(QTcpSocket* socket) = nullptr;
    void (*abortSocket)(QTcpSocket* socket) = nullptr;
    std::vector<NetworkInterface> (*interfaces)() = nullptr;
};

inline constexpr char kNetworkEntry[] = "nolt_network";
inline constexpr char kNetworkModule[] = "libnoltnet.so";

// The module's table, loaded at the first call. The program cannot work
// without it: when it is missing the process ends with the reason.
const NetworkModule& network();
// The table when something loaded it already, else nullptr.
const NetworkModule* networkIfLoaded();

} // namespace rt
