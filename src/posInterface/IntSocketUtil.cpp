/*
 * Sends requests to the services at the workstation one at a time and passes their answers back.
 * The send methods build a message and hand it to sendCmd, which queues it; workOff takes one
 * request off the queue, writes it to the open socket of its address key or opens a new one. After
 * that either the timer set by paceNext or a callback of the awaited socket moves the queue on, so
 * each path out of workOff must leave one of the two behind while requests may remain. Answers go
 * to the handler registered for the code, failures and closings to listeners on the dispatcher.
 * All of it shares one ClientState without locks, so calls must stay on one thread.
 */
#include "posInterface/IntSocketUtil.h"

#include "component/CusAlertCore.h"
#include "posInterface/IntSocketUtilForAutoVipReadUtil.h"
#include "posInterface/PosMisService.h"
#include "posInterface/PrintUtil.h"
#include "posInterface/ReadCardHandle.h"
#include "event/IntServerEvent.h"
#include "runtime/core/Trace.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Timer.h"
#include "service/RemoteConn.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"

#include <QJsonDocument>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace {

// A queued request: the command code and the message with its fields already joined. The address
// is not kept here, because workOff looks it up when the request's turn comes.
struct Cmd {
    QString handler;
    QString msg;
};

struct Registration {
    const void* objThis = nullptr;
    IntSocketUtil::Handler func;
};

// Sockets are keyed by address key, handlers by code alone. While isSending is true, workOff is
// due to run again, either from the pace timer or once waitingFor connects, fails, closes or is
// retired.
struct ClientState {
    std::map<QString, std::shared_ptr<IntSocket>> intMap;
    std::map<QString, Registration> handlers;
    std::deque<Cmd> cmdList;
    bool isSending = false;
    Cmd curCmd;
    rt::TimeoutId pace = 0;
    // The socket whose connection the queue waits for.
    IntSocket* waitingFor = nullptr;
    // Sockets taken out of the table, destroyed once the notice at hand is over.
    std::vector<std::shared_ptr<IntSocket>> retired;
    bool sweepQueued = false;
    std::shared_ptr<rt::EventDispatcher> dispatcher = std::make_shared<rt::EventDispatcher>();
};

ClientState& state()
{
    // Allocated once and not deleted, so no socket or string in it is destroyed during static
    // destruction at exit, when objects it depends on could already be gone.
    static auto& s = *new ClientState;
    return s;
}

// The host setting key of each code.
QString hostKeyOf(const QString& code)
{
    static const std::map<QString, QString> keys = {
        {IntSocketUtil::SCAN, IntSocketUtil::SYS_CARD_SERVER},
        {IntSocketUtil::HJZX, IntSocketUtil::SYS_CRS_HJZX},
        {IntSocketUtil::DZFP, IntSocketUtil::SYS_DZFP},
        {IntSocketUtil::PRINT, IntSocketUtil::SYS_PRINT_SERVER},
        {IntSocketUtil::DOORCARD, IntSocketUtil::SYS_DOOR_SERVER},
        {IntSocketUtil::MEMCARD, IntSocketUtil::SYS_MEMBERCARD_SERVER},
        {IntSocketUtil::POLICE, IntSocketUtil::SYS_PS_SERVER},
        {IntSocketUtil::FUZHU, IntSocketUtil::SYS_FUZHU},
        {IntSocketUtil::POS303, IntSocketUtil::SYS_POS303},
    };
    const auto it = keys.find(code);
    // An unknown code gives an empty string, which addressKey takes to mean the loopback host.
    return it == keys.end() ? QString() : it->second;
}

// Base64 in its MIME form: "=" padding, a line feed after every 76 characters.
QString mimeBase64(const QByteArray& data)
{
    const QByteArray plain = data.toBase64();
    QByteArray out;
    out.reserve(plain.size() + plain.size() / 76 + 1);
    for (qsizetype i = 0; i < plain.size(); i += 76) {
        // The line feed goes before each later piece, so none trails the text: 57 bytes encode to
        // 76 characters and stay on one line, while 60 bytes encode to 80 and become 76
        // characters, a line feed and 4 more.
        if (i > 0)
            out.append('\n');
        out.append(plain.mid(i, 76));
    }
    return QString::fromLatin1(out);
}

void sweepLater()
{
    ClientState& s = state();
    if (s.sweepQueued)
        return;
    // One timer serves all sockets retired before it runs; the flag is dropped again when it
    // fires, so the next retirement queues a new one.
    s.sweepQueued = true;
    // after the current turn: a socket may be retired from inside its own notice
    rt::setTimeout([] {
        state().sweepQueued = false;
        state().retired.clear();
    }, 0);
}

void paceNext();

// Takes the socket out of the table and closes it.
void retire(std::shared_ptr<IntSocket> sock)
{
    // Retiring twice does nothing, so callers need not check whether a handler or listener has
    // already removed the socket.
    if (!sock || sock->retired)
        return;
    ClientState& s = state();
    // The flag is set before close(), so a callback that runs because of the closing finds the
    // socket retired and returns without a notice.
    sock->retired = true;
    sock->socket.close();
    const auto it = s.intMap.find(sock->key);
    // The entry is erased only if it still holds this very socket; the key may belong to a newer
    // one by now.
    if (it != s.intMap.end() && it->second == sock)
        s.intMap.erase(it);
    s.retired.push_back(sock);
    sweepLater();
    // a socket retired while its connection was awaited never sends the
    // request it opened for: the queue goes on without it
    if (s.waitingFor == sock.get()) {
        // Cleared before the queue moves on, so the pointer does not outlive the socket it names.
        s.waitingFor = nullptr;
        paceNext();
    }
}

void workOff();

void paceNext()
{
    ClientState& s = state();
    // Clearing first keeps at most one timer pending, so two causes for moving on cannot send two
    // requests within one pause.
    rt::clearTimeout(s.pace);
    s.pace = rt::setTimeout(
        [] {
            // The id is zeroed before workOff runs, because workOff may call paceNext and store a
            // new id that must not be overwritten.
            state().pace = 0;
            workOff();
        },
        IntSocketUtil::kPaceMs);
}

void sendError(const QString& code, const QString& msg)
{
    model::IntServerEvent e(model::IntServerEvent::typeFor(code), msg);
    state().dispatcher->dispatchEvent(e);
}

void writeRequest(IntSocket& sock, const Cmd& cmd)
{
    rt::trace(QStringLiteral("IntSocketUtil: request"), cmd.handler, QStringLiteral("to"), sock.key);
    sock.socket.write(IntFrameReader::frame(cmd.handler + IntSocketUtil::SPLIT_CHAR + cmd.msg));
    sock.socket.flush();
}

void deliver(const std::shared_ptr<IntSocket>& sock, const QStringList& bodies)
{
    // A body such as "X|1|ok" has the code "X", and a body without a bar is all code. Bodies whose
    // code is not the one this socket was opened for are skipped. The retired check is repeated
    // for each body, since the handler of an earlier one may have removed the socket.
    for (const QString& body : bodies) {
        if (sock->retired)
            return;
        const qsizetype bar = body.indexOf(QLatin1Char('|'));
        const QString code = bar < 0 ? body : body.left(bar);
        if (code != sock->handler)
            continue;
        const auto it = state().handlers.find(code);
        if (it == state().handlers.end() || !it->second.func)
            continue;
        // The handler may register, remove or send from here.
        const IntSocketUtil::Handler func = it->second.func;
        // The handler gets the whole body, code included. Calling a copy keeps the function alive
        // even if it removes or replaces its own registration.
        func(body);
    }
}

std::shared_ptr<IntSocket> openSocket(const Cmd& cmd, const QString& key)
{
    ClientState& s = state();
    QString host;
    int port = 0;
    if (!IntSocketUtil::hostAndPort(key, &host, &port)) {
        // an address that cannot be used fails the request at once, as a
        // refused connection does, so that its sender is not left waiting
        rt::trace(QStringLiteral("IntSocketUtil: unusable address"), key);
        // The request has already left the queue and is not retried. isSending is still true here,
        // so a listener that sends again only adds to the queue and does not enter workOff a
        // second time.
        sendError(cmd.handler, QStringLiteral("请检查") + key + QStringLiteral("服务的地址设置"));
        return nullptr;
    }
    auto sock = std::make_shared<IntSocket>(cmd.handler, key);
    // The socket it replaces is closed, not left open beside it.
    const auto old = s.intMap.find(key);
    if (old != s.intMap.end()) {
        const std::shared_ptr<IntSocket> replaced = old->second;
        retire(replaced);
    }
    s.intMap[key] = sock;
    std::weak_ptr<IntSocket> weak = sock;
    // The callbacks belong to the socket they refer to, so they hold it weakly; a shared pointer
    // would form a cycle and keep it alive for good. The request is captured by value because
    // curCmd is overwritten when the next one is taken.
    sock->socket.on_connect = [weak, cmd] {
        const auto sock = weak.lock();
        if (!sock || sock->retired)
            return;
        writeRequest(*sock, cmd);
        if (state().waitingFor == sock.get()) {
            state().waitingFor = nullptr;
            paceNext();
        }
    };
    sock->socket.on_data = [weak](const QByteArray& bytes) {
        const auto sock = weak.lock();
        if (!sock || sock->retired)
            return;
        const QStringList bodies = sock->reader.feed(bytes);
        // Delivery comes before the failure check, so frames completed ahead of the bad bytes in
        // the same read still reach their handler.
        deliver(sock, bodies);
        if (sock->reader.failed() && !sock->retired) {
            rt::trace(QStringLiteral("IntSocketUtil: refused a frame from"), sock->key, sock->reader.failure());
            // The reader stays failed for good, so the socket is given up. It leaves the table
            // before the notice goes out, and a listener that sends again does not meet it there.
            retire(sock);
            sendError(sock->handler, QStringLiteral("请检查") + sock->key + QStringLiteral("服务是否开启"));
        }
    };
    sock->socket.on_error = [weak](rt::TcpSocket::Error error, const QString& text) {
        const auto sock = weak.lock();
        if (!sock || sock->retired)
            return;
        rt::trace(QStringLiteral("IntSocketUtil: connection to"), sock->key, QStringLiteral("failed:"), text);
        // Remembered and cleared before the notice, so that a listener retiring this socket does
        // not restart the queue early. A failure on a connection that is not awaited leaves the
        // pacing alone.
        const bool waited = state().waitingFor == sock.get();
        if (waited)
            state().waitingFor = nullptr;
        const QString msg = error == rt::TcpSocket::Error::Security
                                ? QStringLiteral("访问") + sock->key + QStringLiteral("服务时发生安全错误")
                                : QStringLiteral("请检查") + sock->key + QStringLiteral("服务是否开启");
        sendError(sock->handler, msg);
        if (waited)
            paceNext();
    };
    sock->socket.on_close = [weak] {
        const auto sock = weak.lock();
        if (!sock || sock->retired)
            return;
        rt::trace(QStringLiteral("IntSocketUtil: connection to"), sock->key, QStringLiteral("closed by the service"));
        if (state().waitingFor == sock.get()) {
            state().waitingFor = nullptr;
            paceNext();
        }
        // The event type is CLOSE followed by the code, with an empty message. The socket itself
        // stays in the table until something retires it, such as openSocket replacing it.
        model::IntServerEvent e(IntSocketUtil::CLOSE + sock->handler, QString());
        state().dispatcher->dispatchEvent(e);
    };
    // Set before connect(), so a callback that came during the call itself would already find its
    // socket awaited and move the queue on.
    s.waitingFor = sock.get();
    sock->socket.connect(host, port, IntSocketUtil::kConnectTimeoutMs);
    return sock;
}

void workOff()
{
    ClientState& s = state();
    if (s.cmdList.empty()) {
        // Reached one pause after the last request was written, not at once, so a request arriving
        // within that pause still waits for the timer.
        s.isSending = false;
        return;
    }
    s.curCmd = s.cmdList.front();
    s.cmdList.pop_front();
    // The key is worked out anew for each request, so a changed address setting applies to
    // requests already queued.
    const QString key = IntSocketUtil::addressKey(s.curCmd.handler);
    const auto it = s.intMap.find(key);
    if (it != s.intMap.end() && it->second->connected()) {
        writeRequest(*it->second, s.curCmd);
        paceNext();
        return;
    }
    // With a socket returned, no timer is set: its callbacks or retire() restart the queue. With
    // null there is no callback to wait for, and without the timer the queue would stand still.
    if (!openSocket(s.curCmd, key))
        paceNext();   // dropped; the queue goes on
}

} // namespace

bool IntSocketUtil::refuseBar(const QStringList& fields)
{
    // Fields are joined without escaping, so a separator inside one would make two fields of it
    // and shift all that follow. The first such field stops the check, so the alert is shown once.
    for (const QString& f : fields) {
        if (f.contains(SPLIT_CHAR)) {
            widgets::CusAlertCore::show(BAR_REFUSED);
            return true;
        }
    }
    return false;
}

bool IntSocketUtil::sendFields(const QString& handler, const QStringList& fields)
{
    if (refuseBar(fields))
        return false;
    sendCmd(handler, fields.join(SPLIT_CHAR));
    // True means queued, not delivered; later failures are reported through the dispatcher.
    return true;
}

void IntSocketUtil::scanIdCard(const QString& type, const QString& count, const QString& workstation,
                               const QString& usercode, const QString& groupid, const QString& rmno,
                               const QString& masterid)
{
    sendFields(SCAN, {type, count, workstation, usercode, groupid, rmno, masterid});
}

void IntSocketUtil::scanIdCardPic(const QString& type, const QString& idno) { sendFields(SCAN, {type, idno}); }

// The empty message still leaves the separator after the code in the frame.
void IntSocketUtil::huJiaoZhongXin() { sendCmd(HJZX, QString()); }

void IntSocketUtil::getDZFP(const QString& company, const QString& accnt, const QString& money, const QString& kind)
{
    sendCmd(DZFP, QStringList{company, accnt, money, kind}.join(SPLIT_CHAR));
}

void IntSocketUtil::printReport(const QString& hotelGroupId, const QString& hotelId, const QString& workStationId,
                                const QString& userCode, const QString& reportCode, const QString& listMetaCode,
                                const QString& filterSql, const QJsonObject& paramMap)
{
    // The leading number tells the four print layouts apart, and the fields after it are known by
    // position. The check for separators covers the filter and the JSON text too, so one inside a
    // parameter value refuses the whole request.
    sendFields(PRINT, {QStringLiteral("1"), hotelGroupId, hotelId, workStationId, userCode, reportCode, listMetaCode,
                       filterSql, QString::fromUtf8(QJsonDocument(paramMap).toJson(QJsonDocument::Compact)),
                       RemoteConn::endpoint});
}

bool IntSocketUtil::printBill(const QString& hotelGroupId, const QString& hotelId, const QString& workStationId,
                              const QString& workStationCode, const QString& userCode, const QString& billDataId,
                              const QString& billCode, const QString& listMetaCode, const QString& filterSql,
                              const QJsonObject& params, const QString& laguage, const QString& printCount)
{
    return sendFields(PRINT, {QStringLiteral("2"), hotelGroupId, hotelId, workStationId, workStationCode, userCode,
                       billDataId, billCode, listMetaCode, filterSql,
                       QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact)), laguage, printCount,
                       RemoteConn::endpoint});
}

void IntSocketUtil::printFile(const QByteArray& data) { sendFields(PRINT, {QStringLiteral("3"), mimeBase64(data)}); }

void IntSocketUtil::printFile2(const QString& primaryPrinterName, const QString& backupPrinterName,
                               const QString& printCount, const QByteArray& data)
{
    sendFields(PRINT, {QStringLiteral("4"), primaryPrinterName, backupPrinterName, printCount, mimeBase64(data)});
}

void IntSocketUtil::doorCard(const QString& handerType, const QString& rmno, const QString& lockNo,
                             const QString& card_type, const QDateTime& arrDate, const QDateTime& depDate,
                             const QString& guestName)
{
    QStringList fields;
    // Type "10" sends seven fields, "20" and "30" just the type. Any other type leaves the list
    // empty, and a request with an empty message is queued. An invalid date formats to an empty
    // string that still keeps its position.
    if (handerType == QLatin1String("10")) {
        const QString format = QStringLiteral("yyyyMMddHHmmss");
        fields = {handerType, rmno, lockNo, card_type == QLatin1String("true") ? QStringLiteral("1") : QStringLiteral("2"),
                  arrDate.toString(format), depDate.toString(format), guestName};
    } else if (handerType == QLatin1String("20") || handerType == QLatin1String("30")) {
        fields = {handerType};
    }
    sendFields(DOORCARD, fields);
}

QStringList IntSocketUtil::memCardFields(const QString& handerType, const QString& port, const QString& rate,
                                         const QString& sector, const QString& pwd, const QString& data,
                                         const QString& ksdata)
{
    // Type "5" sends three fields and leaves out the port settings. For the others ksdata is
    // ignored and data is added only when not empty, giving five or six fields.
    if (handerType == QLatin1String("5"))
        return {handerType, data, ksdata};
    QStringList fields = {handerType, port, rate, sector, pwd};
    if (!data.isEmpty())
        fields << data;
    return fields;
}

void IntSocketUtil::memCard(const QString& handerType, const QString& port, const QString& rate,
                            const QString& sector, const QString& pwd, const QString& data, const QString& ksdata)
{
    sendFields(MEMCARD, memCardFields(handerType, port, rate, sector, pwd, data, ksdata));
}

bool IntSocketUtil::hostAndPort(const QString& key, QString* host, int* port)
{
    const QStringList pieces = key.split(QLatin1Char(':'));
    *host = pieces.value(0);
    *port = kDefaultPort;
    // Three pieces mean the host setting carried a port: "pc1:8100:X" gives pc1 and 8100, while
    // "pc1:X" keeps the default port. Both outputs are written even when the result is false.
    if (pieces.size() == 3) {
        bool ok = false;
        *port = pieces.at(1).toInt(&ok);
        if (!ok || *port <= 0 || *port > 65535)
            return false;
    }
    // A setting of ":8100" ends here, since its host piece is empty.
    return !host->isEmpty();
}

void IntSocketUtil::policeInfo(const QStringList& fields13)
{
    sendFields(POLICE, QStringList{QStringLiteral("A")} + fields13);
}

void IntSocketUtil::helper(const QString& handerType)
{
    QStringList fields;
    if (handerType == QLatin1String("10") || handerType == QLatin1String("20"))
        fields = {handerType};
    sendFields(FUZHU, fields);
}

void IntSocketUtil::sendCmd(const QString& handler, const QString& msg)
{
    ClientState& s = state();
    s.cmdList.push_back({handler, msg});
    // While the queue is running, the request only waits its turn. When idle, workOff runs within
    // this call, so the request may be written before sendCmd returns.
    if (s.isSending)
        return;
    s.isSending = true;
    workOff();
}

void IntSocketUtil::registerHandler(const QString& handler, const void* objThis, Handler func)
{
    ClientState& s = state();
    if (s.handlers.count(handler)) {
        // With an open connection the new function is dropped without notice. Otherwise remove()
        // first clears the old registration and retires any socket left under the key.
        if (getIntSocket(handler))
            return;   // the registration whose conversation is open stays
        remove(handler);
    }
    s.handlers[handler] = {objThis, std::move(func)};
}

void IntSocketUtil::remove(const QString& handler)
{
    ClientState& s = state();
    const auto it = s.intMap.find(addressKey(handler));
    if (it != s.intMap.end()) {
        const std::shared_ptr<IntSocket> sock = it->second;
        if (sock->connected()) {
            // This frame is the bare word without code or separator, "C5:close" on the wire.
            sock->socket.write(IntFrameReader::frame(QStringLiteral("close")));
            sock->socket.flush();
        }
        // Closing after the close frame lets it go out first.
        retire(sock);
    }
    // Only the registration and the socket go; requests for this code still in the queue are sent
    // when their turn comes.
    s.handlers.erase(handler);
}

bool IntSocketUtil::registered(const QString& handler) { return state().handlers.count(handler) != 0; }

IntSocket* IntSocketUtil::getIntSocket(const QString& handler)
{
    const auto it = state().intMap.find(addressKey(handler));
    if (it == state().intMap.end() || !it->second->connected())
        return nullptr;
    // The table keeps ownership, so the pointer must not be stored: it dangles once the socket is
    // retired and swept.
    return it->second.get();
}

QString IntSocketUtil::getUrlFromLocalDB(const QString& key)
{
    // The workstation's own setting wins over the system option, and an empty value counts as
    // missing in both, so the result is not empty.
    const QString stored = EncryptedLocalStoreUtil::getItem(key);
    if (!stored.isEmpty())
        return stored;
    if (const auto option = SysOptionUtil::getSysOption(SYS_CATALOG, key)) {
        if (!option->setValue().isEmpty())
            return option->setValue();
    }
    return QStringLiteral("127.0.0.1");
}

QString IntSocketUtil::addressKey(const QString& handler)
{
    const QString key = hostKeyOf(handler);
    QString host = key.isEmpty() ? QStringLiteral("127.0.0.1") : getUrlFromLocalDB(key);
    // "config" names the configured host of the service, which is this workstation.
    if (host == QLatin1String("config"))
        host = QStringLiteral("127.0.0.1");
    // The host may bring its own port, which makes three pieces for hostAndPort. As the code is
    // part of the key, two codes on the same host use separate connections.
    return host + QLatin1Char(':') + handler;
}

rt::EventDispatcher& IntSocketUtil::dispatcher() { return *state().dispatcher; }

// The request being connected for is no longer counted, as workOff has already taken it off.
qsizetype IntSocketUtil::queued() { return static_cast<qsizetype>(state().cmdList.size()); }

bool IntSocketUtil::sending() { return state().isSending; }

void IntSocketUtil::reset()
{
    ClientState& s = state();
    rt::clearTimeout(s.pace);
    s.pace = 0;
    // Iterates over a copy, because retire() erases from the table and would invalidate the loop's
    // iterator.
    const auto sockets = s.intMap;
    for (const auto& [key, sock] : sockets)
        retire(sock);
    s.intMap.clear();
    s.retired.clear();
    s.sweepQueued = false;
    s.handlers.clear();
    s.cmdList.clear();
    s.isSending = false;
    s.curCmd = {};
    s.waitingFor = nullptr;
    // The dispatcher object itself stays, so references handed out by dispatcher() remain valid,
    // but listeners have to be added again.
    s.dispatcher->removeAllEventListeners();
    // the callers' state that lives with the client
    ReadCardHandle::reset();
    PosMisService::reset();
    IntSocketUtilForAutoVipReadUtil::reset();
    ReadCardHandleAuto::reset();
    PrintUtil::reset();
}
