#include "util/update/TimeoutLoader.h"

#include "runtime/core/Trace.h"
#include "runtime/time/Timer.h"
#include "util/update/HttpFetch.h"

#include <QUrl>

bool TimeoutLoader::isWebAddress(const QString& url)
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

TimeoutLoader::~TimeoutLoader()
{
    close();
}

void TimeoutLoader::stopTimer()
{
    if (timer_) {
        rt::clearTimeout(timer_);
        timer_ = 0;
    }
}

void TimeoutLoader::close()
{
    stopTimer();
    ++*generation_; // a late answer of the abandoned load is ignored
}

void TimeoutLoader::load(const QString& address)
{
    close();
    url_ = address;
    rt::trace(QStringLiteral("加载:") + address);
    rt::trace(QStringLiteral("超时设置:") + QString::number(timeout));
    const int gen = *generation_;
    std::weak_ptr<int> alive = generation_;
    if (!isWebAddress(address)) {
        rt::setTimeout([this, alive, gen] {
            auto g = alive.lock();
            if (!g || *g != gen)
                return;
            stopTimer();
            if (auto cb = onIoError)
                cb(QStringLiteral("not a web address"));
        }, 0);
        return;
    }
    if (timeout > 0) {
        timer_ = rt::setTimeout([this, alive, gen, address] {
            auto g = alive.lock();
            if (!g || *g != gen)
                return;
            timer_ = 0;
            rt::trace(QStringLiteral("加载:") + address);
            rt::trace(QStringLiteral("超时"));
            ++*generation_;
            if (auto cb = onIoError)
                cb(QString());
        }, timeout);
    }
    HttpFetch::instance()->get(address, [this, alive, gen](const HttpFetch::Result& r) {
        auto g = alive.lock();
        if (!g || *g != gen)
            return;
        stopTimer();
        ++*generation_;
        // copies: a handler may start the next load with new handlers
        if (r.ok) {
            if (auto cb = onComplete)
                cb(r.body);
        } else if (auto cb = onIoError) {
            cb(r.error);
        }
    });
}
