#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"

#include "component/CusAlertCore.h"
#include "event/IntServerEvent.h"
#include "posInterface/IntFrameReader.h"
#include "posInterface/IntSocketUtil.h"
#include "runtime/core/Trace.h"
#include "runtime/net/TcpSocket.h"
#include "runtime/time/Timer.h"

#include <deque>
#include <memory>

namespace {

using Util = IntSocketUtilForAutoVipReadUtil;

constexpr int kMaxLengthDigits = 7;

struct Conn {
    QString key;
    rt::TcpSocket socket;
    bool retired = false;
};

struct State {
    std::shared_ptr<Conn> conn;   // the one connection of "208"
    std::vector<std::shared_ptr<Conn>> retired;
    bool registered = false;
    Util::Handler handler;
    std::deque<QString> cmdList;
    bool isSending = false;
    rt::TimeoutId pace = 0;
    std::shared_ptr<rt::EventDispatcher> dispatcher = std::make_shared<rt::EventDispatcher>();
};

State& state()
{
    static auto& s = *new State;
    return s;
}

void workOff();

void paceNext()
{
    rt::clearTimeout(state().pace);
    state().pace = rt::setTimeout([] {
        state().pace = 0;
        workOff();
    }, IntSocketUtil::kPaceMs);
}

void retire(const std::shared_ptr<Conn>& c)
{
    if (!c || c->retired)
        return;
    c->retired = true;
    c->socket.close();
    if (state().conn == c)
        state().conn.reset();
    state().retired.push_back(c);
    rt::setTimeout([] { state().retired.clear(); }, 0);
}

void write(Conn& c, const QString& msg)
{
    rt::trace(QStringLiteral("IntSocketUtilForAutoVipReadUtil: request"), Util::MEMCARD, QStringLiteral("to"), c.key);
    c.socket.write(IntFrameReader::frame(Util::MEMCARD + Util::SPLIT_CHAR + msg));
    c.socket.flush();
}

void onArrival(const std::shared_ptr<Conn>& c, const QByteArray& bytes)
{
    for (const QString& body : Util::cut(QString::fromUtf8(bytes))) {
        if (c->retired)
            return;
        const QStringList fields = body.split(Util::SPLIT_CHAR);
        if (fields.value(0) != Util::MEMCARD || fields.value(1) == QLatin1String("FAILED"))
            continue;
        if (!state().registered || !state().handler)
            continue;
        const Util::Handler h = state().handler;
        h(fields.size() > 3 ? fields.at(3) : QString());
    }
}

void open(const QString& msg)
{
    const QString key = Util::addressKey(Util::MEMCARD);
    QString host;
    int port = 0;
    if (!IntSocketUtil::hostAndPort(key, &host, &port)) {
        widgets::CusAlertCore::show(QStringLiteral("no such address: ") + key);
        paceNext();
        return;
    }
    retire(state().conn);
    auto c = std::make_shared<Conn>();
    c->key = key;
    state().conn = c;
    std::weak_ptr<Conn> weak = c;
    c->socket.on_connect = [weak, msg] {
        if (const auto c = weak.lock(); c && !c->retired)
            write(*c, msg);
        paceNext();
    };
    c->socket.on_data = [weak](const QByteArray& bytes) {
        if (const auto c = weak.lock(); c && !c->retired)
            onArrival(c, bytes);
    };
    c->socket.on_error = [weak](rt::TcpSocket::Error error, const QString&) {
        const auto c = weak.lock();
        if (!c || c->retired)
            return;
        const QString text = error == rt::TcpSocket::Error::Security
                                 ? QStringLiteral("访问") + c->key + QStringLiteral("服务时发生安全错误")
                                 : QStringLiteral("请检查") + c->key + QStringLiteral("服务是否开启");
        model::IntServerEvent e(model::IntServerEvent::typeFor(Util::MEMCARD), text);
        state().dispatcher->dispatchEvent(e);
        if (!c->socket.connected())
            paceNext();
    };
    c->socket.connect(host, port, IntSocketUtil::kConnectTimeoutMs);
}

void workOff()
{
    State& s = state();
    if (s.cmdList.empty()) {
        s.isSending = false;
        return;
    }
    const QString msg = s.cmdList.front();
    s.cmdList.pop_front();
    if (s.conn && s.conn->socket.connected()) {
        write(*s.conn, msg);
        paceNext();
        return;
    }
    open(msg);
}

} // namespace

QStringList IntSocketUtilForAutoVipReadUtil::cut(const QString& arrival)
{
    QStringList bodies;
    qsizetype at = 0;
    while (at < arrival.size()) {
        const QChar p = arrival.at(at);
        if (p != QLatin1Char('C') && p != QLatin1Char('T'))
            break;
        qsizetype i = at + 1;
        qint64 length = 0;
        while (i < arrival.size() && arrival.at(i).isDigit() && i - at <= kMaxLengthDigits)
            length = length * 10 + arrival.at(i++).digitValue();
        if (i == at + 1 || i >= arrival.size() || arrival.at(i) != QLatin1Char(':'))
            break;
        if (arrival.size() - (i + 1) < length)
            break;   // the rest of the frame is not in this arrival: not delivered
        bodies << arrival.mid(i + 1, length);
        at = i + 1 + length;
    }
    return bodies;
}

void IntSocketUtilForAutoVipReadUtil::memCard(const QString& handerType, const QString& port, const QString& rate,
                                              const QString& sector, const QString& pwd, const QString& data,
                                              const QString& ksdata)
{
    const QStringList fields = IntSocketUtil::memCardFields(handerType, port, rate, sector, pwd, data, ksdata);
    if (IntSocketUtil::refuseBar(fields))
        return;
    sendCmd(MEMCARD, fields.join(SPLIT_CHAR));
}

void IntSocketUtilForAutoVipReadUtil::sendCmd(const QString& handler, const QString& msg)
{
    if (handler != MEMCARD)
        return;   // this client knows only the member-card code
    State& s = state();
    s.cmdList.push_back(msg);
    if (s.isSending)
        return;
    s.isSending = true;
    workOff();
}

void IntSocketUtilForAutoVipReadUtil::registerHandler(const QString& handler, const void* objThis, Handler func)
{
    (void)objThis;
    if (handler != MEMCARD)
        return;
    State& s = state();
    if (s.registered) {
        if (connected(handler))
            return;
        remove(handler);
    }
    s.registered = true;
    s.handler = std::move(func);
}

void IntSocketUtilForAutoVipReadUtil::remove(const QString& handler)
{
    if (handler != MEMCARD)
        return;
    State& s = state();
    if (s.conn) {
        const bool connected = s.conn->socket.connected();
        if (connected) {
            s.conn->socket.write(IntFrameReader::frame(QStringLiteral("close")));
            s.conn->socket.flush();
        }
        retire(s.conn);
        // a connection given up while it was still connecting never paces
        // the queue on: the queue goes on from here
        if (!connected && s.isSending)
            paceNext();
    }
    s.registered = false;
    s.handler = {};
}

bool IntSocketUtilForAutoVipReadUtil::registered(const QString& handler)
{
    return handler == MEMCARD && state().registered;
}

bool IntSocketUtilForAutoVipReadUtil::connected(const QString& handler)
{
    return handler == MEMCARD && state().conn && state().conn->socket.connected();
}

QString IntSocketUtilForAutoVipReadUtil::getUrlFromLocalDB(const QString& key)
{
    return IntSocketUtil::getUrlFromLocalDB(key);
}

QString IntSocketUtilForAutoVipReadUtil::addressKey(const QString& handler)
{
    QString host = getUrlFromLocalDB(SYS_MEMBERCARD_SERVER);
    if (host == QLatin1String("config"))
        host = QStringLiteral("127.0.0.1");
    return host + QLatin1Char(':') + handler;
}

rt::EventDispatcher& IntSocketUtilForAutoVipReadUtil::dispatcher() { return *state().dispatcher; }

void IntSocketUtilForAutoVipReadUtil::reset()
{
    State& s = state();
    rt::clearTimeout(s.pace);
    s.pace = 0;
    if (s.conn)
        retire(s.conn);
    s.retired.clear();
    s.registered = false;
    s.handler = {};
    s.cmdList.clear();
    s.isSending = false;
    s.dispatcher->removeAllEventListeners();
}
