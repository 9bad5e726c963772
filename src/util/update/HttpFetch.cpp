/*
 * Performs GET requests through one QNetworkAccessManager, created at the first request, and turns
 * each reply into a Result. Callers take the fetcher from instance(), which makes the Qt one
 * unless setInstance() has installed another. The idle time-out is read when a request starts, so
 * a change does not affect requests under way.
 */
#include "util/update/HttpFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

int& idleTimeout()
{
    static int ms = 600000;
    return ms;
}

class QtHttpFetch : public HttpFetch {
public:
    void get(const QString& url, Done done, Progress progress) override
    {
        if (!nam_)
            nam_ = std::make_unique<QNetworkAccessManager>();
        const QUrl u(url);
        if (!u.isValid() || (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))) {
            Result r;
            r.error = QStringLiteral("unsupported address");
            // The failure is queued so that done runs after get() has returned, as it does for a
            // real reply.
            QMetaObject::invokeMethod(
                nam_.get(), [done, r] { if (done) done(r); }, Qt::QueuedConnection);
            return;
        }
        QNetworkRequest req(u);
        // The limit restarts whenever data moves, so a long download may take more than the
        // default 600,000 ms (10 minutes) in all.
        req.setTransferTimeout(idleTimeout());
        // Redirects from http to https are followed, those from https to http are not.
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = nam_->get(req);
        if (progress)
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                             [progress](qint64 got, qint64 total) { progress(got, total); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
            Result r;
            r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Without an HTTP answer the status is 0, which is below 400, so error() has to be
            // tested too.
            if (reply->error() == QNetworkReply::NoError && r.status < 400) {
                r.ok = true;
                r.body = reply->readAll();
            } else {
                r.error = reply->errorString();
            }
            // Deleted later because the reply is still emitting this signal.
            reply->deleteLater();
            if (done)
                done(r);
        });
    }

private:
    std::unique_ptr<QNetworkAccessManager> nam_;
};

std::shared_ptr<HttpFetch>& current()
{
    static std::shared_ptr<HttpFetch> f;
    return f;
}

} // namespace

std::shared_ptr<HttpFetch> HttpFetch::instance()
{
    if (!current())
        current() = std::make_shared<QtHttpFetch>();
    return current();
}

void HttpFetch::setInstance(std::shared_ptr<HttpFetch> f)
{
    current() = std::move(f);
}

int HttpFetch::defaultIdleTimeoutMs()
{
    return idleTimeout();
}

void HttpFetch::setDefaultIdleTimeoutMs(int ms)
{
    idleTimeout() = ms;
}

void HttpFetch::reset()
{
    current().reset();
    idleTimeout() = 600000;
}
