/*
 * Runs one HTTP request at a time under its own time limit. load() and download() both go through
 * prepared(), which closes the former call and sets the limit, and finisher(), which wraps the
 * callback so that a time-out arrives as an I/O error.
 */
#include "util/update/TimeoutLoader.h"

#include "runtime/core/Trace.h"
#include "runtime/net/HttpCall.h"
#include "runtime/net/HttpClient.h"

TimeoutLoader::~TimeoutLoader()
{
    close();
}

rt::HttpRequest TimeoutLoader::prepared(const rt::HttpRequest& request)
{
    close();
    m_address = rt::HttpClient::traceAddress(request.url);
    rt::trace(QStringLiteral("加载:") + m_address);
    rt::trace(QStringLiteral("超时设置:") + QString::number(timeout));
    rt::HttpRequest r = request;
    // Negative values become 0, which stands for no limit.
    r.timeoutMs = timeout > 0 ? timeout : 0;
    return r;
}

TimeoutLoader::Done TimeoutLoader::finisher(Done done)
{
    return [this, done = std::move(done)](const rt::HttpResult& result) {
        // Released before done runs, because done may start the next load on this same loader, as
        // ResourceLoadUtil::step() does. Clearing it afterwards would drop that new call.
        m_call.reset();
        if (!result.timedOut()) {
            done(result);
            return;
        }
        rt::trace(QStringLiteral("加载:") + m_address + QStringLiteral("超时"));
        rt::HttpResult io = result;
        io.error = rt::HttpError::Io;
        io.errorText.clear();
        done(io);
    };
}

void TimeoutLoader::load(const rt::HttpRequest& request, Done done)
{
    const rt::HttpRequest r = prepared(request);
    m_call = rt::HttpClient::get(r, finisher(std::move(done)));
}

void TimeoutLoader::download(const rt::HttpRequest& request, const QString& filePath, Done done)
{
    const rt::HttpRequest r = prepared(request);
    m_call = rt::HttpClient::download(r, filePath, finisher(std::move(done)));
}

void TimeoutLoader::close()
{
    if (m_call)
        m_call->cancel();
    m_call.reset();
}

bool TimeoutLoader::loading() const
{
    return m_call && m_call->pending();
}
