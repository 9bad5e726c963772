/*
 * Starts HTTP calls and keeps each in a process-wide map, so a call lives until it ends even if
 * the caller drops its handle. The factories build an HttpCall and start it; HttpCall does the
 * transfer. Address and form helpers work on their arguments alone, while reset() empties the map
 * before it drops the network manager.
 */
#include "runtime/net/HttpClient.h"

#include "runtime/net/NetworkAccess.h"

#include <QUrl>

#include <map>

namespace rt {

namespace {
constexpr int kDefaultIdleMs = 600000;

int& idleTimeout()
{
    static int ms = kDefaultIdleMs;
    return ms;
}

// Calls under way, each kept until it ends.
std::map<const HttpCall*, std::shared_ptr<HttpCall>>& calls()
{
    // Allocated and not deleted, so no call is destroyed from this map during static destruction
    // at exit.
    static auto& m = *new std::map<const HttpCall*, std::shared_ptr<HttpCall>>;
    return m;
}
} // namespace

std::shared_ptr<HttpCall> HttpClient::get(const HttpRequest& request, Done done, Progress progress)
{
    // Plain new, because the constructor is private and open to this class only as a friend;
    // std::make_shared could not reach it.
    std::shared_ptr<HttpCall> call(new HttpCall(QStringLiteral("GET"), request, std::move(done), std::move(progress)));
    call->start({}, {}, {});
    return call;
}

std::shared_ptr<HttpCall> HttpClient::postForm(const HttpRequest& request, const FormFields& fields, Done done)
{
    std::shared_ptr<HttpCall> call(new HttpCall(QStringLiteral("POST"), request, std::move(done), {}));
    call->start(QByteArrayLiteral("application/x-www-form-urlencoded"), formBody(fields), {});
    return call;
}

std::shared_ptr<HttpCall> HttpClient::download(const HttpRequest& request, const QString& filePath, Done done,
                                               Progress progress)
{
    std::shared_ptr<HttpCall> call(new HttpCall(QStringLiteral("GET"), request, std::move(done), std::move(progress)));
    if (filePath.isEmpty()) {
        // start() is skipped on this path, so the call is marked started and tracked by hand;
        // otherwise pending() would be false and nothing but the handle would keep it alive.
        call->m_started = true;
        track(call);
        call->failLater(HttpError::File, QStringLiteral("no file to write"));
        return call;
    }
    call->start({}, {}, filePath);
    return call;
}

bool HttpClient::isWebAddress(const QString& url)
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString HttpClient::traceAddress(const QString& url)
{
    // Cut before anything a URL parser might not see as the query.
    QString s = url;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('?') || s[i] == QLatin1Char('#')) {
            s.truncate(i);
            break;
        }
    }
    const QUrl u(s);
    if (!u.isValid())
        return QStringLiteral("(not an address)");
    return u.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// The field ("a b", "1&2") becomes "a%20b=1%262": a space turns into %20, not "+". No fields give
// an empty body.
QByteArray HttpClient::formBody(const FormFields& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name);
        body += '=';
        body += QUrl::toPercentEncoding(value);
    }
    return body;
}

int HttpClient::defaultIdleTimeoutMs() { return idleTimeout(); }

void HttpClient::setDefaultIdleTimeoutMs(int ms) { idleTimeout() = ms; }

int HttpClient::pendingCount() { return int(calls().size()); }

void HttpClient::track(const std::shared_ptr<HttpCall>& call) { calls()[call.get()] = call; }

void HttpClient::untrack(const HttpCall* call) { calls().erase(call); }

void HttpClient::reset()
{
    while (!calls().empty()) {
        // A copy of the pointer keeps the call alive through cancel(), and the erase guarantees
        // that the loop advances.
        auto call = calls().begin()->second;
        call->cancel();
        calls().erase(call.get());
    }
    idleTimeout() = kDefaultIdleMs;
    NetworkAccess::reset();
}

} // namespace rt
