/*
 * Carries remote calls from construction to callback under session state shared by all Service
 * objects. The constructor picks the shared channel set, hooks the result, fault and invoke events
 * and fills the headers; call() then applies the idle rule and session gate before sending.
 * Results and faults update the busy count before the caller's handler runs, and faults also go
 * through report(), which traces them and tells the shared dispatcher. A new session needs
 * session_invalid cleared, or only calls with isForceSend get out.
 */
#include "service/Service.h"

#include "service/AppEventDispatcher.h"
#include "service/RemoteConn.h"
#include "service/ServiceAnalysis.h"

#include "dto/UserDto.h"
#include "event/AppEvent.h"
#include "event/ServiceErrorEvent.h"

#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/remoting/Messages.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "runtime/time/Clock.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

std::shared_ptr<model::UserDto> Service::userDto;
std::optional<double> Service::lockTime;
int Service::num = 0;
bool Service::session_invalid = true;

namespace {
// A function-local static is built on first use, so other static initialisers may call this; the
// reference returned lets callers replace or drop the set.
std::shared_ptr<rt::ChannelSet>& sharedSet()
{
    static std::shared_ptr<rt::ChannelSet> set;
    return set;
}
std::shared_ptr<rt::EventDispatcher>& sharedDispatcher()
{
    static std::shared_ptr<rt::EventDispatcher> d;
    return d;
}
} // namespace

rt::EventDispatcher& Service::dispatcher()
{
    auto& d = sharedDispatcher();
    if (!d) d = std::make_shared<rt::EventDispatcher>();
    return *d;
}

// Reuses the set while its current channel has an address, and otherwise builds a new one. While a
// set is reused a changed RemoteConn::endpoint has no effect; clearChannelSet() has to run first.
std::shared_ptr<rt::ChannelSet> Service::singletonChannelSet()
{
    auto& set = sharedSet();
    if (set && set->currentChannel() && !set->currentChannel()->uri().isEmpty()) return set;
    set = std::make_shared<rt::ChannelSet>();
    const QString endpoint = RemoteConn::endpoint;
    std::shared_ptr<rt::Channel> channel;
    if (endpoint.startsWith(QLatin1String("https")))
        channel = std::make_shared<rt::SecureAMFChannel>(QStringLiteral("my-secure-amf"), endpoint);
    else
        channel = std::make_shared<rt::AMFChannel>(QStringLiteral("my-amf"), endpoint);
    channel->setConnectTimeout(15);
    set->addChannel(channel);
    return set;
}

// Ends the shared identity along with the connection. Clearing lockTime switches the idle rule off
// until the next result; session_invalid is left as it is.
void Service::clearChannelSet()
{
    sharedSet().reset();
    userDto.reset();
    rt::FlexClient::setUserInfo(QString());
    lockTime.reset();
}

void Service::reset()
{
    clearChannelSet();
    rt::FlexClient::reset();
    num = 0;
    session_invalid = true;
    // Only the listeners go; the dispatcher object stays, so references from dispatcher() remain
    // valid.
    if (auto& d = sharedDispatcher()) d->removeAllEventListeners();
}

Service::Service(const QString& destination, ResultHandler successHandler, FaultHandler faultHandler,
                 bool useDefaultChannel)
    : rt::RemoteObject(destination), successHandler_(std::move(successHandler)),
      faultHandler_(std::move(faultHandler))
{
    if (useDefaultChannel) setChannelSet(singletonChannelSet());
    setRequestTimeout(RemoteConn::requestTimeout);
    showBusyCursor = true;
    addEventListener(rt::ResultEvent::RESULT, [this](rt::Event& e) { success(static_cast<rt::ResultEvent&>(e)); });
    addEventListener(rt::FaultEvent::FAULT, [this](rt::Event& e) { fault(static_cast<rt::FaultEvent&>(e)); });
    addEventListener(rt::InvokeEvent::INVOKE,
                     [this](rt::Event& e) { invokeHandler(static_cast<rt::InvokeEvent&>(e)); });

    // Headers are fixed at construction, not at call(): a Service made before userDto is set
    // carries no user header. They are also built before call() clears authCode.
    auto& headers = *requestDefaultHeaders();
    if (ServiceAnalysis::getInstance().isDebuger()) headers.set(kDebugHeader, QStringLiteral("Y"));
    headers.set(kTimeHeader, rt::Value(double(rt::Clock::wallMs())));
    if (userDto) headers.set(kUserDtoHeader, userDto->toJson());
}

Service::~Service() = default;

std::shared_ptr<Service> Service::create(const QString& destination, ResultHandler successHandler,
                                         FaultHandler faultHandler, bool useDefaultChannel)
{
    return rt::make<Service>(destination, std::move(successHandler), std::move(faultHandler), useDefaultChannel);
}

std::shared_ptr<rt::AsyncToken> Service::call(const QString& operation, std::vector<rt::Value> args)
{
    // Idle rule: more than 30 minutes since the last result.
    if (lockTime && rt::Clock::now() - *lockTime > kIdleLimitMs) {
        auto error = std::make_shared<rt::ErrorMessage>();
        error->faultDetail = QStringLiteral("SESSION_INVALID");
        rt::FaultEvent e(error, nullptr);
        fault(e);
        return nullptr;
    }
    // Session gate.
    if (session_invalid && !isForceSend) {
        if (faultHandler_) faultHandler_(nullptr);
        return nullptr;
    }
    if (userDto) {
        // the code is cleared once; writing the same null again would only
        // have the identity's JSON built anew for every call
        if (!userDto->get(QStringLiteral("authCode")).isNull())
            userDto->setAuthCode(QString());
        rt::FlexClient::setUserInfo(userDto->toJson());
    } else {
        rt::FlexClient::setUserInfo(QString());
    }
    // The client id is blanked before and after sending, so no id carries over from one call to
    // the next.
    rt::FlexClient::setId(QString());
    auto token = send(operation, std::move(args));
    rt::FlexClient::setId(QString());
    return token;
}

// num counts calls in flight across all Services, and the mask changes only at the edges. With two
// overlapping calls it goes 1 (mask added), 2, 1, 0 (mask removed).
void Service::invokeHandler(rt::InvokeEvent& e)
{
    ServiceAnalysis::getInstance().invokeHandler(e);
    if (!showBusyCursor) return;
    ++num;
    if (num == 1) {
        model::AppEvent mask(model::AppEvent::MASK_ADD, QStringLiteral(""), -1);
        AppEventDispatcher::getInstance().dispatchEvent(mask);
    }
}

// showBusyCursor must have the same value here as at the invoke, or the count drifts. A fault
// raised without an invoke can take num from 0 to -1; it is set back to 0 and no mask event is
// sent.
void Service::countDown()
{
    if (!showBusyCursor) return;
    --num;
    if (num == 0) {
        model::AppEvent mask(model::AppEvent::MASK_REMOVE);
        AppEventDispatcher::getInstance().dispatchEvent(mask);
    } else if (num < 0) {
        num = 0;
    }
}

void Service::success(rt::ResultEvent& e)
{
    lockTime = rt::Clock::now();
    ServiceAnalysis::getInstance().resultHandler(e);
    // Counted down before the handler runs, so a handler that sends a follow-up call raises the
    // mask afresh.
    countDown();
    if (successHandler_) successHandler_(e);
}

void Service::fault(rt::FaultEvent& e)
{
    ServiceAnalysis::getInstance().faultHandler(e);
    countDown();
    // Stays empty when the fault has no token, as with the idle refusal.
    QString operation;
    if (e.token() && e.token()->remotingMessage()) operation = e.token()->remotingMessage()->operation;
    report(e, operation);
}

// Reports a call rejected on the client. Nothing was invoked, so this goes straight to report()
// and leaves the busy count alone.
void Service::refuse(const QString& operation, const QString& detail)
{
    auto error = rt::ErrorMessage::make(QStringLiteral("Client.Error.InvalidArgument"),
                                        QStringLiteral("参数无效"), detail);
    error->destination = destination();
    rt::FaultEvent e(error, nullptr);
    report(e, operation);
}

namespace {

// Every run of six or more letters and digits in the texts of a value (the
// call's arguments, records included), to a depth.
void collectRuns(const rt::Value& v, QSet<QString>& runs, int depth = 0)
{
    // Depth 0 is the value passed in, and levels 0 to 6 are read; the limit also ends the walk if
    // records refer to each other in a circle.
    if (depth > 6)
        return;
    if (v.isString()) {
        static const QRegularExpression run(QStringLiteral("[A-Za-z0-9]{6,}"));
        auto it = run.globalMatch(v.asString());
        while (it.hasNext())
            runs.insert(it.next().captured(0));
        return;
    }
    if (auto a = v.asArray()) {
        for (const rt::Value& item : a->items())
            collectRuns(item, runs, depth + 1);
        return;
    }
    if (auto o = v.asObject()) {
        for (const QString& name : o->sealedMembers())
            collectRuns(o->get(name), runs, depth + 1);
        for (const auto& member : o->dynamicMembers())
            collectRuns(member.second, runs, depth + 1);
    }
}

// A fault's text as the trace takes it: every run of six or more letters and
// digits that is one of the call's arguments (a card number, a pay code, an
// account) masked, since a server names them in its refusals.
QString traceText(const QString& text, const rt::Value& args)
{
    if (text.isEmpty())
        return text;
    QSet<QString> runs;
    collectRuns(args, runs);
    if (runs.isEmpty())
        return text;
    static const QRegularExpression run(QStringLiteral("[A-Za-z0-9]{6,}"));
    QString out;
    qsizetype at = 0;
    auto it = run.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString found = m.captured(0);
        bool secret = runs.contains(found);
        // A partial match counts in both directions: with the argument run "123456", the text run
        // "AB123456" becomes eight asterisks. The mask keeps the length, and runs under six
        // characters are never examined.
        for (auto r = runs.cbegin(); !secret && r != runs.cend(); ++r)
            secret = found.contains(*r) || r->contains(found);
        out += text.mid(at, m.capturedStart(0) - at);
        out += secret ? QString(found.size(), QLatin1Char('*')) : found;
        at = m.capturedEnd(0);
    }
    // Adds the text after the last run, or the whole text if there was none.
    out += text.mid(at);
    return out;
}

} // namespace

void Service::report(rt::FaultEvent& e, const QString& operation)
{
    rt::Value args;
    if (e.token() && e.token()->remotingMessage())
        args = e.token()->remotingMessage()->body;
    // The multi-argument arg() fills all five places in one pass, so a "%1" inside a fault text is
    // not taken for a placeholder.
    rt::trace(QStringLiteral("remote fault: destination=%1 operation=%2 faultCode=%3 faultString=%4 faultDetail=%5")
                  .arg(destination(), operation, e.faultCode(), traceText(e.faultString(), args),
                       traceText(e.faultDetail(), args)));
    // Listeners get a clone they may keep, because e can be a local of call() or refuse() that is
    // gone after the return.
    auto shared = std::static_pointer_cast<rt::FaultEvent>(e.clone());
    if (auto error = e.errorMessage()) {
        // The flag !faultHandler_ tells listeners whether the caller handles the fault itself.
        // SERVICE_ERROR goes first, then SERVICE_ERROR_LOG; a fault without an error message sends
        // the log event only.
        model::ServiceErrorEvent err(model::ServiceErrorEvent::SERVICE_ERROR, error, !faultHandler_, false, false,
                                     shared);
        dispatcher().dispatchEvent(err);
        model::ServiceErrorEvent log(model::ServiceErrorEvent::SERVICE_ERROR_LOG, error, false, false, false,
                                     shared);
        dispatcher().dispatchEvent(log);
    } else {
        model::ServiceErrorEvent log(model::ServiceErrorEvent::SERVICE_ERROR_LOG, nullptr, false, false, false,
                                     shared);
        dispatcher().dispatchEvent(log);
    }
    // Runs last, after the listeners; the pointer is valid only during this call.
    if (faultHandler_) faultHandler_(&e);
}
