#pragma once
// The test POS server on loopback: the login centre, the version service,
// the reachability probe and the AMF endpoint "<context>/messagebroker/amf".
// Its state lives in an SQLite database with the server's tables (PosDatabase,
// schema and rows in seed/); the operations of each destination (one file per
// destination in destinations/) read and write those tables, and the SQL text
// clients send runs on it in the server's dialect. An operation without a
// handler answers a fault naming it. A test can script an answer, a delay or
// a fault for one call, script a raw HTTP answer for one request, read back
// the calls and the SQL statements it received, and read or change the rows.

#include "posserver/HttpServer.h"
#include "posserver/PosDatabase.h"

#include "runtime/remoting/Messages.h"
#include "runtime/value/Value.h"

#include <QDate>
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
    // (empty: the seed beside the sources) on a fresh database.
    bool start(quint16 port = 0, const QString& seedPath = {});
    // Set before start: the seed's dates (its business day, bills, history,
    // reservations, deposits...) move to this business day (moveSeedDays).
    void setBusinessDay(const QDate& day) { businessDay_ = day; }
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
    // The answer installed for an operation (empty when none), for a handler
    // that takes the call first and then passes it on.
    Handler handler(const QString& destination, const QString& operation) const;
    // The next AMF request is answered with this HTTP status and body as is.
    void scriptHttp(int status, const QByteArray& body, int delayMs = 0);
    // The next login-centre post is answered with this text.
    void scriptLoginReply(const QString& reply);

    // The cache register lists every table the client caches (twelve, the
    // unseeded ones empty) instead of only the five seeded ones.
    void setListAllCachedTables(bool all) { allCachedTables_ = all; }
    bool listAllCachedTables() const { return allCachedTables_; }

    // How lists travel in answers: plain AMF arrays (the default) or wrapped
    // in "flex.messaging.io.ArrayCollection", as a Java server sends them
    // (every list of every answer, scripted ones and cache payloads too).
    // The environment's POS_LIST_ENCODING=collection chooses the second.
    enum class ListEncoding { Array, ArrayCollection };
    void setListEncoding(ListEncoding e) { listEncoding_ = e; }
    ListEncoding listEncoding() const { return listEncoding_; }
    // `v` with its lists in the chosen encoding (a copy when they change).
    rt::Value encodeLists(const rt::Value& v) const;
    // A single-column statement answers its values themselves (the default,
    // as the server does); true: each as an array of one value.
    void setSingleColumnRowsWrapped(bool wrapped) { singleColumnWrapped_ = wrapped; }
    bool singleColumnRowsWrapped() const { return singleColumnWrapped_; }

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
    int qrPolls() const { return session_.qrPolls; }

    // Called with every HTTP request before it is answered (a test on the
    // test clock may step the clock there, as if the answer took that long).
    void setRequestObserver(std::function<void(const HttpRequest&)> f) { observer_ = std::move(f); }

    // ---- what arrived
    const QList<Call>& calls() const { return calls_; }
    QList<Call> callsTo(const QString& operation) const;
    int amfRequests() const { return amfRequests_; }
    const QList<FormPost>& loginPosts() const { return loginPosts_; }
    void clearRecords();

    // Every SQL text received (getDataBySql, updateDataBySql, SQL filters), in order.
    const QStringList& statements() const { return statements_; }
    // Runs a client's statement text on the database (recorded in
    // statements()); throws std::runtime_error with the database's message.
    PosDatabase::Result runClientSql(const QString& text, PosDatabase::Mode mode);

    // ---- state
    // A mark that a user at a workstation has the bill open (what
    // savePosSelectedObject records; a test plants other users' marks).
    void markOpenBill(const QString& accnt, const QString& pcrec, const QString& mode, const QString& userCode,
                      const QString& stationCode, const QString& stationDes);
    // The seed file: "version", "navigateurl", "bizDate" and the table rows.
    const QJsonObject& seed() const { return seed_; }
    PosDatabase& db() { return db_; }
    // The header of a bill the server holds (nullptr when unknown).
    std::shared_ptr<rt::Object> billMaster(const QString& accnt);
    int billLineCount(const QString& accnt);
    // The business date of the seed (a UTC instant of the hotel's midnight).
    QDateTime bizDate() const;
    static QString defaultSchemaPath();

    // ---- for the destination handlers: the session state beyond the tables
    struct Session {
        std::map<QString, QString> tokens;        // login token -> user code
        QString shift = QStringLiteral("1");
        int seq = 100;
        QString qrId;
        int qrPolls = 0;
        std::map<QString, QString> qrConfirmed;   // upper-case user code -> one-time code
        QString userCode;                         // the user of the last session opened
        // the local server's self-update: a downloaded version waits to be
        // applied; backups made and versions applied so far
        bool localVersionReady = false;
        int backups = 0;
        int localUpdates = 0;
        std::map<QString, QString> stationStates; // workstation code -> "R" run, "H" hung, "E" exited
    };
    Session& session() { return session_; }
    const QrScript& qrScript() const { return qr_; }
    void recordStatement(const QString& sql) { statements_.append(sql); }

    // AMF answer of a whole request body (used by the HTTP handler; public for benchmarks).
    QByteArray answerAmf(const QByteArray& body);

    // The time spent answering HTTP requests since the start or the last
    // reset: the server's whole work on its sockets (connections taken,
    // requests read and parsed, routing, handlers, SQLite, encoding, the
    // answers written to the socket), scripted delays not included.
    qint64 handlingNs() const { return http_.servingNs(); }
    // Of that, the time from each request read to its answer's bytes ready.
    qint64 answeringNs() const { return handlingNs_; }
    int handledRequests() const { return handledRequests_; }
    // The HTTP side, for benchmarks that keep or replay its raw requests.
    HttpServer& http() { return http_; }
    void resetHandling()
    {
        http_.resetServing();
        handlingNs_ = 0;
        handledRequests_ = 0;
    }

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
    HttpResponse route(const HttpRequest& req);
    HttpResponse loginCentre(const HttpRequest& req);
    rt::Value dispatch(const Call& call, std::shared_ptr<rt::ErrorMessage>* fault);
    bool takeScript(const QString& dest, const QString& op, Scripted::Kind kind, Scripted* out);
    QString userForLogin(const QString& user, const QString& password, const QString& hotelCode, bool checkPassword);

    QString context_;
    std::function<void(const HttpRequest&)> observer_;
    bool allCachedTables_ = false;
    ListEncoding listEncoding_ = ListEncoding::Array;
    bool singleColumnWrapped_ = false;
    HttpServer http_;
    QJsonObject seed_;
    QDate businessDay_;
    PosDatabase db_;
    QStringList statements_;
    std::map<QString, Handler> handlers_;   // "destination#operation"
    std::deque<Scripted> scripts_;
    struct RawHttp { int status; QByteArray body; int delayMs; };
    std::deque<RawHttp> rawHttp_;
    std::deque<QString> loginReplies_;
    QList<Call> calls_;
    QList<FormPost> loginPosts_;
    int amfRequests_ = 0;
    Session session_;
    QrScript qr_;
    qint64 handlingNs_ = 0;
    int handledRequests_ = 0;
};

} // namespace fake
