#pragma once
// What one HTTP call of HttpClient ended with.
#include <QByteArray>
#include <QString>

namespace rt {

enum class HttpError {
    None,
    NotWebAddress,   // not an http or https address: refused without a request
    Io,              // no answer (refused, unreachable, TLS, connection lost)
    Status,          // the server answered with a status of 400 or more
    Timeout,         // the call's time-out or idle time-out ran out
    TooLarge,        // the answer was longer than the call allows
    File,            // a download's file could not be written
};

struct HttpResult {
    HttpError error = HttpError::None;
    int status = 0;          // HTTP status, 0 when none arrived
    QByteArray body;         // the answer (get and post); the error page for Status
    QString file;            // download: the file written
    qint64 bytes = 0;        // bytes received
    QString errorText;       // the platform's text for a failure

    bool ok() const { return error == HttpError::None; }
    bool timedOut() const { return error == HttpError::Timeout; }
    // The reply text, read as UTF-8.
    QString text() const { return QString::fromUtf8(body); }
};

} // namespace rt
