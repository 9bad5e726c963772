#pragma once
// An HTTP GET with a time-out per load. A time-out is reported exactly like an
// I/O error (the "ioError" callback without text). Only http/https addresses
// are fetched; any other address fails like an I/O error.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class TimeoutLoader {
public:
    using Complete = std::function<void(const QByteArray& data)>;
    using IoError = std::function<void(const QString& text)>;

    explicit TimeoutLoader(int timeoutMs = 10000) : timeout(timeoutMs) {}
    ~TimeoutLoader();
    TimeoutLoader(const TimeoutLoader&) = delete;
    TimeoutLoader& operator=(const TimeoutLoader&) = delete;

    int timeout; // milliseconds; 0 or less never times out
    Complete onComplete;
    IoError onIoError;

    // Starts a load; an earlier load still under way is abandoned.
    void load(const QString& url);
    // Stops the timer and abandons the current load (no callback follows).
    void close();
    QString url() const { return url_; }

    static bool isWebAddress(const QString& url);

private:
    void stopTimer();
    QString url_;
    unsigned timer_ = 0;
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};
