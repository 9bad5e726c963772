#pragma once
// The options of one HTTP call of HttpClient.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace rt {

struct HttpRequest {
    HttpRequest() = default;
    HttpRequest(const QString& address) : url(address) {}   // NOLINT: an address is a request

    QString url;
    // The whole call must end within this many ms (0: no limit).
    int timeoutMs = 0;
    // The call fails when nothing arrives for this many ms; -1 takes the
    // process default (HttpClient::defaultIdleTimeoutMs), 0 means no limit.
    int idleTimeoutMs = -1;
    // Sends "Cache-Control: no-cache".
    bool noCache = true;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Longest answer accepted (0: 64 MB in memory, 2 GB for a download).
    qint64 maxBytes = 0;
};

} // namespace rt
