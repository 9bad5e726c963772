// The runtime's TCP socket against a loopback peer: the bytes on the wire,
// what the caller hears (connect, data, the peer's close, errors), the
// connect time-out on the test clock, and silence after close().

#include "support/SilentPort.h"
#include "support/WaitFor.h"

#include "runtime/net/TcpSocket.h"
#include "runtime/time/Clock.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace rt;
using testsupport::waitFor;

namespace {

// heard keeps the order of connect, error and close. Received bytes are collected separately in
// data, because TCP may deliver them in any number of pieces.
struct TcpSocketTest : ::testing::Test {
    QTcpServer server;
    // Becomes null by itself when the server side's socket is deleted, so tests can check it
    // without holding a dangling pointer.
    QPointer<QTcpSocket> peer;
    QByteArray atPeer;
    TcpSocket socket;
    QStringList heard;
    QByteArray data;
    TcpSocket::Error lastError{};

    void SetUp() override
    {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { atPeer += peer->readAll(); });
        });
        socket.on_connect = [this] { heard << "connect"; };
        socket.on_data = [this](const QByteArray& b) { data += b; };
        socket.on_error = [this](TcpSocket::Error e, const QString&) {
            heard << "error";
            lastError = e;
        };
        socket.on_close = [this] { heard << "close"; };
    }
};

TEST_F(TcpSocketTest, TalksUtf8BothWaysAndHearsThePeerClose)
{
    socket.connect("127.0.0.1", server.serverPort());
    EXPECT_TRUE(heard.isEmpty()) << "nothing is reported inside connect()";
    // Both ends are awaited, since the client may hear of the connection before the server has
    // handed over its socket.
    ASSERT_TRUE(waitFor([&] { return heard.contains("connect") && peer; }));
    EXPECT_TRUE(socket.connected());
    ASSERT_TRUE(socket.writeText(QStringLiteral("C2:打印")));
    socket.flush();
    // Nine bytes: three for "C2:" and three for each of the two characters in UTF-8. Waiting for
    // the count and not for the first bytes allows for a split delivery.
    ASSERT_TRUE(waitFor([&] { return atPeer.size() == 9; }));
    EXPECT_EQ(atPeer, QByteArray("C2:\xE6\x89\x93\xE5\x8D\xB0"));

    peer->write("C11:107|SUCCESS");
    peer->flush();
    ASSERT_TRUE(waitFor([&] { return data.size() == 15; }));
    EXPECT_EQ(data, QByteArray("C11:107|SUCCESS"));

    peer->disconnectFromHost();
    ASSERT_TRUE(waitFor([&] { return heard.contains("close"); }));
    EXPECT_FALSE(socket.connected());
    // The peer's close is reported once and not as an error as well; writing afterwards returns
    // false.
    EXPECT_EQ(heard, (QStringList{"connect", "close"}));
    EXPECT_FALSE(socket.writeText("late"));
}

TEST_F(TcpSocketTest, ARefusedConnectionIsOneErrorLater)
{
    // The port is read before close(), which leaves an address where nothing listens.
    const quint16 port = server.serverPort();
    server.close();
    socket.connect("127.0.0.1", port);
    ASSERT_TRUE(waitFor([&] { return heard.contains("error"); }));
    EXPECT_EQ(lastError, TcpSocket::Error::Refused);
    // Another 50 ms of event loop, so that a second error or a close following the first would be
    // heard.
    testsupport::waitFor([] { return false; }, 50);
    EXPECT_EQ(heard, QStringList{"error"});
}

TEST_F(TcpSocketTest, AnAddressThatCannotBeUsedIsAnErrorLater)
{
    // An empty host, port 0, and a port above the highest possible 65535. The one socket is used
    // for all three, so it must accept a new connect() after an error.
    for (const auto& [host, port] : {std::pair<QString, int>{"", 20189}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}}) {
        heard.clear();
        socket.connect(host, port);
        EXPECT_TRUE(heard.isEmpty());
        ASSERT_TRUE(waitFor([&] { return heard.contains("error"); }));
        EXPECT_EQ(lastError, TcpSocket::Error::BadAddress);
    }
}

TEST_F(TcpSocketTest, CloseEndsTheConnectionWithoutAnyNotice)
{
    socket.connect("127.0.0.1", server.serverPort());
    ASSERT_TRUE(waitFor([&] { return heard.contains("connect") && peer; }));
    socket.writeText("C5:close");
    socket.close();
    // The wait ends when the peer has left the connected state or has been deleted.
    QPointer<QTcpSocket> p = peer;
    ASSERT_TRUE(waitFor([&] { return !p || p->state() != QAbstractSocket::ConnectedState; }));
    EXPECT_EQ(atPeer, QByteArray("C5:close")) << "written bytes go out before the close";
    // The caller's own close() is not reported back; on_close is for a close by the other side.
    EXPECT_EQ(heard, QStringList{"connect"});
}

TEST_F(TcpSocketTest, TheConnectTimeOutRunsOnTheTestClock)
{
    TestClock clock;
    testsupport::SilentPort silent;
    socket.connect("127.0.0.1", silent.port(), 5000);
    // These 100 ms are real time and only confirm that the port neither accepts nor refuses. They
    // do not count towards the time-out, which falls due at 4999 + 1 ms on the test clock.
    waitFor([&] { return !heard.isEmpty(); }, 100);
    ASSERT_TRUE(heard.isEmpty()) << "the silent port answered";
    clock.advance(4999);
    EXPECT_TRUE(heard.isEmpty());
    clock.advance(1);
    EXPECT_EQ(heard, QStringList{"error"});
    EXPECT_EQ(lastError, TcpSocket::Error::TimedOut);
}

} // namespace
