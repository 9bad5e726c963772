#pragma once
// One call of HttpClient under way. The client keeps it until it ends; the
// caller may keep the handle to cancel it.
#include "runtime/net/HttpRequest.h"
#include "runtime/net/HttpResult.h"

#include <QPointer>

#include <functional>
#include <memory>

class QNetworkReply;
class QSaveFile;

namespace rt {

class HttpCall : public std::enable_shared_from_this<HttpCall> {
public:
    using Done = std::function<void(const HttpResult&)>;
    using Progress = std::function<void(qint64 received, qint64 total)>;

    ~HttpCall();
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    const QString& method() const { return m_method; }
    // The address as the trace names it: no user, query or fragment.
    const QString& address() const { return m_address; }
    // Started and neither ended nor cancelled.
    bool pending() const { return m_started && !m_ended; }
    // Aborts the request; no callback follows.
    void cancel();

private:
    friend class HttpClient;
    HttpCall(const QString& method, const HttpRequest& request, Done done, Progress progress);

    enum class Body { Memory, File };
    // Sends the request (body for a POST), or fails later without one.
    void start(const QByteArray& contentType, const QByteArray& body, const QString& filePath);
    void failLater(HttpError error, const QString& text);
    void received();
    void replyFinished();
    void armIdle();
    void end(HttpResult result);
    void stopTimers();
    void dropReply();

    QString m_method;
    HttpRequest m_request;
    QString m_address;
    Done m_done;
    Progress m_progress;
    Body m_kind = Body::Memory;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    QString m_filePath;
    QByteArray m_body;
    qint64 m_bytes = 0;
    qint64 m_limit = 0;
    int m_idleMs = 0;
    unsigned m_deadline = 0;
    unsigned m_idle = 0;
    double m_startedAt = 0;
    bool m_started = false;
    bool m_ended = false;
};

} // namespace rt
