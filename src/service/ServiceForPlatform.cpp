/*
 * Sends remote calls over one shared channel set and tracks how many are running. call checks the
 * session gate and passes the operation to send; the listeners that the constructor puts on the
 * object itself handle the invoke, result and fault events, keep num and lastTimestamp current and
 * hand the answer to the stored callbacks. endpoint must be set before the first instance is
 * constructed, because the channel is given its address when the shared set is built.
 */
#include "service/ServiceForPlatform.h"

#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"

QString ServiceForPlatform::endpoint;
bool ServiceForPlatform::session_invalid = false;
int ServiceForPlatform::num = 0;
int ServiceForPlatform::requestTimeout = 30;
double ServiceForPlatform::lastTimestamp = 0;

namespace {
std::shared_ptr<rt::ChannelSet>& platformSet()
{
    static std::shared_ptr<rt::ChannelSet> s;
    return s;
}
std::shared_ptr<rt::ChannelSet>& streamingSet()
{
    static std::shared_ptr<rt::ChannelSet> s;
    return s;
}
std::shared_ptr<rt::EventDispatcher>& platformDispatcher()
{
    static std::shared_ptr<rt::EventDispatcher> d;
    return d;
}
} // namespace

rt::EventDispatcher& ServiceForPlatform::dispatcher()
{
    auto& d = platformDispatcher();
    if (!d) d = std::make_shared<rt::EventDispatcher>();
    return *d;
}

std::shared_ptr<rt::ChannelSet> ServiceForPlatform::singletonChannelSet()
{
    auto& s = platformSet();
    if (!s) {
        s = std::make_shared<rt::ChannelSet>();
        s->addChannel(std::make_shared<rt::AMFChannel>(QStringLiteral("my-amf"), endpoint));
    }
    return s;
}

std::shared_ptr<rt::ChannelSet> ServiceForPlatform::streamingChannelSet()
{
    auto& s = streamingSet();
    if (!s) {
        QString uri = endpoint;
        const int at = uri.indexOf(QLatin1String("amf"));
        // Only the first "amf" is replaced, so "x/amf" becomes "x/streamingamf"; an address
        // without it is used unchanged.
        if (at >= 0) uri.replace(at, 3, QStringLiteral("streamingamf"));
        s = std::make_shared<rt::ChannelSet>();
        s->addChannel(std::make_shared<rt::AMFChannel>(QStringLiteral("my-streaming-amf"), uri));
    }
    return s;
}

void ServiceForPlatform::reset()
{
    platformSet().reset();
    streamingSet().reset();
    endpoint.clear();
    session_invalid = false;
    num = 0;
    requestTimeout = 30;
    lastTimestamp = 0;
    // The dispatcher object itself stays, so references handed out by dispatcher() remain valid;
    // only its listeners go.
    if (auto& d = platformDispatcher()) d->removeAllEventListeners();
}

ServiceForPlatform::ServiceForPlatform(const QString& destination, ResultHandler successHandler,
                                       FaultHandler faultHandler, bool useDefaultChannel)
    : rt::RemoteObject(destination), successHandler_(std::move(successHandler)),
      faultHandler_(std::move(faultHandler))
{
    // Dropping the set makes the next line build a new one from the present endpoint, and later
    // instances share that new set too.
    if (!useDefaultChannel) platformSet().reset();
    setChannelSet(singletonChannelSet());
    addEventListener(rt::InvokeEvent::INVOKE, [this](rt::Event& ev) {
        auto& e = static_cast<rt::InvokeEvent&>(ev);
        if (showBusyCursor) ++num;
        logEvent(ev.type(), e.token());
    });
    addEventListener(rt::ResultEvent::RESULT, [this](rt::Event& ev) {
        auto& e = static_cast<rt::ResultEvent&>(ev);
        // Stored before the callback runs, so the callback already reads this answer's time; an
        // answer without a message leaves the earlier value.
        if (e.message()) lastTimestamp = e.message()->timestamp;
        countDown();
        logEvent(ev.type(), e.token());
        if (successHandler_) successHandler_(e);
    });
    addEventListener(rt::FaultEvent::FAULT, [this](rt::Event& ev) {
        auto& e = static_cast<rt::FaultEvent&>(ev);
        if (e.message()) lastTimestamp = e.message()->timestamp;
        countDown();
        rt::trace(QStringLiteral("com.zarvelle.facade.ServiceForPlatform: fault %1 %2 %3")
                      .arg(e.faultCode(), e.faultString(), e.faultDetail()));
        logEvent(ev.type(), e.token());
        if (faultHandler_) faultHandler_(&e);
    });
}

std::shared_ptr<ServiceForPlatform> ServiceForPlatform::create(const QString& destination,
                                                               ResultHandler successHandler,
                                                               FaultHandler faultHandler, bool useDefaultChannel)
{
    return rt::make<ServiceForPlatform>(destination, std::move(successHandler), std::move(faultHandler),
                                        useDefaultChannel);
}

std::shared_ptr<rt::AsyncToken> ServiceForPlatform::call(const QString& operation, std::vector<rt::Value> args)
{
    if (session_invalid && !isForceSend) {
        // The callback must accept nullptr. Nothing is sent on this path and num stays as it was.
        if (faultHandler_) faultHandler_(nullptr);
        return nullptr;
    }
    return send(operation, std::move(args));
}

void ServiceForPlatform::countDown()
{
    // showBusyCursor is read at the invoke and again at the answer, so it has to keep its value in
    // between for num to balance.
    if (!showBusyCursor) return;
    --num;
    // An answer that arrives after reset() would take num from 0 to -1; the floor keeps it at 0.
    if (num < 0) num = 0;
}

// num is traced after its change: a lone masked call shows num=1 at the invoke and num=0 at its
// answer. Events whose token has no remoting message are not traced.
void ServiceForPlatform::logEvent(const QString& type, const std::shared_ptr<rt::AsyncToken>& token) const
{
    if (!token || !token->remotingMessage()) return;
    auto m = token->remotingMessage();
    rt::trace(QStringLiteral("ServiceForPlatform %1 %2.%3 session_invalid=%4 isForceSend=%5 num=%6")
                  .arg(type, m->destination, m->operation, session_invalid ? QStringLiteral("true") : QStringLiteral("false"),
                       isForceSend ? QStringLiteral("true") : QStringLiteral("false"), QString::number(num)));
}
