#include "posserver/PosServer.h"
#include "posserver/SeedDays.h"

#include "posserver/destinations/Destinations.h"
#include "posserver/destinations/Kit.h"

#include "runtime/amf/AmfPacket.h"
#include "runtime/value/Array.h"
#include "runtime/value/ClassRegistry.h"
#include "runtime/value/Collections.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <algorithm>

namespace fake {

namespace {

// The "tables" of each area's seed file beside seed.json, in name order.
std::vector<QJsonObject> areaSeeds()
{
    std::vector<QJsonObject> out;
    const QDir dir(QStringLiteral(POSSERVER_SEED_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        if (name == QLatin1String("seed.json")) continue;
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        if (!doc.isObject()) {
            qWarning("posserver: %s is not a JSON object", qPrintable(name));
            continue;
        }
        out.push_back(doc.object().value(QStringLiteral("tables")).toObject());
    }
    return out;
}

// Lists wrapped in ArrayCollection, in place (on a copy made by the caller).
rt::Value wrapLists(const rt::Value& v)
{
    if (v.isArray()) {
        std::vector<rt::Value> items;
        for (const rt::Value& x : v.asArray()->items()) items.push_back(wrapLists(x));
        return rt::Value(rt::ArrayCollection::make(std::move(items)));
    }
    auto o = v.asObject();
    if (!o || o->isExternalizable()) return v;
    for (const QString& name : o->sealedMembers()) {
        const rt::Value f = o->get(name);
        if (f.isArray() || f.isObject()) o->set(name, wrapLists(f));
    }
    for (auto& [name, value] : o->dynamicMembers())
        if (value.isArray() || value.isObject()) value = wrapLists(value);
    return v;
}

} // namespace

PosServer::PosServer(const QString& context) : context_(context)
{
    // the time of each answer, from the request handed over to its bytes ready
    http_.setHandler([this](const HttpRequest& r) {
        QElapsedTimer timer;
        timer.start();
        HttpResponse res = route(r);
        handlingNs_ += timer.nsecsElapsed();
        ++handledRequests_;
        return res;
    });
    // test runs repeated per list encoding name it in the environment
    if (qEnvironmentVariable("POS_LIST_ENCODING") == QLatin1String("collection"))
        listEncoding_ = ListEncoding::ArrayCollection;
    destinations::installAll(*this);
    destinations::installProcedures(db_);
}

PosServer::~PosServer() = default;

QString PosServer::defaultSeedPath() { return QStringLiteral(POSSERVER_SEED_DIR "/seed.json"); }
QString PosServer::defaultSchemaPath() { return QStringLiteral(POSSERVER_SEED_DIR "/schema.sql"); }

bool PosServer::start(quint16 port, const QString& seedPath)
{
    QFile f(seedPath.isEmpty() ? defaultSeedPath() : seedPath);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject()) return false;
    seed_ = doc.object();
    QJsonObject tables = seed_.value(QStringLiteral("tables")).toObject();
    // every area's own rows, from the files beside the default seed, join
    // whichever main seed is loaded (the demo loads a copy of it)
    for (const QJsonObject& extra : areaSeeds())
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            QJsonArray rows = tables.value(it.key()).toArray();
            for (const auto& r : it.value().toArray()) rows.append(r);
            tables.insert(it.key(), rows);
        }
    if (businessDay_.isValid()) {
        const QString seedDay = seed_.value(QStringLiteral("bizDate")).toString();
        tables = moveSeedDays(tables, QDate::fromString(seedDay.left(10), Qt::ISODate), businessDay_);
        seed_.insert(QStringLiteral("bizDate"), businessDay_.toString(Qt::ISODate) + seedDay.mid(10));
    }
    try {
        db_.reset(defaultSchemaPath(), tables);
        // a seed bill that stores no consumption has that of its own lines
        // (amount and service charge less discount, unsent lines at their
        // amount), as a server keeps it on the header while lines come and go
        db_.exec(QStringLiteral(
            "UPDATE pos_master SET charge = printf('%.2f', "
            "(SELECT IFNULL(SUM(IFNULL(d.amount, 0) + IFNULL(d.srv, 0) - IFNULL(d.dsc, 0)), 0) FROM pos_detail d "
            "WHERE d.accnt = pos_master.accnt AND IFNULL(d.sta, 'I') <> 'X') + "
            "(SELECT IFNULL(SUM(IFNULL(o.amount, 0)), 0) FROM pos_order o WHERE o.accnt = pos_master.accnt)) "
            "WHERE charge IS NULL"));
    } catch (const std::exception& e) {
        qWarning("posserver: the seed does not load: %s", e.what());
        return false;
    }
    session_ = Session();
    statements_.clear();
    rt::registerMessagingAliases();
    return http_.listen(port);
}

void PosServer::stop() { http_.close(); }

QString PosServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }
QString PosServer::endpoint() const { return baseUrl() + context_ + QStringLiteral("/messagebroker/amf"); }

QDateTime PosServer::bizDate() const
{
    // the day the last night audit moved on to, else the seed's
    try {
        const rt::Value moved =
            const_cast<PosDatabase&>(db_).scalar(QStringLiteral("SELECT biz_date FROM pos_biz_date ORDER BY id DESC LIMIT 1"));
        if (moved.isDate())
            return moved.asDate();
        if (!moved.isNullOrUndefined())
            return PosDatabase::fromWallTime(moved.toString());
    } catch (const std::exception&) {
    }
    return PosDatabase::fromWallTime(seed_.value(QStringLiteral("bizDate")).toString());
}

rt::Value PosServer::encodeLists(const rt::Value& v) const
{
    if (listEncoding_ == ListEncoding::Array || !(v.isArray() || v.isObject())) return v;
    return wrapLists(v.deepCopy());
}

PosDatabase::Result PosServer::runClientSql(const QString& text, PosDatabase::Mode mode)
{
    recordStatement(text);
    return db_.runServerSql(text, mode);
}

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

PosServer::Handler PosServer::handler(const QString& destination, const QString& operation) const
{
    auto it = handlers_.find(destination + QLatin1Char('#') + operation);
    return it == handlers_.end() ? Handler() : it->second;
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
    statements_.clear();
    amfRequests_ = 0;
}

std::shared_ptr<rt::Object> PosServer::billMaster(const QString& accnt) { return bills::master(db_, accnt); }

void PosServer::markOpenBill(const QString& accnt, const QString& pcrec, const QString& mode, const QString& userCode,
                             const QString& stationCode, const QString& stationDes)
{
    db_.insertRow(QStringLiteral("pos_selected_object"),
                  {{QStringLiteral("accnt"), rt::Value(accnt)},
                   {QStringLiteral("pcrec"), rt::Value(pcrec)},
                   {QStringLiteral("mode"), rt::Value(mode)},
                   {QStringLiteral("user_code"), rt::Value(userCode)},
                   {QStringLiteral("station_code"), rt::Value(stationCode)},
                   {QStringLiteral("station_des"), rt::Value(stationDes)},
                   {QStringLiteral("create_datetime"), rt::Value(QDateTime::currentDateTimeUtc())}});
}

int PosServer::billLineCount(const QString& accnt)
{
    return db_.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM pos_detail WHERE accnt = ?1) + "
                                     "(SELECT COUNT(*) FROM pos_order WHERE accnt = ?1)"),
                      {rt::Value(accnt)})
        .toInt();
}

QString PosServer::userForLogin(const QString& user, const QString& password, const QString& hotelCode,
                                bool checkPassword)
{
    const auto r = db_.query(QStringLiteral("SELECT u.code, u.password FROM user u JOIN hotel h ON h.id = u.hotel_id "
                                            "WHERE u.code = ? AND h.code = ?"),
                             {rt::Value(user), rt::Value(hotelCode)});
    if (r.rows.empty()) return {};
    if (checkPassword && kit::text(r.rows[0][1]) != password) return {};
    return kit::text(r.rows[0][0]);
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
    if (observer_) observer_(req);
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
    const QString user = post.fields.value(QStringLiteral("userName"));
    const QString hotelCode = post.fields.value(QStringLiteral("typeCode"));
    if (post.fields.contains(QStringLiteral("cardCode"))) {
        code = kit::text(db_.scalar(QStringLiteral("SELECT code FROM user WHERE cardno = ? AND cardno <> ''"),
                                    {rt::Value(post.fields.value(QStringLiteral("cardCode")))}));
    } else if (post.fields.value(QStringLiteral("pwdMod")) == QLatin1String("1") &&
               session_.qrConfirmed.count(user.toUpper())) {
        // QR-code login of a user whose scan was just confirmed (once);
        // otherwise the password is checked as usual
        session_.qrConfirmed.erase(user.toUpper());
        code = userForLogin(user, QString(), hotelCode, false);
    } else {
        code = userForLogin(user, post.fields.value(QStringLiteral("password")), hotelCode, true);
    }
    if (code.isEmpty()) {
        res.body = QStringLiteral("faultCode=LOGIN_PASSWORD_ERROR;faultString=用户名或密码错误;faultDetail=").toUtf8();
        return res;
    }
    const QString token = QStringLiteral("TK%1%2").arg(code).arg(++session_.seq);
    session_.tokens[token] = code;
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
            ack->body = encodeLists(result);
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
    if (it == handlers_.end()) {
        // as a server answers an operation its destination does not have
        *fault = rt::ErrorMessage::make(QStringLiteral("Server.ResourceUnavailable"),
                                        QStringLiteral("No operation %1.%2 on the test POS server")
                                            .arg(call.destination, call.operation));
        return {};
    }
    try {
        return it->second(call);
    } catch (const std::exception& e) {
        *fault = rt::ErrorMessage::make(QStringLiteral("Server.Processing"), QString::fromUtf8(e.what()));
        return {};
    }
}

} // namespace fake
