#pragma once
// A TCP client connection on the runtime's loop.
//
// - connect() never reports inside the call: onConnect, onError and onClose
//   come later, on the UI thread.
// - The connect time-out runs on the runtime clock (rt::Clock), so a test
//   clock steps it.
// - Text goes out as UTF-8; what arrives is handed over as bytes, exactly as
//   read, so a reader can join a character split between two reads.
// - onError comes at most once per connection attempt, and no notice comes
//   after close() or once the socket is destroyed.
#include "runtime/time/Timer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTcpSocket;

namespace rt {

class TcpSocket {
public:
    enum class Error { Refused, HostNotFound, TimedOut, Closed, Network, Security, BadAddress };

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    std::function<void()> on_connect;
    std::function<void(const QByteArray& bytes)> on_data;
    std::function<void(Error error, const QString& text)> on_error;
    // The peer ended the connection.
    std::function<void()> on_close;

    // Starts connecting; an earlier connection of this socket is closed first.
    void connect(const QString& host, int port, int timeoutMs = 5000);
    bool connected() const;
    // Queues bytes for writing; false when not connected.
    bool write(const QByteArray& bytes);
    bool writeText(const QString& text) { return write(text.toUtf8()); }
    // Pushes queued bytes to the system now.
    void flush();
    // Closes without any further notice.
    void close();

    QString host() const { return m_host; }
    int port() const { return m_port; }

private:
    void fail(Error error, const QString& text);
    void dropSocket();

    QTcpSocket* m_socket = nullptr;
    QString m_host;
    int m_port = 0;
    TimeoutId m_timeout = 0;
    bool m_failed = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace rt
