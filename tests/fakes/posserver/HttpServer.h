#pragma once
// A small HTTP/1.1 server on loopback for the test POS server: it parses
// request line, headers and a Content-Length body itself, keeps connections
// alive, and answers each request through one handler (optionally late).

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class QObject;

namespace fake {

struct HttpRequest {
    QByteArray method;
    QString path;                       // without the query
    QString query;                      // after "?", undecoded
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    int delayMs = 0;                    // answer this much later
    bool closeAfter = false;            // close the connection after the answer
};

class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    void close();
    void setHandler(Handler h) { handler_ = std::move(h); }
    int requestCount() const { return requests_; }
    // The time the server spent on its sockets' work: connections taken,
    // requests read and parsed, answered (the handler) and the answers
    // written out to the socket; scripted delays not included.
    qint64 servingNs() const { return servingNs_; }
    void resetServing() { servingNs_ = 0; }
    // Keeps every request read from now on, with the size of its answer's
    // body, until switched off.
    struct Kept {
        HttpRequest request;
        qsizetype answerBytes = 0;
    };
    void keepRequests(bool on)
    {
        keep_ = on;
        kept_.clear();
    }
    const std::vector<Kept>& keptRequests() const { return kept_; }

    static QString statusText(int status);

private:
    struct Connection;
    void accept();
    void process(const std::shared_ptr<Connection>& c);

    std::unique_ptr<QObject> context_;
    QTcpServer* server_ = nullptr;
    Handler handler_;
    int requests_ = 0;
    qint64 servingNs_ = 0;
    bool keep_ = false;
    std::vector<Kept> kept_;
};

} // namespace fake
