/*
 * Books remoting traffic per operation while debugging is on and traces the events. A call enters
 * through invokeHandler, which adds its encoded size to a row and stores the send time under its
 * token. resultHandler and faultHandler both go through answered, which adds the response size to
 * a row and takes the token out again to get the round trip. getInstance builds the single
 * instance on first use, and with debugging off the handlers stop before anything is encoded.
 */
#include "service/ServiceAnalysis.h"

#include "runtime/amf/Amf3.h"
#include "runtime/core/AppDescriptor.h"
#include "runtime/core/Trace.h"
#include "runtime/remoting/RemoteObject.h"
#include "runtime/time/Clock.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {
std::unique_ptr<ServiceAnalysis>& holder()
{
    static std::unique_ptr<ServiceAnalysis> instance;
    return instance;
}
bool& constructing()
{
    // Raised only while getInstance builds the instance; the constructor has to be public for
    // std::make_unique, so it tests this flag instead.
    static bool flag = false;
    return flag;
}
QString num(double v) { return rt::Value::numberToString(v); }
} // namespace

ServiceAnalysis& ServiceAnalysis::getInstance()
{
    auto& h = holder();
    if (!h) {
        constructing() = true;
        h = std::make_unique<ServiceAnalysis>();
        constructing() = false;
    }
    return *h;
}

ServiceAnalysis::ServiceAnalysis() : beginDate(rt::Clock::wall().toUTC())
{
    if (!constructing()) throw std::logic_error("SINGLETON_EXCEPTION");
    const QString description = rt::AppDescriptor::current().description;
    // A description such as "@test" turns debugging on, "test" or an empty one leaves it off. The
    // isEmpty test must come first, as at(0) needs at least one character.
    debug_ = !description.isEmpty() && description.at(0) == QLatin1Char('@');
}

// Destroys the old instance, so references taken from getInstance earlier must not be used
// afterwards. The optional is tested for presence, not value: reset(false) forces debugging off,
// while reset() keeps the descriptor's answer.
void ServiceAnalysis::reset(std::optional<bool> debug)
{
    holder().reset();
    ServiceAnalysis& a = getInstance();
    if (debug) a.debug_ = *debug;
}

const OperationVO* ServiceAnalysis::operation(const QString& key) const
{
    auto it = operations_.constFind(key);
    return it == operations_.constEnd() ? nullptr : &it.value();
}

double ServiceAnalysis::sizeOf(const std::shared_ptr<rt::AbstractMessage>& m)
{
    if (!m) return 0;
    try {
        return double(rt::amf3Encode(rt::Value(m)).size());
    } catch (const std::exception&) {
        // A message whose encoding throws counts as 0 bytes, so the bookkeeping does not interrupt
        // the call it measures.
        return 0;
    }
}

OperationVO& ServiceAnalysis::row(const rt::Event& e, const rt::RemotingMessage& m)
{
    QString endpoint;
    if (auto* ro = dynamic_cast<rt::RemoteObject*>(e.target()))
        if (ro->channelSet() && ro->channelSet()->currentChannel())
            endpoint = ro->channelSet()->currentChannel()->uri();
    // Without a current channel the address part stays empty, and the key looks like
    // "?posMasterFacade#getPosMasterDtoByAccnt".
    const QString key = endpoint + QLatin1Char('?') + m.destination + QLatin1Char('#') + m.operation;
    auto it = operations_.find(key);
    if (it == operations_.end()) {
        OperationVO vo;
        vo.endpoint = endpoint;
        vo.destination = m.destination;
        vo.operation = m.operation;
        it = operations_.insert(key, vo);
    }
    return it.value();
}

void ServiceAnalysis::invokeHandler(const rt::InvokeEvent& e)
{
    if (!debug_) return;
    const double size = sizeOf(e.message());
    request += size;
    auto m = std::dynamic_pointer_cast<rt::RemotingMessage>(e.message());
    if (!m) return;
    OperationVO& vo = row(e, *m);
    vo.count += 1;
    vo.request += size;
    // The first send time stays if the same token is announced again.
    if (e.token() && !tokens_.contains(e.token().get())) tokens_.insert(e.token().get(), rt::Clock::now());
    rt::trace(QStringLiteral("发送  请求:%1 messageId:%2目录:%3方法:%4")
                  .arg(num(vo.request), m->messageId, m->destination, m->operation));
}

// Books an answer (result or fault) against its operation: the response size,
// the count and, when the request was seen, its round trip. Null when not
// debugging or the answer belongs to no remoting request.
template <class AnswerEvent>
OperationVO* ServiceAnalysis::answered(const AnswerEvent& e, double& elapsed)
{
    if (!debug_) return nullptr;
    const double size = sizeOf(e.message());
    response += size;
    auto m = e.token() ? e.token()->remotingMessage() : nullptr;
    if (!m) return nullptr;
    OperationVO& vo = row(e, *m);
    vo.count += 1;
    vo.response += size;
    auto it = tokens_.find(e.token().get());
    if (it != tokens_.end()) {
        elapsed = rt::Clock::now() - it.value();
        tokens_.erase(it);
        // A running value that leans towards recent answers, not a true mean: 100 ms, then 200 ms
        // gives 150, and then 50 ms gives 100.
        vo.average = vo.average == 0 ? elapsed : (vo.average + elapsed) / 2;
    }
    return &vo;
}

void ServiceAnalysis::resultHandler(const rt::ResultEvent& e)
{
    // Stays NaN when no send time is stored for the token, for example on a second answer to the
    // same call.
    double elapsed = std::nan("");
    const OperationVO* booked = answered(e, elapsed);
    if (!booked) return;
    const OperationVO& vo = *booked;
    rt::trace(QStringLiteral("接受数据  请求:%1 响应:%2 messageId:%3 本次耗时:%4 平均耗时:%5统计:%6")
                  .arg(num(vo.request), num(vo.response), e.messageId(), num(elapsed), num(vo.average),
                       num(vo.count)));
}

void ServiceAnalysis::faultHandler(const rt::FaultEvent& e)
{
    double elapsed = std::nan("");
    const OperationVO* booked = answered(e, elapsed);
    if (!booked) return;
    const OperationVO& vo = *booked;
    rt::trace(QStringLiteral("失败  请求:%1 响应:%2 messageId:%3 本次耗时:%4 平均耗时:%5统计:%6 fault:[%7] %8 , %9")
                  .arg(num(vo.request), num(vo.response), e.messageId(), num(elapsed), num(vo.average),
                       num(vo.count), e.faultCode(), e.faultString(), e.faultDetail()));
}

void ServiceAnalysis::printTraffic() const
{
    rt::trace(QStringLiteral("操作统计"));
    for (const auto& vo : operations_)
        rt::trace(QStringLiteral("%1?%2#%3 count:%4 request:%5 response:%6")
                      .arg(vo.endpoint, vo.destination, vo.operation, num(vo.count), num(vo.request),
                           num(vo.response)));
    // Tokens still stored here belong to calls for which no answer was booked.
    rt::trace(QStringLiteral("处理中Token统计"));
    for (auto it = tokens_.constBegin(); it != tokens_.constEnd(); ++it)
        rt::trace(QStringLiteral("token %1 sent at %2")
                      .arg(QString::number(quintptr(it.key()), 16), num(it.value())));
}
