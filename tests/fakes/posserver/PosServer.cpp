#include "posserver/PosServer.h"

#include "runtime/amf/AmfPacket.h"
#include "runtime/files/Zlib.h"
#include "runtime/value/Array.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ClassRegistry.h"
#include "runtime/value/Decimal.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>

namespace fake {

namespace {

const QString kEntity = QStringLiteral("com.zarvelle.entity.");
const QString kDto = QStringLiteral("com.zarvelle.dto.");

// Seed dates are written as UTC+8 wall time.
QDateTime seedDate(const QString& s)
{
    QDateTime d = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    d.setTimeZone(QTimeZone(8 * 3600));
    return d.toUTC();
}

rt::Value fromJson(const QJsonValue& v)
{
    static const QRegularExpression dateRe(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    switch (v.type()) {
    case QJsonValue::Bool: return rt::Value(v.toBool());
    case QJsonValue::Double: return rt::Value::number(v.toDouble());
    case QJsonValue::String: {
        const QString s = v.toString();
        if (dateRe.match(s).hasMatch()) return rt::Value(seedDate(s));
        return rt::Value(s);
    }
    case QJsonValue::Array: {
        std::vector<rt::Value> items;
        for (const auto& x : v.toArray()) items.push_back(fromJson(x));
        return rt::Value::array(std::move(items));
    }
    case QJsonValue::Object: {
        auto o = rt::Object::make();
        const QJsonObject obj = v.toObject();
        for (auto it = obj.begin(); it != obj.end(); ++it) o->set(it.key(), fromJson(it.value()));
        return rt::Value(o);
    }
    default: return rt::Value::null();
    }
}

QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

// A generic copy of a record the client sent, keeping its alias and fields.
std::shared_ptr<rt::Object> copyRecord(const rt::Value& v, const QString& alias)
{
    auto out = rt::Object::make(alias);
    out->setDynamic(false);
    if (auto in = v.asObject()) {
        for (const QString& name : in->sealedMembers()) {
            const rt::Value f = in->get(name);
            if (!f.isNullOrUndefined()) out->setSealed(name, f);
        }
        for (const auto& [name, value] : in->dynamicMembers()) out->setSealed(name, value);
    }
    return out;
}

rt::Value list(const std::vector<std::shared_ptr<rt::Object>>& items)
{
    std::vector<rt::Value> out;
    for (const auto& o : items) out.emplace_back(o);
    return rt::Value::array(std::move(out));
}

rt::Value anon(std::initializer_list<std::pair<const char*, rt::Value>> fields)
{
    auto o = rt::Object::make();
    for (const auto& [k, v] : fields) o->set(QString::fromUtf8(k), v);
    return rt::Value(o);
}

rt::Decimal dec(const rt::Value& v) { return rt::Decimal::parse(text(v)); }

} // namespace

PosServer::PosServer(const QString& context) : context_(context)
{
    http_.setHandler([this](const HttpRequest& r) { return route(r); });
    installHandlers();
}

PosServer::~PosServer() = default;

QString PosServer::defaultSeedPath() { return QStringLiteral(POSSERVER_SEED_DIR "/seed.json"); }

bool PosServer::start(quint16 port, const QString& seedPath)
{
    QFile f(seedPath.isEmpty() ? defaultSeedPath() : seedPath);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject()) return false;
    seed_ = doc.object();
    bills_.clear();
    for (const auto& b : seed_.value(QStringLiteral("bills")).toArray()) {
        const QJsonObject o = b.toObject();
        Bill bill;
        bill.master = record(kEntity + QStringLiteral("PosMaster"), o.value(QStringLiteral("master")).toObject()).asObject();
        for (const auto& d : o.value(QStringLiteral("details")).toArray())
            bill.details.push_back(record(kEntity + QStringLiteral("PosDetail"), d.toObject()).asObject());
        for (const auto& d : o.value(QStringLiteral("orders")).toArray())
            bill.orders.push_back(record(kEntity + QStringLiteral("PosOrder"), d.toObject()).asObject());
        bills_[text(bill.master->get(QStringLiteral("accnt")))] = bill;
    }
    dishcards_.clear();
    for (const auto& d : seed_.value(QStringLiteral("dishcards")).toArray())
        dishcards_.push_back(record(kEntity + QStringLiteral("PosDishcard"), d.toObject()).asObject());
    rt::registerMessagingAliases();
    return http_.listen(port);
}

void PosServer::stop() { http_.close(); }

QString PosServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }
QString PosServer::endpoint() const { return baseUrl() + context_ + QStringLiteral("/messagebroker/amf"); }

void PosServer::scriptAnswer(const QString& operation, const rt::Value& answer, const QString& destination)
{
    Scripted s;
    s.destination = destination;
    s.operation = operation;
    s.kind = Scripted::Answer;
    s.answer = answer;
    scripts_.push_back(s);
}

void PosServer::scriptFault(const QString& operation, const QString& faultCode, const QString& faultString,
                            const QString& faultDetail, const rt::Value& extendedData, const QString& destination)
{
    Scripted s;
    s.destination = destination;
    s.operation = operation;
    s.kind = Scripted::Fault;
    s.code = faultCode;
    s.string = faultString;
    s.detail = faultDetail;
    s.extended = extendedData;
    scripts_.push_back(s);
}

void PosServer::scriptDelay(const QString& operation, int ms, const QString& destination)
{
    Scripted s;
    s.destination = destination;
    s.operation = operation;
    s.kind = Scripted::Delay;
    s.delayMs = ms;
    scripts_.push_back(s);
}

void PosServer::setHandler(const QString& destination, const QString& operation, Handler h)
{
    handlers_[destination + QLatin1Char('#') + operation] = std::move(h);
}

void PosServer::scriptHttp(int status, const QByteArray& body, int delayMs)
{
    rawHttp_.push_back({status, body, delayMs});
}

void PosServer::scriptLoginReply(const QString& reply) { loginReplies_.push_back(reply); }

QList<PosServer::Call> PosServer::callsTo(const QString& operation) const
{
    QList<Call> out;
    for (const auto& c : calls_)
        if (c.operation == operation) out.append(c);
    return out;
}

void PosServer::clearRecords()
{
    calls_.clear();
    loginPosts_.clear();
    amfRequests_ = 0;
}

std::shared_ptr<rt::Object> PosServer::billMaster(const QString& accnt) const
{
    auto it = bills_.find(accnt);
    return it == bills_.end() ? nullptr : it->second.master;
}

int PosServer::billLineCount(const QString& accnt) const
{
    auto it = bills_.find(accnt);
    return it == bills_.end() ? 0 : int(it->second.details.size() + it->second.orders.size());
}

bool PosServer::takeScript(const QString& dest, const QString& op, Scripted::Kind kind, Scripted* out)
{
    for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
        if (it->kind != kind || it->operation != op) continue;
        if (!it->destination.isEmpty() && it->destination != dest) continue;
        *out = *it;
        scripts_.erase(it);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- HTTP

HttpResponse PosServer::route(const HttpRequest& req)
{
    const QString prefix = QLatin1Char('/') + context_;
    HttpResponse res;
    if (req.path == prefix + QStringLiteral("/messagebroker/amf")) {
        ++amfRequests_;
        if (!rawHttp_.empty()) {
            const RawHttp raw = rawHttp_.front();
            rawHttp_.pop_front();
            res.status = raw.status;
            res.contentType = "application/x-amf";
            res.body = raw.body;
            res.delayMs = raw.delayMs;
            return res;
        }
        // The delay of a request is the longest delay scripted for its calls.
        const int before = int(calls_.size());
        res.contentType = "application/x-amf";
        res.body = answerAmf(req.body);
        int delay = 0;
        for (int i = before; i < calls_.size(); ++i) {
            Scripted s;
            if (takeScript(calls_[i].destination, calls_[i].operation, Scripted::Delay, &s))
                delay = std::max(delay, s.delayMs);
        }
        res.delayMs = delay;
        return res;
    }
    if (req.path == prefix + QStringLiteral("/loginCenter")) return loginCentre(req);
    if (req.path == prefix + QStringLiteral("/supported/app/version")) {
        QJsonObject v;
        v.insert(QStringLiteral("version"), seed_.value(QStringLiteral("version")).toString());
        v.insert(QStringLiteral("navigateurl"), seed_.value(QStringLiteral("navigateurl")).toString());
        res.contentType = "application/json; charset=utf-8";
        res.body = QJsonDocument(v).toJson(QJsonDocument::Compact);
        return res;
    }
    if (req.path == prefix + QStringLiteral("/TestServlet")) {
        // The speed test asks for "size" KB; the reachability probe for anything.
        qsizetype kb = 0;
        for (const QString& pair : req.query.split(QLatin1Char('&')))
            if (pair.startsWith(QLatin1String("size="))) kb = pair.mid(5).toLongLong();
        kb = std::clamp<qsizetype>(kb, 0, 10 * 1024);
        res.body = kb > 0 ? QByteArray(kb * 1024, 'x') : QByteArray("OK");
        return res;
    }
    res.status = 404;
    res.body = "not found";
    return res;
}

HttpResponse PosServer::loginCentre(const HttpRequest& req)
{
    FormPost post;
    post.path = req.path;
    post.rawBody = req.body;
    for (const QByteArray& pair : req.body.split('&')) {
        if (pair.isEmpty()) continue;
        const int eq = pair.indexOf('=');
        auto decode = [](QByteArray s) { return QUrl::fromPercentEncoding(s.replace('+', ' ')); };
        post.fields.insert(decode(eq < 0 ? pair : pair.left(eq)), eq < 0 ? QString() : decode(pair.mid(eq + 1)));
    }
    loginPosts_.append(post);
    HttpResponse res;
    if (!loginReplies_.empty()) {
        res.body = loginReplies_.front().toUtf8();
        loginReplies_.pop_front();
        return res;
    }
    QString code;
    if (post.fields.contains(QStringLiteral("cardCode"))) {
        for (const auto& c : seed_.value(QStringLiteral("cards")).toArray())
            if (c.toObject().value(QStringLiteral("cardCode")).toString() == post.fields.value(QStringLiteral("cardCode")))
                code = c.toObject().value(QStringLiteral("user")).toString();
    } else if (post.fields.value(QStringLiteral("pwdMod")) == QLatin1String("1") &&
               qrConfirmed_.count(post.fields.value(QStringLiteral("userName")).toUpper())) {
        // QR-code login of a user whose scan was just confirmed (once);
        // otherwise the password is checked as usual
        const QString user = post.fields.value(QStringLiteral("userName"));
        const QJsonObject u = userByCode(user);
        qrConfirmed_.erase(user.toUpper());
        if (!u.isEmpty() && u.value(QStringLiteral("hotelCode")).toString() == post.fields.value(QStringLiteral("typeCode")))
            code = user;
    } else {
        const QJsonObject u = userByCode(post.fields.value(QStringLiteral("userName")));
        if (!u.isEmpty() && u.value(QStringLiteral("password")).toString() == post.fields.value(QStringLiteral("password")) &&
            u.value(QStringLiteral("hotelCode")).toString() == post.fields.value(QStringLiteral("typeCode")))
            code = post.fields.value(QStringLiteral("userName"));
    }
    if (code.isEmpty()) {
        res.body = QStringLiteral("faultCode=LOGIN_PASSWORD_ERROR;faultString=用户名或密码错误;faultDetail=").toUtf8();
        return res;
    }
    const QString token = QStringLiteral("TK%1%2").arg(code).arg(++seq_);
    tokens_[token] = code;
    res.body = token.toUtf8();
    return res;
}

QByteArray PosServer::answerAmf(const QByteArray& body)
{
    const int request = amfRequests_;
    rt::AmfPacket in;
    try {
        in = rt::decodePacket(body);
    } catch (const std::exception&) {
        rt::AmfPacket out;
        return rt::encodePacket(out);
    }
    rt::AmfPacket out;
    for (const auto& m : in.messages) {
        rt::Value first = m.body;
        if (auto a = m.body.asArray(); a && a->length() > 0) first = a->at(0);
        auto msg = std::dynamic_pointer_cast<rt::AbstractMessage>(first.asObject());
        rt::AmfMessage answer;
        answer.responseUri = QString();
        std::shared_ptr<rt::ErrorMessage> fault;
        rt::Value result;
        if (auto rm = std::dynamic_pointer_cast<rt::RemotingMessage>(msg)) {
            Call call;
            call.destination = rm->destination;
            call.operation = rm->operation;
            if (auto args = rm->body.asArray()) call.args = args->items();
            call.headers = rm->headers;
            call.request = request;
            call.responseUri = m.responseUri;
            calls_.append(call);
            Scripted s;
            if (takeScript(call.destination, call.operation, Scripted::Fault, &s)) {
                fault = rt::ErrorMessage::make(s.code, s.string, s.detail);
                fault->extendedData = s.extended.isUndefined() ? rt::Value::null() : s.extended;
            } else if (takeScript(call.destination, call.operation, Scripted::Answer, &s)) {
                result = s.answer;
            } else {
                result = dispatch(call, &fault);
            }
        } else if (!msg) {
            fault = rt::ErrorMessage::make(QStringLiteral("Server.Processing"), QStringLiteral("not a message"));
        }
        if (fault) {
            fault->correlationId = msg ? msg->messageId : QString();
            fault->timestamp = double(QDateTime::currentMSecsSinceEpoch());
            answer.targetUri = m.responseUri + QStringLiteral("/onStatus");
            answer.body = rt::Value(fault);
        } else {
            auto ack = std::make_shared<rt::AcknowledgeMessageExt>();
            ack->correlationId = msg ? msg->messageId : QString();
            ack->clientId = QStringLiteral("FAKE-CLIENT");
            ack->timestamp = double(QDateTime::currentMSecsSinceEpoch());
            ack->body = result;
            ack->setHeader(QStringLiteral("DSId"), QStringLiteral("FAKE-DSID-0001"));
            answer.targetUri = m.responseUri + QStringLiteral("/onResult");
            answer.body = rt::Value(ack);
        }
        out.messages.append(answer);
    }
    return rt::encodePacket(out);
}

rt::Value PosServer::dispatch(const Call& call, std::shared_ptr<rt::ErrorMessage>* fault)
{
    auto it = handlers_.find(call.destination + QLatin1Char('#') + call.operation);
    if (it == handlers_.end()) it = handlers_.find(QStringLiteral("*#") + call.operation);
    if (it == handlers_.end()) {
        // State changes without a model of their own succeed; look-ups find nothing.
        if (call.operation.startsWith(QLatin1String("update")) || call.operation.startsWith(QLatin1String("delete")))
            return rt::Value(QStringLiteral("1"));
        return rt::Value::null();
    }
    try {
        return it->second(call);
    } catch (const std::exception& e) {
        *fault = rt::ErrorMessage::make(QStringLiteral("Server.Processing"), QString::fromUtf8(e.what()));
        return {};
    }
}

// ---------------------------------------------------------------- seed

rt::Value PosServer::record(const QString& alias, const QJsonObject& o) const
{
    auto r = rt::Object::make(alias);
    r->setDynamic(false);
    for (auto it = o.begin(); it != o.end(); ++it) r->setSealed(it.key(), fromJson(it.value()));
    return rt::Value(r);
}

rt::Value PosServer::records(const QString& alias, const QString& seedKey) const
{
    std::vector<rt::Value> out;
    for (const auto& x : seed_.value(seedKey).toArray()) out.push_back(record(alias, x.toObject()));
    return rt::Value::array(std::move(out));
}

QJsonObject PosServer::userByCode(const QString& code) const
{
    for (const auto& u : seed_.value(QStringLiteral("users")).toArray()) {
        const QJsonObject o = u.toObject();
        if (o.value(QStringLiteral("record")).toObject().value(QStringLiteral("code")).toString() == code) return o;
    }
    return {};
}

rt::Value PosServer::userDtoFor(const QJsonObject& user) const
{
    auto dto = rt::Object::make(kDto + QStringLiteral("UserDto"));
    dto->setDynamic(false);
    QJsonObject u = user.value(QStringLiteral("record")).toObject();
    u.insert(QStringLiteral("cashier"), shift_);
    dto->setSealed(QStringLiteral("user"), record(kEntity + QStringLiteral("User"), u));
    dto->setSealed(QStringLiteral("workStation"),
                   record(kEntity + QStringLiteral("WorkStation"), seed_.value(QStringLiteral("workStation")).toObject()));
    dto->setSealed(QStringLiteral("hotel"), record(kEntity + QStringLiteral("Hotel"), seed_.value(QStringLiteral("hotel")).toObject()));
    dto->setSealed(QStringLiteral("hotelGroup"),
                   record(kEntity + QStringLiteral("HotelGroup"), seed_.value(QStringLiteral("hotelGroup")).toObject()));
    dto->setSealed(QStringLiteral("app"), record(kEntity + QStringLiteral("App"), seed_.value(QStringLiteral("app")).toObject()));
    dto->setSealed(QStringLiteral("loginType"), QStringLiteral("LOGIN_TYPE_HOTEL"));
    dto->setSealed(QStringLiteral("loginTimeAppServer"), rt::Value(QDateTime::currentDateTimeUtc()));
    dto->setSealed(QStringLiteral("currentDate"), rt::Value(QDateTime::currentDateTimeUtc()));
    dto->setSealed(QStringLiteral("bizDate"), rt::Value(seedDate(seed_.value(QStringLiteral("bizDate")).toString())));
    dto->setSealed(QStringLiteral("cashier"), shift_);
    return rt::Value(dto);
}

rt::Value PosServer::billDto(const QString& accnt) const
{
    auto it = bills_.find(accnt);
    if (it == bills_.end()) return rt::Value::null();
    const Bill& b = it->second;
    rt::Decimal amount = rt::Decimal::parse(QStringLiteral("0")), credit = amount;
    for (const auto& d : b.details) amount += dec(d->get(QStringLiteral("amount")));
    for (const auto& o : b.orders) amount += dec(o->get(QStringLiteral("amount")));
    for (const auto& a : b.accounts) credit += dec(a->get(QStringLiteral("credit")));
    auto dto = rt::Object::make(kDto + QStringLiteral("PosMasterDto"));
    dto->setDynamic(false);
    b.master->setSealed(QStringLiteral("amount"), amount.toFixed(2));
    b.master->setSealed(QStringLiteral("credit"), credit.toFixed(2));
    dto->setSealed(QStringLiteral("posMaster"), rt::Value(b.master));
    dto->setSealed(QStringLiteral("list1"), list(b.details));
    dto->setSealed(QStringLiteral("list2"), list(b.orders));
    dto->setSealed(QStringLiteral("list3"), list(b.accounts));
    dto->setSealed(QStringLiteral("accnts"), accnt);
    dto->setSealed(QStringLiteral("tablenos"), text(b.master->get(QStringLiteral("tableno"))));
    dto->setSealed(QStringLiteral("amount"), amount.toFixed(2));
    dto->setSealed(QStringLiteral("srvamount"), QStringLiteral("0.00"));
    dto->setSealed(QStringLiteral("taxamount"), QStringLiteral("0.00"));
    dto->setSealed(QStringLiteral("dscamount"), QStringLiteral("0.00"));
    dto->setSealed(QStringLiteral("credit"), credit.toFixed(2));
    return rt::Value(dto);
}

QString PosServer::nextAccnt()
{
    const QString day = seedDate(seed_.value(QStringLiteral("bizDate")).toString())
                            .toTimeZone(QTimeZone(8 * 3600))
                            .toString(QStringLiteral("yyMMdd"));
    return QStringLiteral("P%1%2").arg(day).arg(++seq_, 4, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------- operations

void PosServer::installHandlers()
{
    const QString sso = QStringLiteral("ssoAppFacadeService");
    const QString table = QStringLiteral("posTableFacade");
    const QString master = QStringLiteral("posMasterFacade");
    const QString plu = QStringLiteral("posPluFacade");
    const QString sys = QStringLiteral("posSystemFacade");
    const QString cache = QStringLiteral("codeCacheFacadeService");
    const QString res = QStringLiteral("posResFacade");
    const QString opt = QStringLiteral("sysOptionFacadeService");

    setHandler(sso, QStringLiteral("loginAppById"), [this](const Call& c) -> rt::Value {
        const QString token = text(c.arg(0).get(QStringLiteral("token")));
        auto it = tokens_.find(token);
        if (it == tokens_.end()) throw std::runtime_error("token invalid");
        return userDtoFor(userByCode(it->second));
    });
    const QString plumora = QStringLiteral("plumoraMainFacadeService");
    setHandler(plumora, QStringLiteral("generateQRCode"), [this](const Call& c) -> rt::Value {
        if (text(c.arg(0)).isEmpty()) return rt::Value();
        qrId_ = QStringLiteral("QR%1").arg(++seq_);
        qrPolls_ = 0;
        // a 1x1 PNG
        static const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
        auto r = rt::Object::make(kDto + QStringLiteral("QRCodeRSDto"));
        r->set("qrcodeId", rt::Value(qrId_));
        r->set("qrCodeByte", rt::Value(rt::ByteArray::make(png)));
        return rt::Value(r);
    });
    setHandler(plumora, QStringLiteral("getLoginStatus"), [this](const Call& c) -> rt::Value {
        const QString id = text(c.arg(1));
        auto r = rt::Object::make(kDto + QStringLiteral("QRCodeRSDto"));
        r->set("qrcodeId", rt::Value(id));
        if (id != qrId_ || id.isEmpty()) {
            r->set("status", rt::Value(QStringLiteral("error")));
            return rt::Value(r);
        }
        const int n = ++qrPolls_;
        QString st = qr_.pendingStatus;
        if (qr_.confirmAfter > 0 && n >= qr_.confirmAfter) st = qr_.finalStatus;
        else if (qr_.scanAfter > 0 && n >= qr_.scanAfter) st = QStringLiteral("scan");
        r->set("status", rt::Value(st));
        if (st == QLatin1String("success")) {
            const QString once = QStringLiteral("QC%1").arg(++seq_);
            qrConfirmed_[qr_.userCode.toUpper()] = once;
            r->set("userCode", rt::Value(qr_.userCode));
            r->set("code", rt::Value(once));
            r->set("hotelCode", rt::Value(text(c.arg(0))));
            r->set("hotelId", rt::Value(QStringLiteral("1")));
        }
        return rt::Value(r);
    });
    setHandler(plumora, QStringLiteral("sendLoginSuccess"), [](const Call&) { return rt::Value(); });
    setHandler(sso, QStringLiteral("resetSession"), [](const Call&) { return rt::Value(QStringLiteral("1")); });

    setHandler(table, QStringLiteral("getCashierData"), [this](const Call&) {
        std::vector<rt::Value> out;
        for (const auto& s : seed_.value(QStringLiteral("shifts")).toArray()) out.push_back(fromJson(s));
        return rt::Value::array(std::move(out));
    });
    setHandler(table, QStringLiteral("setCashier"), [this](const Call& c) {
        shift_ = text(c.arg(0));
        return rt::Value(seedDate(seed_.value(QStringLiteral("bizDate")).toString()));
    });
    auto outlets = [this](const Call&) { return records(kEntity + QStringLiteral("PosPccode"), QStringLiteral("outlets")); };
    setHandler(table, QStringLiteral("getPosPccode"), outlets);
    setHandler(table, QStringLiteral("getPosPccodeAll"), outlets);
    setHandler(table, QStringLiteral("getTableType"), [this](const Call&) {
        std::vector<rt::Value> out;
        for (const auto& s : seed_.value(QStringLiteral("tableTypes")).toArray()) out.push_back(fromJson(s));
        return rt::Value::array(std::move(out));
    });
    setHandler(table, QStringLiteral("getWorkStation"), [this](const Call&) {
        return rt::Value::array({record(kEntity + QStringLiteral("WorkStation"), seed_.value(QStringLiteral("workStation")).toObject())});
    });

    setHandler(res, QStringLiteral("getTableMap"), [this](const Call& c) {
        const QString pccode = text(c.arg(4));
        const QString status = text(c.arg(5));
        std::vector<rt::Value> rows;
        for (const auto& t : seed_.value(QStringLiteral("tables")).toArray()) {
            const QJsonObject o = t.toObject();
            if (pccode != QLatin1String("all") && o.value(QStringLiteral("pccode")).toString() != pccode) continue;
            QString accnt, amount = QStringLiteral("0.00"), sta = QStringLiteral("0");
            for (const auto& [a, b] : bills_) {
                const QString bs = text(b.master->get(QStringLiteral("sta")));
                if (text(b.master->get(QStringLiteral("tableno"))) == o.value(QStringLiteral("code")).toString() &&
                    (bs == QLatin1String("I") || bs == QLatin1String("C"))) {
                    accnt = a;
                    sta = QStringLiteral("2");
                    amount = text(billDto(a).get(QStringLiteral("amount")));
                }
            }
            if (!status.isEmpty() && status != sta) continue;
            rows.push_back(rt::Value::array({rt::Value(o.value(QStringLiteral("type")).toString()), rt::Value(QString()),
                                             rt::Value(o.value(QStringLiteral("pccode")).toString()), rt::Value(QString()),
                                             rt::Value(QString()), rt::Value(QString()),
                                             rt::Value(o.value(QStringLiteral("code")).toString()),
                                             rt::Value(o.value(QStringLiteral("descript")).toString()), rt::Value(sta),
                                             rt::Value(amount), rt::Value(accnt)}));
        }
        return rt::Value::array(std::move(rows));
    });
    // Shift figures from the bills held: "A1" bills opened and their amount,
    // "A2" settled, "A3" still open, then one row per payment code.
    setHandler(res, QStringLiteral("getShiftCloseList"), [this](const Call&) -> rt::Value {
        if (bills_.empty()) return rt::Value::array();
        int settled = 0, open = 0;
        rt::Decimal spent = rt::Decimal::parse(QStringLiteral("0"));
        std::map<QString, rt::Decimal> paid;
        for (const auto& [accnt, b] : bills_) {
            const QString sta = text(b.master->get(QStringLiteral("sta")));
            if (sta == QLatin1String("X")) continue;
            spent += dec(billDto(accnt).get(QStringLiteral("amount")));
            (sta == QLatin1String("O") ? settled : open) += 1;
            for (const auto& a : b.accounts) {
                const QString code = text(a->get(QStringLiteral("paycode")));
                auto it = paid.try_emplace(code, rt::Decimal::parse(QStringLiteral("0"))).first;
                it->second += dec(a->get(QStringLiteral("credit")));
            }
        }
        std::vector<rt::Value> rows;
        rows.push_back(rt::Value::array({rt::Value("A1"), rt::Value("开单"), rt::Value(QString::number(settled + open)),
                                         rt::Value(spent.toFixed(2))}));
        rows.push_back(rt::Value::array({rt::Value("A2"), rt::Value("已结"), rt::Value(QString::number(settled)), rt::Value("")}));
        rows.push_back(rt::Value::array({rt::Value("A3"), rt::Value("未结"), rt::Value(QString::number(open)), rt::Value("")}));
        for (const auto& [code, amount] : paid)
            rows.push_back(rt::Value::array({rt::Value(code), rt::Value(code), rt::Value(""), rt::Value(amount.toFixed(2))}));
        return rt::Value::array(std::move(rows));
    });

    // Bills
    setHandler(master, QStringLiteral("savePosMaster"), [this](const Call& c) {
        Bill b;
        b.master = copyRecord(c.arg(0), kEntity + QStringLiteral("PosMaster"));
        const QString accnt = nextAccnt();
        b.master->setSealed(QStringLiteral("accnt"), accnt);
        b.master->setSealed(QStringLiteral("id"), QString::number(++seq_));
        b.master->setSealed(QStringLiteral("sta"), QStringLiteral("I"));
        bills_[accnt] = b;
        return rt::Value(accnt + QStringLiteral(",开台成功"));
    });
    auto dto = [this](const Call& c) { return billDto(text(c.arg(0))); };
    setHandler(master, QStringLiteral("getPosMasterDtoByAccnt"), dto);
    setHandler(master, QStringLiteral("getPosMasterDto"), dto);
    setHandler(master, QStringLiteral("updateGetPosMasterDtoForCo"), dto);
    setHandler(master, QStringLiteral("getPosMaterByAccnt"), [this](const Call& c) {
        auto m = billMaster(text(c.arg(0)));
        return m ? rt::Value(m) : rt::Value::null();
    });
    setHandler(master, QStringLiteral("updateMasterRevoke"), [this](const Call& c) -> rt::Value {
        auto it = bills_.find(text(c.arg(1)));
        if (it == bills_.end()) return QStringLiteral("账单不存在");
        if (!c.arg(0).toBool()) return QString::number(it->second.details.size());
        it->second.master->setSealed(QStringLiteral("sta"), QStringLiteral("X"));
        return QStringLiteral("1");
    });
    setHandler(master, QStringLiteral("updateCheckoutRevoke"), [this](const Call& c) -> rt::Value {
        const QString key = text(c.arg(1));
        const QString flag = text(c.arg(3));
        for (auto& [accnt, b] : bills_) {
            if (accnt != key && text(b.master->get(QStringLiteral("billno"))) != key) continue;
            if (flag == QLatin1String("C")) {
                b.master->setSealed(QStringLiteral("sta"), QStringLiteral("C"));
                return QStringLiteral("1");
            }
            b.master->setSealed(QStringLiteral("sta"), flag == QLatin1String("T") ? QStringLiteral("S") : QStringLiteral("I"));
            return QStringLiteral("2");
        }
        return QStringLiteral("账单不存在");
    });
    setHandler(master, QStringLiteral("checkPosReceiptNo"), [](const Call&) { return rt::Value(QStringLiteral("1")); });

    // Ordering and checkout
    setHandler(plu, QStringLiteral("savePosOrderNew"), [this](const Call& c) -> rt::Value {
        const QString accnt = text(c.arg(0).get(QStringLiteral("accnt")));
        auto it = bills_.find(accnt);
        if (it == bills_.end()) throw std::runtime_error("bill not found");
        auto order = rt::Object::make(kEntity + QStringLiteral("PosOrder"));
        order->setDynamic(false);
        const rt::Value item = c.arg(2);
        const rt::Decimal number = rt::Decimal::parse(text(c.arg(3)).isEmpty() ? QStringLiteral("1") : text(c.arg(3)));
        order->setSealed(QStringLiteral("id"), QString::number(++seq_));
        order->setSealed(QStringLiteral("hotelGroupId"), text(c.arg(0).get(QStringLiteral("hotelGroupId"))));
        order->setSealed(QStringLiteral("hotelId"), text(c.arg(0).get(QStringLiteral("hotelId"))));
        order->setSealed(QStringLiteral("accnt"), accnt);
        order->setSealed(QStringLiteral("pluCode"), text(item.get(QStringLiteral("code"))));
        order->setSealed(QStringLiteral("descript"), text(item.get(QStringLiteral("descript"))));
        order->setSealed(QStringLiteral("unit"), text(item.get(QStringLiteral("unit"))));
        order->setSealed(QStringLiteral("price"), dec(item.get(QStringLiteral("price"))).toFixed(2));
        order->setSealed(QStringLiteral("number"), number.toString());
        order->setSealed(QStringLiteral("amount"), (dec(item.get(QStringLiteral("price"))) * number).toFixed(2));
        it->second.orders.push_back(order);
        return rt::Value::array({rt::Value(order)});
    });
    setHandler(plu, QStringLiteral("updateOrderToDetail"), [this](const Call& c) -> rt::Value {
        auto it = bills_.find(text(c.arg(0).get(QStringLiteral("accnt"))));
        if (it == bills_.end()) throw std::runtime_error("bill not found");
        for (const auto& o : it->second.orders) {
            auto d = copyRecord(rt::Value(o), kEntity + QStringLiteral("PosDetail"));
            d->setSealed(QStringLiteral("code"), o->get(QStringLiteral("pluCode")));
            it->second.details.push_back(d);
        }
        it->second.orders.clear();
        return QStringLiteral("1");
    });
    setHandler(plu, QStringLiteral("updateCheckOut"), [this](const Call& c) -> rt::Value {
        const QString accnt = text(c.arg(1).get(QStringLiteral("accnt")));
        auto it = bills_.find(accnt);
        if (it == bills_.end()) throw std::runtime_error("bill not found");
        auto account = rt::Object::make(kEntity + QStringLiteral("PosAccount"));
        account->setDynamic(false);
        account->setSealed(QStringLiteral("id"), QString::number(++seq_));
        account->setSealed(QStringLiteral("accnt"), accnt);
        account->setSealed(QStringLiteral("paycode"), text(c.arg(4)));
        account->setSealed(QStringLiteral("credit"), dec(c.arg(5)).toFixed(2));
        account->setSealed(QStringLiteral("sta"), QStringLiteral("I"));
        it->second.accounts.push_back(account);
        const rt::Value bundle = billDto(accnt);
        if (text(c.arg(0)) == QLatin1String("0") &&
            dec(bundle.get(QStringLiteral("credit"))) >= dec(bundle.get(QStringLiteral("amount")))) {
            const QString billno = QStringLiteral("B") + accnt.mid(1);
            it->second.master->setSealed(QStringLiteral("sta"), QStringLiteral("O"));
            it->second.master->setSealed(QStringLiteral("billno"), billno);
            return billno;
        }
        return QString();
    });
    setHandler(plu, QStringLiteral("getPosBillDtoByAccnt"), [this](const Call& c) -> rt::Value {
        auto m = billMaster(text(c.arg(0)));
        if (!m) return rt::Value::null();
        return anon({{"accnt", m->get(QStringLiteral("accnt"))},
                     {"tableNo", m->get(QStringLiteral("tableno"))},
                     {"pccode", m->get(QStringLiteral("pccode"))},
                     {"billNo", m->get(QStringLiteral("billno"))},
                     {"num", rt::Value(text(m->get(QStringLiteral("gsts"))).toDouble())},
                     {"lastpnum", rt::Value(0)}});
    });

    // Line changes on the bill the server holds.
    auto findLine = [this](const Call& c, Bill** bill) -> std::shared_ptr<rt::Object> {
        auto it = bills_.find(text(c.arg(0).get(QStringLiteral("accnt"))));
        if (it == bills_.end()) throw std::runtime_error("bill not found");
        *bill = &it->second;
        auto& lines = text(c.arg(2)) == QLatin1String("1") ? it->second.orders : it->second.details;
        for (const auto& l : lines)
            if (text(l->get(QStringLiteral("id"))) == text(c.arg(3))) return l;
        throw std::runtime_error("line not found");
    };
    setHandler(plu, QStringLiteral("updateDealNum"), [findLine](const Call& c) -> rt::Value {
        Bill* b = nullptr;
        auto line = findLine(c, &b);
        rt::Decimal n = dec(line->get(QStringLiteral("number")));
        n = text(c.arg(4)) == QLatin1String("SUB") ? n - rt::Decimal::parse(QStringLiteral("1"))
                                                   : n + rt::Decimal::parse(QStringLiteral("1"));
        line->setSealed(QStringLiteral("number"), n.toString());
        line->setSealed(QStringLiteral("amount"), (n * dec(line->get(QStringLiteral("price")))).toFixed(2));
        return QStringLiteral("1");
    });
    setHandler(plu, QStringLiteral("updateCanclePlu"), [findLine](const Call& c) -> rt::Value {
        Bill* b = nullptr;
        auto line = findLine(c, &b);
        auto& lines = text(c.arg(2)) == QLatin1String("1") ? b->orders : b->details;
        const rt::Decimal left = dec(line->get(QStringLiteral("number"))) - dec(c.arg(5));
        if (text(c.arg(2)) == QLatin1String("1") || left <= rt::Decimal::parse(QStringLiteral("0"))) {
            lines.erase(std::remove(lines.begin(), lines.end(), line), lines.end());
        } else {
            line->setSealed(QStringLiteral("number"), left.toString());
            line->setSealed(QStringLiteral("amount"), (left * dec(line->get(QStringLiteral("price")))).toFixed(2));
        }
        return QStringLiteral("1");
    });
    setHandler(plu, QStringLiteral("deletePosOrder"), [this](const Call& c) -> rt::Value {
        auto it = bills_.find(text(c.arg(0).get(QStringLiteral("accnt"))));
        if (it != bills_.end()) it->second.orders.clear();
        return QStringLiteral("1");
    });
    setHandler(plu, QStringLiteral("updateCancleAccount"), [this](const Call& c) -> rt::Value {
        for (auto& [accnt, b] : bills_)
            for (auto& a : b.accounts)
                if (text(a->get(QStringLiteral("id"))) == text(c.arg(0))) {
                    const auto victim = a;
                    b.accounts.erase(std::remove(b.accounts.begin(), b.accounts.end(), victim), b.accounts.end());
                    return QStringLiteral("1");
                }
        return QStringLiteral("付款不存在");
    });
    setHandler(master, QStringLiteral("updateKitchenMsg"), [](const Call&) { return rt::Value(QStringLiteral("1发送成功")); });
    setHandler(master, QStringLiteral("updateKitchenMsgBatch"), [](const Call&) { return rt::Value(QStringLiteral("1发送成功")); });
    setHandler(master, QStringLiteral("getPosAccountPayView"), [this](const Call& c) -> rt::Value {
        auto it = bills_.find(text(c.arg(1)).section(QLatin1Char(','), 0, 0));
        return it == bills_.end() ? rt::Value::array() : list(it->second.accounts);
    });
    setHandler(QStringLiteral("posRoleDiscountsFacade"), QStringLiteral("updatePosMasterByPosRole"),
               [](const Call&) { return rt::Value(QStringLiteral("授权成功")); });

    // System
    // The default-shift query of the cashier panel is answered from the seed's
    // shift windows ("shiftTimes": code, begin "HHMM", end "HHMM"); every other
    // query answers an empty list.
    setHandler(sys, QStringLiteral("getDataBySql"), [this](const Call& c) {
        const QString sql = text(c.arg(0));
        // the service registration rows (pos_ip: id, group, hotel, code, -, address)
        if (sql.contains(QStringLiteral("FROM pos_ip"))) {
            std::vector<rt::Value> rows;
            for (const auto& r : seed_.value(QStringLiteral("serverRows")).toArray()) {
                const QJsonObject x = r.toObject();
                rows.push_back(rt::Value::array({rt::Value(x.value(QStringLiteral("id")).toString()),
                                                 rt::Value(x.value(QStringLiteral("hotelGroupId")).toString()),
                                                 rt::Value(x.value(QStringLiteral("hotelId")).toString()),
                                                 rt::Value(x.value(QStringLiteral("code")).toString()), rt::Value(),
                                                 rt::Value(x.value(QStringLiteral("serverIp")).toString())}));
            }
            return rt::Value::array(std::move(rows));
        }
        // the kitchen printers (code, descript, ip_addr, print_mode, printer_type,
        // print_server, sta, modify_user, modify_datetime)
        if (sql.contains(QStringLiteral("FROM pos_printer"))) {
            static const char* const cols[] = {"code", "descript", "ipAddr", "printMode", "printerType",
                                               "printServer", "sta", "modifyUser", "modifyDatetime"};
            std::vector<rt::Value> rows;
            for (const auto& r : seed_.value(QStringLiteral("printers")).toArray()) {
                std::vector<rt::Value> row;
                for (const char* c : cols) row.push_back(fromJson(r.toObject().value(QString::fromLatin1(c))));
                rows.push_back(rt::Value::array(std::move(row)));
            }
            return rt::Value::array(std::move(rows));
        }
        static const QRegularExpression at(QStringLiteral("b\\.begin_time <= '(\\d{4})'"));
        const auto m = at.match(sql);
        if (!sql.contains(QStringLiteral("pos_pccode_shift")) || !m.hasMatch())
            return rt::Value::array();
        const QString hhmm = m.captured(1);
        for (const auto& w : seed_.value(QStringLiteral("shiftTimes")).toArray()) {
            const QJsonObject x = w.toObject();
            if (x.value(QStringLiteral("begin")).toString() <= hhmm && x.value(QStringLiteral("end")).toString() > hhmm)
                return rt::Value::array({rt::Value::array({rt::Value(x.value(QStringLiteral("code")).toString())})});
        }
        return rt::Value::array();
    });
    setHandler(sys, QStringLiteral("updateDataBySql"), [this](const Call& c) {
        // cancelling every kitchen ticket of one printer
        static const QRegularExpression cancel(
            QStringLiteral("^UPDATE pos_dishcard SET isprint = 'T',class1 = 'X' .* AND printer = '((?:[^']|'')*)'$"));
        const auto m = cancel.match(text(c.arg(0)));
        if (m.hasMatch()) {
            const QString printer = m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
            for (auto& d : dishcards_)
                if (text(d->get(QStringLiteral("printer"))) == printer) {
                    d->setSealed(QStringLiteral("isprint"), QStringLiteral("T"));
                    d->setSealed(QStringLiteral("class1"), QStringLiteral("X"));
                }
        }
        return rt::Value(QStringLiteral("1"));
    });

    // Kitchen tickets: found by the filter's scope, print flag and printer
    // (its non-empty fields among those); cancelled by id.
    const QString printer = QStringLiteral("posPrinterFacade");
    setHandler(printer, QStringLiteral("getPosDishcardList"), [this](const Call& c) {
        static const char* const keys[] = {"hotelGroupId", "hotelId", "isprint", "printer", "accnt"};
        std::vector<rt::Value> out;
        for (const auto& d : dishcards_) {
            bool match = true;
            for (const char* k : keys) {
                const QString want = text(c.arg(0).get(QString::fromLatin1(k)));
                if (!want.isEmpty() && text(d->get(QString::fromLatin1(k))) != want) match = false;
            }
            if (match) out.emplace_back(copyRecord(rt::Value(d), kEntity + QStringLiteral("PosDishcard")));
        }
        return rt::Value::array(std::move(out));
    });
    setHandler(printer, QStringLiteral("updatePosDishCardList"), [this](const Call& c) {
        if (auto list = c.arg(0).asArray())
            for (const rt::Value& v : list->items())
                for (auto& d : dishcards_)
                    if (text(d->get(QStringLiteral("id"))) == text(v.get(QStringLiteral("id")))) {
                        d->setSealed(QStringLiteral("isprint"), QStringLiteral("T"));
                        d->setSealed(QStringLiteral("class1"), QStringLiteral("X"));
                    }
        return rt::Value(QStringLiteral("1"));
    });
    setHandler(sys, QStringLiteral("getPosSelectedObjectByAccnt"), [](const Call&) { return rt::Value::array(); });
    setHandler(sys, QStringLiteral("getPassWordCheck"), [this](const Call& c) {
        const QJsonObject u = userByCode(text(c.arg(1)));
        return rt::Value(!u.isEmpty() && u.value(QStringLiteral("password")).toString() == text(c.arg(2))
                             ? QStringLiteral("0")
                             : QStringLiteral("1"));
    });

    // Code cache
    struct CacheEntity { const char* name; const char* seedKey; };
    static const CacheEntity cached[] = {{"SysOption", "options"}, {"PosSortAll", "sorts"}, {"PosPluAll", "plus"},
                                         {"CodeTransaction", "payments"}, {"PosIp", "serverRows"},
                                         // the rest of the client's cached tables: empty unless seeded
                                         {"CodeBase", "codeBases"}, {"PosCondst", "condsts"},
                                         {"PosConddtl", "conddtls"}, {"PosPccodeNote", "pccodeNotes"},
                                         {"UserPosAuth", "userPosAuths"},
                                         {"UserPosAuthUserAuth", "userPosAuthUserAuths"},
                                         {"MrtReport", "mrtReports"}};
    setHandler(cache, QStringLiteral("findAllCodeCaches"), [this](const Call&) {
        std::vector<rt::Value> out;
        int id = 0;
        for (const auto& e : cached) {
            if (id >= 5 && !allCachedTables_)
                break;
            auto cc = rt::Object::make(kEntity + QStringLiteral("CodeCache"));
            cc->setDynamic(false);
            cc->setSealed(QStringLiteral("id"), QString::number(++id));
            cc->setSealed(QStringLiteral("hotelGroupId"), seed_.value(QStringLiteral("hotel")).toObject().value(QStringLiteral("hotelGroupId")).toString());
            cc->setSealed(QStringLiteral("hotelId"), seed_.value(QStringLiteral("hotel")).toObject().value(QStringLiteral("id")).toString());
            cc->setSealed(QStringLiteral("entityName"), kEntity + QString::fromLatin1(e.name));
            cc->setSealed(QStringLiteral("modifyDatetime"), rt::Value(seedDate(seed_.value(QStringLiteral("bizDate")).toString())));
            out.emplace_back(cc);
        }
        return rt::Value::array(std::move(out));
    });
    setHandler(cache, QStringLiteral("findCompressedCache"), [this](const Call& c) -> rt::Value {
        const QString entity = text(c.arg(1));
        for (const auto& e : cached)
            if (entity == kEntity + QString::fromLatin1(e.name))
                return rt::Value::bytes(rt::zlib::deflate(
                    rt::amf3Encode(records(entity, QString::fromLatin1(e.seedKey)))));
        return rt::Value::null();
    });

    // Options
    auto option = [this](const QString& catalog, const QString& item) -> rt::Value {
        for (const auto& o : seed_.value(QStringLiteral("options")).toArray()) {
            const QJsonObject x = o.toObject();
            if (x.value(QStringLiteral("catalog")).toString() == catalog && x.value(QStringLiteral("item")).toString() == item)
                return record(kEntity + QStringLiteral("SysOption"), x);
        }
        return rt::Value::null();
    };
    setHandler(opt, QStringLiteral("findSysOptionByCatalogItem"),
               [option](const Call& c) { return option(text(c.arg(0)), text(c.arg(1))); });
    setHandler(opt, QStringLiteral("findSysOptionByCatalogItem1"),
               [option](const Call& c) { return option(text(c.arg(0)), text(c.arg(1))); });
    setHandler(QStringLiteral("posRoleDiscountsFacade"), QStringLiteral("getPosRoleDiscountsFromRpos"), [](const Call&) {
        auto r = rt::Object::make(kEntity + QStringLiteral("PosRoleDiscounts"));
        r->setDynamic(false);
        return rt::Value(r);
    });
}

} // namespace fake
