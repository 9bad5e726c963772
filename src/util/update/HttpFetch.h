#pragma once
// Plain HTTP GET requests of the update checks and asset packs. Tests
// install a fake with setInstance().

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class HttpFetch {
public:
    struct Result {
        bool ok = false;       // a reply arrived (any status below 400)
        int status = 0;
        QByteArray body;
        QString error;         // the platform's error text when !ok
    };
    using Done = std::function<void(const Result&)>;
    using Progress = std::function<void(qint64 received, qint64 total)>;

    virtual ~HttpFetch() = default;
    // Starts a GET; done is called once, later, on the UI thread.
    virtual void get(const QString& url, Done done, Progress progress = {}) = 0;

    static std::shared_ptr<HttpFetch> instance();
    static void setInstance(std::shared_ptr<HttpFetch> f);

    // Process-wide idle time-out of plain HTTP requests, in milliseconds.
    static int defaultIdleTimeoutMs();
    static void setDefaultIdleTimeoutMs(int ms);

    static void reset();
};
