/*
 * Carries remoting messages to a server as batched AMF requests and hands each call one result or
 * fault. A message waits in a queue until the event loop turns, moves to the in-flight list when
 * its batch is posted, and is matched to its answer by its position in that batch. Each channel
 * has one request out at a time, and the end of a request schedules the next flush. Time-outs,
 * failures and answers all pass through settle(), which lets just the first of them reach the
 * caller. The client id, user information and call counter are shared by all channels, without
 * locks.
 */
#include "runtime/remoting/Channel.h"

#include "runtime/amf/AmfPacket.h"
#include "runtime/core/Trace.h"
#include "runtime/net/NetworkAccess.h"
#include "runtime/net/UnderWay.h"
#include "runtime/value/ClassRegistry.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <deque>

namespace rt {

namespace {
QString& flexClientId()
{
    static QString id;
    return id;
}
QString& flexUserInfo()
{
    static QString info;
    return info;
}

// Needed before both encoding and decoding, since the message classes are found by their aliases.
// The test on one name stands for the whole set.
void ensureAliases()
{
    if (!ClassRegistry::isRegistered(QStringLiteral("DSK"))) registerMessagingAliases();
}

// Answers over this size are refused (the decoder bounds them too).
constexpr qint64 kMaxAnswerBytes = 256LL << 20;

// Runs a responder handler (`kind` "result" or "fault"); what it throws is
// traced and goes no further.
template <class Handler, class Answer>
void callResponder(const char* kind, const Handler& handler, const Answer& answer)
{
    // Handlers run inside loops over a batch. An exception that escaped would leave the remaining
    // calls unanswered and skip the flush that follows the loop.
    try {
        if (handler) handler(answer);
    } catch (const std::exception& ex) {
        trace(QStringLiteral("remoting: %1 handler raised: %2")
                  .arg(QLatin1String(kind), QString::fromUtf8(ex.what())));
    } catch (...) {
        trace(QStringLiteral("remoting: %1 handler raised").arg(QLatin1String(kind)));
    }
}
} // namespace

QString FlexClient::id() { return flexClientId(); }
void FlexClient::setId(const QString& id) { flexClientId() = id; }
QString FlexClient::userInfo() { return flexUserInfo(); }
void FlexClient::setUserInfo(const QString& info) { flexUserInfo() = info; }
void FlexClient::reset()
{
    flexClientId().clear();
    flexUserInfo().clear();
}

namespace {
// Calls sent and not yet settled, over every channel.
int& callsUnderWay()
{
    static int n = 0;
    return n;
}
} // namespace

int remotingCallsUnderWay() { return callsUnderWay(); }

// The channel's state, held apart from Channel so that it can outlive it. The callbacks of a
// scheduled flush and of a posted request hold strong references; timers hold weak ones, so a
// waiting timer alone does not keep a channel alive.
struct Channel::Impl : std::enable_shared_from_this<Channel::Impl> {
    // One call and its place in the global count. The constructor adds one, and either settle() or
    // the destructor takes it off, with `done` deciding which. Three calls of which one is settled
    // and two are destroyed unanswered therefore bring the count back to 0. Copying is disabled
    // because a copy would be subtracted without having been added.
    struct Pending {
        std::shared_ptr<AbstractMessage> message;
        MessageResponder responder;
        std::unique_ptr<QTimer> timer;
        bool done = false;
        Pending() { ++callsUnderWay(); }
        ~Pending()
        {
            if (!done) --callsUnderWay();
        }
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
    };
    using PendingPtr = std::shared_ptr<Pending>;

    QString id;
    QString uri;
    int connectTimeoutSec = 0;
    bool connected = false;
    int requests = 0;

    // Receiver of the timer and network connections. Destroying it cuts them all at once, which
    // abandon() relies on.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    std::deque<PendingPtr> queue;
    // Kept in the order of the posted bodies: index 0 belongs to "/1".
    std::vector<PendingPtr> inflight;
    // Non-null means a request is out. It becomes null by itself when the reply is deleted, which
    // the destroyed handler in flush() depends on.
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QTimer> connectTimer;
    bool flushScheduled = false;

    void send(const std::shared_ptr<AbstractMessage>& m, MessageResponder r, int timeoutMs)
    {
        auto p = std::make_shared<Pending>();
        p->message = m;
        p->responder = std::move(r);
        if (timeoutMs > 0) {
            p->timer = std::make_unique<QTimer>();
            p->timer->setSingleShot(true);
            // Both references are weak because the call owns the timer and the timer's connection
            // owns this lambda; a strong reference to the call would form a cycle that never frees
            // it.
            std::weak_ptr<Impl> weak = weak_from_this();
            std::weak_ptr<Pending> wp = p;
            QObject::connect(p->timer.get(), &QTimer::timeout, context.get(), [weak, wp] {
                auto self = weak.lock();
                auto pending = wp.lock();
                if (self && pending) self->timedOut(pending);
            });
            // The clock starts at send(), so time spent queued behind an earlier request counts
            // towards the time-out.
            p->timer->start(timeoutMs);
        }
        queue.push_back(p);
        scheduleFlush();
    }

    void scheduleFlush()
    {
        // Nothing is lost by returning: a flush already scheduled takes the whole queue, and a
        // request that is out calls this again when it ends.
        if (flushScheduled || reply) return;
        flushScheduled = true;
        auto self = shared_from_this();
        // Runs after the current turn of the event loop: every message sent
        // until then travels in the same request. The lambda holds the channel
        // until it ran.
        QTimer::singleShot(0, context.get(), [self] {
            // Cleared before flush(), because a fault handler called from there may send again and
            // must be able to schedule another turn.
            self->flushScheduled = false;
            self->flush();
        });
    }

    // Marks the call answered and stops its timer; false when it was answered already.
    static bool settle(const PendingPtr& p)
    {
        // The gate for every outcome. If a call times out while others in its batch still wait,
        // its late answer stops here and the caller hears nothing more.
        if (p->done) return false;
        p->done = true;
        --callsUnderWay();
        if (p->timer) p->timer->stop();
        return true;
    }

    static void deliverFault(const PendingPtr& p, const std::shared_ptr<ErrorMessage>& e)
    {
        if (!settle(p)) return;
        // Overwrites the id in the error object itself, so calls must not share one object.
        if (p->message) e->correlationId = p->message->messageId;
        callResponder("fault", p->responder.fault, e);
    }

    static void deliverResult(const PendingPtr& p, const std::shared_ptr<AbstractMessage>& ack)
    {
        if (!settle(p)) return;
        callResponder("result", p->responder.result, ack);
    }

    void flush()
    {
        if (reply) return;
        std::vector<PendingPtr> batch;
        while (!queue.empty()) {
            auto p = queue.front();
            queue.pop_front();
            // A call that timed out while still queued is dropped here and never posted.
            if (!p->done) batch.push_back(p);
        }
        if (batch.empty()) return;

        ensureAliases();
        AmfPacket packet;
        packet.version = 3;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            AmfMessage m;
            m.targetUri = QStringLiteral("null");
            // Numbers start at 1 within each packet, so the third call of a batch is "/3" whatever
            // was sent earlier. finished() rebuilds the same number from the index.
            m.responseUri = QStringLiteral("/%1").arg(i + 1);
            m.body = Value::array({Value(batch[i]->message)});
            packet.messages.append(m);
        }
        QByteArray bytes;
        try {
            bytes = encodePacket(packet);
        } catch (const std::exception& ex) {
            auto e = ErrorMessage::make(QStringLiteral("Client.Error.MessageSend"), QStringLiteral("Send failed"),
                                        QStringLiteral("The call could not be encoded: %1")
                                            .arg(QString::fromUtf8(ex.what())));
            // Each call gets its own clone, since deliverFault() writes that call's correlation id
            // into it.
            for (auto& p : batch) deliverFault(p, std::static_pointer_cast<ErrorMessage>(e->clone()));
            return;
        }

        QNetworkRequest req{QUrl(uri)};
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-amf"));
        // Redirects are not followed: a 302 arrives in finished() as a status other than 200 and
        // faults the batch.
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // The batch is stored before posting so that the callbacks connected below find it.
        inflight = std::move(batch);
        ++requests;
        QNetworkReply* r = NetworkAccess::manager().post(req, bytes);
        reply = r;
        // The strong reference in the finished handler keeps this state alive until the reply
        // ends, even if the Channel is destroyed. finished() and dropReply() release it by
        // disconnecting.
        auto self = shared_from_this();
        QObject::connect(r, &QNetworkReply::finished, context.get(), [self, r] { self->finished(r); });
        // A reply deleted before it finished (the network manager was reset)
        // takes its calls with it: they are dropped without an answer.
        std::weak_ptr<Impl> weakSelf = self;
        QObject::connect(r, &QObject::destroyed, context.get(), [weakSelf] {
            auto me = weakSelf.lock();
            // A non-null reply here means that a newer request is out, and its calls must not be
            // dropped on behalf of the old one.
            if (!me || me->reply) return;
            for (auto& p : me->inflight) settle(p);
            me->inflight.clear();
            if (me->connectTimer) me->connectTimer->stop();
        });
        // The arrival of the response headers ends the connect limit, so a slow download of the
        // body is not cut off by it.
        QObject::connect(r, &QNetworkReply::metaDataChanged, context.get(), [self, r] {
            if (self->reply == r && self->connectTimer) self->connectTimer->stop();
        });
        // Applies until the server has answered once; later requests are bounded just by the
        // time-outs of their calls. The setting is in seconds and the timer in milliseconds, so 5
        // becomes 5000.
        if (!connected && connectTimeoutSec > 0) {
            connectTimer = std::make_unique<QTimer>();
            connectTimer->setSingleShot(true);
            std::weak_ptr<Impl> weak = self;
            QObject::connect(connectTimer.get(), &QTimer::timeout, context.get(), [weak, r] {
                auto self = weak.lock();
                // The pointer is compared before it is used, so a timer left from an earlier
                // request does nothing.
                if (!self || self->reply != r) return;
                self->failInflight(r, QStringLiteral("Client.Error.MessageSend"), QStringLiteral("Send failed"),
                                   QStringLiteral("Channel.Connect.Failed error Connect attempt timed out."));
            });
            connectTimer->start(connectTimeoutSec * 1000);
        }
    }

    // Forgets the request in flight and aborts its reply, whose answer is no
    // longer read.
    void dropReply(QNetworkReply* r)
    {
        inflight.clear();
        // Cleared and disconnected before abort(), because abort() emits finished() and would
        // otherwise re-enter the handler for a request being discarded.
        reply = nullptr;
        if (connectTimer) connectTimer->stop();
        r->disconnect(context.get());
        r->abort();
        r->deleteLater();
    }

    // Ends the request in flight with one fault for each of its calls.
    void failInflight(QNetworkReply* r, const QString& code, const QString& string, const QString& detail)
    {
        // The calls are moved out first, since dropReply() clears the in-flight list and there
        // would be nobody left to fault.
        auto batch = std::move(inflight);
        dropReply(r);
        for (auto& p : batch) deliverFault(p, ErrorMessage::make(code, string, detail));
        scheduleFlush();
    }

    // Forgets every call without answering it.
    void abandon()
    {
        // Settling lowers the global count and stops the timers without calling a responder. The
        // reply must be dropped while the old context still exists, because dropReply()
        // disconnects through it.
        for (auto& p : queue) settle(p);
        queue.clear();
        for (auto& p : inflight) settle(p);
        if (reply) dropReply(reply);
        inflight.clear();
        // the pending flush goes with the old context
        flushScheduled = false;
        context = std::make_unique<QObject>();
    }

    void timedOut(const PendingPtr& p)
    {
        if (p->done) return;
        deliverFault(p, ErrorMessage::make(QStringLiteral("Client.Error.RequestTimeout"),
                                           QStringLiteral("Request timed out"),
                                           QStringLiteral("The request timeout for the sent message was reached "
                                                          "without receiving a response from the server.")));
        // When nothing of the request in flight is still waited for, drop it
        // so the next calls are not held up behind it.
        if (reply && !inflight.empty()) {
            // With three calls in flight and two timed out, the request goes on for the third.
            // Once that one expires too, the reply is aborted and the queue can move. A call that
            // expired while still queued leaves the request alone, as long as one call in flight
            // is waiting.
            bool all = true;
            for (auto& q : inflight) all = all && q->done;
            if (all) {
                dropReply(reply);
                scheduleFlush();
            }
        }
    }

    void finished(QNetworkReply* r)
    {
        // Drops the handlers (and the references they hold on this channel) now.
        r->disconnect(context.get());
        // A reply that is no longer the current one has had its calls dealt with, so it is just
        // released.
        if (reply != r) {
            r->deleteLater();
            return;
        }
        if (connectTimer) connectTimer->stop();
        const auto err = r->error();
        const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Tells a missing status apart from a real one; toInt() alone would give 0 for a missing
        // attribute.
        const bool hadStatus = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        QByteArray data;
        // An answer over the limit is not read into memory; empty data takes its place.
        if (r->bytesAvailable() > kMaxAnswerBytes) data.clear();
        else data = r->readAll();
        // The in-flight state is cleared before handlers run, so a handler that sends a message
        // finds the channel idle and its call joins the next batch.
        auto batch = std::move(inflight);
        inflight.clear();
        reply = nullptr;
        r->deleteLater();

        if (!hadStatus) {
            // No HTTP answer at all: refused, unreachable, TLS failure.
            const QString detail = QStringLiteral("Channel.Connect.Failed error NetConnection.Call.Failed: HTTP: Failed (%1)")
                                       .arg(int(err));
            for (auto& p : batch)
                deliverFault(p, ErrorMessage::make(QStringLiteral("Client.Error.MessageSend"),
                                                   QStringLiteral("Send failed"), detail));
            scheduleFlush();
            return;
        }
        // Any HTTP status counts as contact, a 500 included, so the connect limit no longer
        // applies after this.
        connected = true;
        if (status != 200) {
            const QString detail = QStringLiteral("NetConnection.Call.Failed: HTTP: Status %1").arg(status);
            for (auto& p : batch)
                deliverFault(p, ErrorMessage::make(QStringLiteral("Channel.Call.Failed"),
                                                   QStringLiteral("error"), detail));
            scheduleFlush();
            return;
        }

        AmfPacket answer;
        bool ok = true;
        QString why;
        try {
            ensureAliases();
            answer = decodePacket(data);
        } catch (const std::exception& ex) {
            ok = false;
            why = QString::fromUtf8(ex.what());
        }
        if (!ok) {
            for (auto& p : batch)
                deliverFault(p, ErrorMessage::make(QStringLiteral("Channel.Call.Failed"), QStringLiteral("error"),
                                                   QStringLiteral("NetConnection.Call.BadVersion: %1").arg(why)));
            scheduleFlush();
            return;
        }

        // Answers in call order, whatever order the bodies came in.
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // The closing slash keeps call 1 from taking the answer of call 10: "/10/onResult"
            // starts with "/1" but not with "/1/".
            const QString prefix = QStringLiteral("/%1/").arg(i + 1);
            const AmfMessage* found = nullptr;
            for (const auto& m : answer.messages)
                if (m.targetUri.startsWith(prefix)) {
                    found = &m;
                    break;
                }
            auto& p = batch[i];
            if (!found) {
                deliverFault(p, ErrorMessage::make(QStringLiteral("Server.Acknowledge.Failed"),
                                                   QStringLiteral("Didn't receive an acknowledgement of message"),
                                                   QStringLiteral("The answer holds nothing for this call.")));
                continue;
            }
            const bool status = found->targetUri.endsWith(QLatin1String("/onStatus"));
            auto obj = found->body.asObject();
            // A typed error is a fault whatever its target says, and it keeps the server's own
            // fields apart from the correlation id.
            if (auto e = std::dynamic_pointer_cast<ErrorMessage>(obj)) {
                deliverFault(p, e);
                continue;
            }
            if (status) {
                // A status answer without a typed error has its fault built from the plain body's
                // fields. An absent code, seen as empty text or "undefined", gets a general one.
                auto e = ErrorMessage::make(found->body.get(QStringLiteral("code")).toString(),
                                            found->body.get(QStringLiteral("description")).toString(),
                                            found->body.get(QStringLiteral("details")).toString());
                if (e->faultCode.isEmpty() || e->faultCode == QLatin1String("undefined"))
                    e->faultCode = QStringLiteral("Server.Processing");
                deliverFault(p, e);
                continue;
            }
            std::shared_ptr<AbstractMessage> ack = std::dynamic_pointer_cast<AcknowledgeMessage>(obj);
            // A body that is not an acknowledgement, such as a bare string or array, is wrapped in
            // one, so result handlers receive the same message type either way.
            if (!ack) {
                auto plain = std::make_shared<AcknowledgeMessage>();
                plain->body = found->body;
                ack = plain;
            }
            const Value dsid = ack->header(QStringLiteral("DSId"));
            // Stored before the result is delivered, so the handler already sees the new id. An
            // empty or non-text header leaves the old id in place.
            if (dsid.isString() && !dsid.asString().isEmpty()) FlexClient::setId(dsid.asString());
            deliverResult(p, ack);
        }
        // Picks up messages that were queued while the request was out; with an empty queue the
        // flush does nothing.
        scheduleFlush();
    }
};

namespace {
// Every channel whose state is alive (a call under way keeps it alive after
// its owner has gone).
std::vector<std::weak_ptr<void>>& liveChannels()
{
    static std::vector<std::weak_ptr<void>> all;
    return all;
}
} // namespace

Channel::Channel(const QString& id, const QString& uri) : d(std::make_shared<Impl>())
{
    d->id = id;
    d->uri = uri;
    auto& all = liveChannels();
    // Expired entries are removed whenever a channel is created, which keeps the list from growing
    // with every channel ever made.
    all.erase(std::remove_if(all.begin(), all.end(), [](const std::weak_ptr<void>& w) { return w.expired(); }),
              all.end());
    all.push_back(d);
}

void Channel::dropAllCalls()
{
    // Loops over a copy, so a channel created or pruned meanwhile cannot invalidate the iteration.
    // The lock holds each state while abandon() releases the references that may be its last. The
    // cast back is valid because the constructor stores nothing but Impl pointers here.
    const auto all = liveChannels();
    for (const auto& w : all)
        if (auto p = w.lock()) std::static_pointer_cast<Impl>(p)->abandon();
}

Channel::~Channel() = default;

const QString& Channel::id() const { return d->id; }
const QString& Channel::uri() const { return d->uri; }
int Channel::connectTimeout() const { return d->connectTimeoutSec; }
void Channel::setConnectTimeout(int seconds) { d->connectTimeoutSec = seconds; }
bool Channel::connected() const { return d->connected; }
int Channel::requestCount() const { return d->requests; }

void Channel::send(const std::shared_ptr<AbstractMessage>& message, MessageResponder responder,
                   int requestTimeoutMs)
{
    d->send(message, std::move(responder), requestTimeoutMs);
}

// Without a channel the fault handler runs before this returns, unlike a channel's own answers,
// which come in a later turn of the event loop. A caller must be ready for both.
void ChannelSet::send(const std::shared_ptr<AbstractMessage>& message, MessageResponder responder,
                      int requestTimeoutMs)
{
    if (auto c = currentChannel()) {
        c->send(message, std::move(responder), requestTimeoutMs);
        return;
    }
    auto e = ErrorMessage::make(QStringLiteral("Client.Error.MessageSend"), QStringLiteral("Send failed"),
                                QStringLiteral("No channel is available."));
    e->correlationId = message ? message->messageId : QString();
    if (responder.fault) responder.fault(e);
}

} // namespace rt
