#pragma once
// The test POS server on loopback: the login centre, the version service,
// the reachability probe and the AMF endpoint "<context>/messagebroker/amf".
// It answers every operation the client calls from a seed data set (JSON in
// seed/), keeps the bills it is sent, and lets a test script an answer, a
// delay or a fault for one call, script a raw HTTP answer for one request,
// and read back the calls it received.

#include "posserver/HttpServer.h"

#include "runtime/remoting/Messages.h"
#include "runtime/value/Value.h"

#include <QJsonObject>
#include <QList>
#include <QMap>

#include <deque>
#include <functional>
#include <map>

namespace fake {

class PosServer {
public:
    struct Call {
        QString destination;
        QString operation;
        std::vector<rt::Value> args;
        std::shared_ptr<rt::Object> headers;   // the message headers as sent
        int request = 0;                       // which HTTP request carried it (1, 2, ...)
        QString responseUri;                   // "/1", "/2", ... within that request
        rt::Value arg(std::size_t i) const { return i < args.size() ? args[i] : rt::Value(); }
    };
    struct FormPost {
        QString path;
        QByteArray rawBody;
        QMap<QString, QString> fields;
    };
    using Handler = std::function<rt::Value(const Call&)>;

    explicit PosServer(const QString& context = QStringLiteral("pos"));
    ~PosServer();

    // Listens on 127.0.0.1 (port 0: any free port) with the seed at `seedPath`
    // (empty: the seed beside the sources).
    bool start(quint16 port = 0, const QString& seedPath = {});
    void stop();
    quint16 port() const { return http_.port(); }
    QString context() const { return context_; }
    // "http://127.0.0.1:<port>/"
    QString baseUrl() const;
    // baseUrl + context + "/messagebroker/amf"
    QString endpoint() const;
    static QString defaultSeedPath();

    // ---- scripting: each applies to the next matching call only (an empty
    // destination matches any).
    void scriptAnswer(const QString& operation, const rt::Value& answer, const QString& destination = {});
    void scriptFault(const QString& operation, const QString& faultCode, const QString& faultString,
                     const QString& faultDetail = {}, const rt::Value& extendedData = {},
                     const QString& destination = {});
    void scriptDelay(const QString& operation, int ms, const QString& destination = {});
    // Replaces the built-in answer of an operation for good.
    void setHandler(const QString& destination, const QString& operation, Handler h);
    // The next AMF request is answered with this HTTP status and body as is.
    void scriptHttp(int status, const QByteArray& body, int delayMs = 0);
    // The next login-centre post is answered with this text.
    void scriptLoginReply(const QString& reply);

    // The cache register lists every table the client caches (twelve, the
    // unseeded ones empty) instead of only the five seeded ones.
    void setListAllCachedTables(bool all) { allCachedTables_ = all; }

    // QR-code login. generateQRCode hands out a new code (with a small PNG);
    // getLoginStatus answers `pendingStatus` until poll number `scanAfter`,
    // "scan" from then on, and `finalStatus` from poll `confirmAfter` (counted
    // per code; 0: never, the default, so the code is never scanned). A "success" answer carries `userCode` and a one-time login
    // code that lets the next password-mode-1 login of that user through the
    // login centre.
    struct QrScript {
        int scanAfter = 0;
        int confirmAfter = 0;
        QString userCode = QStringLiteral("admin");
        QString pendingStatus = QStringLiteral("wait");
        QString finalStatus = QStringLiteral("success");
    };
    void setQrScript(const QrScript& s) { qr_ = s; }
    int qrPolls() const { return qrPolls_; }

    // ---- what arrived
    const QList<Call>& calls() const { return calls_; }
    QList<Call> callsTo(const QString& operation) const;
    int amfRequests() const { return amfRequests_; }
    const QList<FormPost>& loginPosts() const { return loginPosts_; }
    void clearRecords();

    // ---- state
    const QJsonObject& seed() const { return seed_; }
    // The header of a bill the server holds (nullptr when unknown).
    std::shared_ptr<rt::Object> billMaster(const QString& accnt) const;
    int billLineCount(const QString& accnt) const;
    // The kitchen tickets the server holds (seed "dishcards"); cancelling sets
    // isprint "T" and class1 "X".
    const std::vector<std::shared_ptr<rt::Object>>& dishcards() const { return dishcards_; }

    // AMF answer of a whole request body (used by the HTTP handler; public for benchmarks).
    QByteArray answerAmf(const QByteArray& body);

private:
    struct Scripted {
        QString destination;
        QString operation;
        enum Kind { Answer, Fault, Delay } kind = Answer;
        rt::Value answer;
        QString code, string, detail;
        rt::Value extended;
        int delayMs = 0;
    };
    struct Bill {
        std::shared_ptr<rt::Object> master;
        std::vector<std::shared_ptr<rt::Object>> details, orders, accounts;
    };
    HttpResponse route(const HttpRequest& req);
    HttpResponse loginCentre(const HttpRequest& req);
    rt::Value dispatch(const Call& call, std::shared_ptr<rt::ErrorMessage>* fault);
    void installHandlers();
    bool takeScript(const QString& dest, const QString& op, Scripted::Kind kind, Scripted* out);

    // seed helpers
    rt::Value record(const QString& alias, const QJsonObject& o) const;
    rt::Value records(const QString& alias, const QString& seedKey) const;
    rt::Value userDtoFor(const QJsonObject& user) const;
    QJsonObject userByCode(const QString& code) const;
    rt::Value billDto(const QString& accnt) const;
    QString nextAccnt();

    QString context_;
    bool allCachedTables_ = false;
    HttpServer http_;
    QJsonObject seed_;
    std::map<QString, Handler> handlers_;   // "destination#operation"
    std::deque<Scripted> scripts_;
    struct RawHttp { int status; QByteArray body; int delayMs; };
    std::deque<RawHttp> rawHttp_;
    std::deque<QString> loginReplies_;
    QList<Call> calls_;
    QList<FormPost> loginPosts_;
    int amfRequests_ = 0;
    std::map<QString, Bill> bills_;
    std::vector<std::shared_ptr<rt::Object>> dishcards_;
    std::map<QString, QString> tokens_;     // token -> user code
    QString shift_ = QStringLiteral("1");
    int seq_ = 100;
    QrScript qr_;
    QString qrId_;
    int qrPolls_ = 0;
    std::map<QString, QString> qrConfirmed_; // upper-case user code -> one-time code
};

} // namespace fake
