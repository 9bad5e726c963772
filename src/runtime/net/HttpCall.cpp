/*
 * Runs one HTTP request from start to a single done callback. Signals from the network reply feed
 * the answer into memory or a temporary file, while an idle timer and an optional deadline watch
 * for stalls. Finished replies, timeouts and errors meet in end(), which cleans up before
 * reporting; cancel() cleans up without reporting. The first of them sets m_ended, and later
 * events are then ignored. The object must be owned by a shared_ptr before start(), because the
 * callbacks hold weak pointers to it.
 */
#include "runtime/net/HttpCall.h"

#include "runtime/core/Trace.h"
#include "runtime/core/Uncaught.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/NetworkAccess.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace rt {

namespace {
// Default limits when the request sets none: 64 << 20 is 67,108,864 bytes in memory, 2 << 30 is
// 2,147,483,648 bytes in a file.
constexpr qint64 kMemoryLimit = 64LL << 20;
constexpr qint64 kFileLimit = 2LL << 30;

QString outcome(const HttpResult& r)
{
    switch (r.error) {
    case HttpError::None: return QStringLiteral("%1, %2 bytes").arg(r.status).arg(r.bytes);
    case HttpError::NotWebAddress: return QStringLiteral("refused: not an http or https address");
    case HttpError::Io: return QStringLiteral("failed: ") + r.errorText;
    case HttpError::Status: return QStringLiteral("failed: status %1").arg(r.status);
    case HttpError::Timeout: return QStringLiteral("timed out: ") + r.errorText;
    case HttpError::TooLarge: return QStringLiteral("failed: answer too large");
    case HttpError::File: return QStringLiteral("failed: ") + r.errorText;
    }
    return QString();
}
} // namespace

HttpCall::HttpCall(const QString& method, const HttpRequest& request, Done done, Progress progress)
    : m_method(method), m_request(request), m_address(HttpClient::traceAddress(request.url)),
      m_done(std::move(done)), m_progress(std::move(progress))
{
}

// Releases timers and reply without calling back; shared_from_this() is no longer usable here, so
// end() must not be called.
HttpCall::~HttpCall()
{
    stopTimers();
    dropReply();
}

void HttpCall::start(const QByteArray& contentType, const QByteArray& body, const QString& filePath)
{
    m_started = true;
    m_startedAt = Clock::now();
    HttpClient::track(shared_from_this());
    trace(QStringLiteral("http: %1 %2").arg(m_method, m_address));
    if (!HttpClient::isWebAddress(m_request.url)) {
        // Reported through the event loop, so the caller sees done only after start() has
        // returned.
        failLater(HttpError::NotWebAddress, QStringLiteral("not an http or https address"));
        return;
    }
    m_limit = m_request.maxBytes > 0 ? m_request.maxBytes : (filePath.isEmpty() ? kMemoryLimit : kFileLimit);
    if (!filePath.isEmpty()) {
        m_kind = Body::File;
        m_filePath = filePath;
        m_file = std::make_unique<QSaveFile>(filePath);
        if (!m_file->open(QIODevice::WriteOnly)) {
            const QString why = m_file->errorString();
            // Dropped now, as nothing was opened that would need cancelling.
            m_file.reset();
            failLater(HttpError::File, QStringLiteral("cannot write the file: ") + why);
            return;
        }
    }

    QNetworkRequest req{QUrl(m_request.url)};
    if (m_request.noCache)
        req.setRawHeader("Cache-Control", "no-cache");
    // Set after the no-cache header, so a Cache-Control given by the caller replaces it.
    for (const auto& [name, value] : m_request.headers)
        req.setRawHeader(name, value);
    if (!contentType.isEmpty())
        req.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QNetworkAccessManager& nam = NetworkAccess::manager();
    // Any method other than POST is sent as GET, and body is then ignored.
    QNetworkReply* reply = m_method == QLatin1String("POST") ? nam.post(req, body) : nam.get(req);
    m_reply = reply;
    // The lambdas hold no strong reference, so a pending reply or timer does not keep the call
    // alive.
    std::weak_ptr<HttpCall> weak = weak_from_this();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [weak] {
        if (auto self = weak.lock())
            self->received();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [weak](qint64 got, qint64 total) {
        auto self = weak.lock();
        if (!self || self->m_ended)
            return;
        self->armIdle();
        if (self->m_progress)
            guarded([&] { self->m_progress(got, total); });
    });
    // Sending counts as activity too, so a long upload does not run into the idle timeout.
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [weak](qint64, qint64) {
        if (auto self = weak.lock(); self && !self->m_ended)
            self->armIdle();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [weak] {
        if (auto self = weak.lock())
            self->replyFinished();
    });

    // Negative means the default, 0 switches the idle timer off (see armIdle), and a positive
    // value is used as given.
    m_idleMs = m_request.idleTimeoutMs < 0 ? HttpClient::defaultIdleTimeoutMs() : m_request.idleTimeoutMs;
    armIdle();
    if (m_request.timeoutMs > 0) {
        const int ms = m_request.timeoutMs;
        // Unlike the idle timer this one is never re-armed: it limits the whole call, even while
        // data keeps arriving.
        m_deadline = setTimeout(
            [weak, ms] {
                auto self = weak.lock();
                if (!self)
                    return;
                // The timer has fired, so its id is forgotten before end() reaches stopTimers().
                self->m_deadline = 0;
                HttpResult r;
                r.error = HttpError::Timeout;
                r.errorText = QStringLiteral("no answer within %1 ms").arg(ms);
                self->end(r);
            },
            ms);
    }
}

void HttpCall::failLater(HttpError error, const QString& text)
{
    std::weak_ptr<HttpCall> weak = weak_from_this();
    // Later, through the event loop, as an answer would come.
    QMetaObject::invokeMethod(
        &NetworkAccess::manager(),
        [weak, error, text] {
            if (auto self = weak.lock()) {
                HttpResult r;
                r.error = error;
                r.errorText = text;
                self->end(r);
            }
        },
        Qt::QueuedConnection);
}

// Restarts the idle countdown by replacing the timer, so it fires only after m_idleMs without
// progress.
void HttpCall::armIdle()
{
    if (m_idle) {
        clearTimeout(m_idle);
        m_idle = 0;
    }
    if (m_idleMs <= 0 || m_ended)
        return;
    std::weak_ptr<HttpCall> weak = weak_from_this();
    const int ms = m_idleMs;
    m_idle = setTimeout(
        [weak, ms] {
            auto self = weak.lock();
            if (!self)
                return;
            self->m_idle = 0;
            HttpResult r;
            r.error = HttpError::Timeout;
            r.errorText = QStringLiteral("nothing arrived for %1 ms").arg(ms);
            self->end(r);
        },
        ms);
}

void HttpCall::received()
{
    if (m_ended || !m_reply)
        return;
    const QByteArray chunk = m_reply->readAll();
    m_bytes += chunk.size();
    // Counted before storing, so the chunk that crosses the limit is not kept: with a limit of 10
    // and 8 bytes held, 3 more make 11 and end the call, while 2 more are accepted.
    if (m_bytes > m_limit) {
        HttpResult r;
        r.error = HttpError::TooLarge;
        r.errorText = QStringLiteral("the answer is longer than %1 bytes").arg(m_limit);
        end(r);
        return;
    }
    if (m_kind == Body::File) {
        if (m_file && m_file->write(chunk) != chunk.size()) {
            HttpResult r;
            r.error = HttpError::File;
            r.errorText = QStringLiteral("cannot write the file: ") + m_file->errorString();
            end(r);
        }
    } else {
        m_body += chunk;
    }
}

void HttpCall::replyFinished()
{
    if (m_ended || !m_reply)
        return;
    // Takes what is still buffered in the reply; this can itself end the call by size or write
    // error, hence the second check.
    received();
    if (m_ended)
        return;
    HttpResult r;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    r.status = status.isValid() ? status.toInt() : 0;
    // Tested before the reply's error, because Qt reports such statuses as network errors too, and
    // Io would hide the status and lose the body.
    if (r.status >= 400) {
        r.error = HttpError::Status;
        r.errorText = QStringLiteral("HTTP status %1").arg(r.status);
    } else if (m_reply->error() != QNetworkReply::NoError || !status.isValid()) {
        r.error = HttpError::Io;
        r.errorText = m_reply->errorString();
    }
    // Commits only a successful answer, so an error page never replaces the existing file. A
    // failed commit turns the success into a file error.
    if (r.ok() && m_kind == Body::File && m_file && !m_file->commit()) {
        r.error = HttpError::File;
        r.errorText = QStringLiteral("cannot write the file: ") + m_file->errorString();
    }
    if (r.ok() && m_kind == Body::File)
        r.file = m_filePath;
    end(r);
}

void HttpCall::stopTimers()
{
    if (m_deadline) {
        clearTimeout(m_deadline);
        m_deadline = 0;
    }
    if (m_idle) {
        clearTimeout(m_idle);
        m_idle = 0;
    }
}

void HttpCall::dropReply()
{
    if (QNetworkReply* r = m_reply.data()) {
        // Cleared and disconnected before abort(), which emits finished at once and would
        // otherwise re-enter replyFinished().
        m_reply.clear();
        r->disconnect();
        r->abort();
        // Deleted later, because this may run inside one of the reply's own signals.
        r->deleteLater();
    }
    if (m_file) {
        m_file->cancelWriting();   // the file stays as it was
        m_file.reset();
    }
}

void HttpCall::end(HttpResult result)
{
    if (m_ended)
        return;
    m_ended = true;
    auto self = shared_from_this();   // alive until the callback returned
    stopTimers();
    // The body of an error status is delivered too, but for a file download it is empty, as the
    // bytes went to the temporary file.
    if (result.ok() || result.error == HttpError::Status)
        result.body = m_body;
    result.bytes = m_bytes;
    m_body.clear();
    // Released here so that dropReply() finds no file to cancel.
    if (result.ok())
        m_file.reset();   // committed
    dropReply();
    HttpClient::untrack(this);
    trace(QStringLiteral("http: %1 %2 %3").arg(m_method, m_address, outcome(result)));
    // Moved to a local so that the callback and whatever it captured are freed when end() returns.
    Done done = std::move(m_done);
    m_progress = nullptr;
    // Comes last, when timers, reply and file are already released, so the callback meets a
    // finished call.
    if (done)
        guarded([&] { done(result); });
}

void HttpCall::cancel()
{
    if (!pending())
        return;
    m_ended = true;
    // Clearing the callbacks or untracking may drop the last outside reference while this method
    // still runs.
    auto self = shared_from_this();
    stopTimers();
    dropReply();
    // Dropped without being called: a cancelled call reports nothing to its owner.
    m_done = nullptr;
    m_progress = nullptr;
    HttpClient::untrack(this);
    trace(QStringLiteral("http: %1 %2 cancelled").arg(m_method, m_address));
}

} // namespace rt
