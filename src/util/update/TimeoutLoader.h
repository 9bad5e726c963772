#pragma once
// An HTTP loader with a time-out of its own: each load must end within
// `timeout` ms (10,000 unless told; 0 or less: never), and one that does not
// is reported exactly as an I/O error, so its users cannot tell the two
// apart. A new load closes the one under way; close() ends it without an
// answer. The time runs on the runtime clock.
#include "runtime/net/HttpRequest.h"
#include "runtime/net/HttpResult.h"

#include <QString>

#include <functional>
#include <memory>

namespace rt {
class HttpCall;
}

class TimeoutLoader {
public:
    using Done = std::function<void(const rt::HttpResult&)>;

    explicit TimeoutLoader(int timeout = 10000) : timeout(timeout) {}
    ~TimeoutLoader();
    TimeoutLoader(const TimeoutLoader&) = delete;
    TimeoutLoader& operator=(const TimeoutLoader&) = delete;

    int timeout;

    // GET of the request's address; `done` gets the answer once (a time-out
    // as HttpError::Io without text).
    void load(const rt::HttpRequest& request, Done done);
    // GET into a file, replaced only when the whole answer arrived.
    void download(const rt::HttpRequest& request, const QString& filePath, Done done);
    void close();
    bool loading() const;

private:
    rt::HttpRequest prepared(const rt::HttpRequest& request);
    Done finisher(Done done);

    std::shared_ptr<rt::HttpCall> m_call;
    QString m_address;
};
