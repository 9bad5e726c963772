// The one HTTP client against a loopback HTTP server: what goes on the wire,
// what the caller gets back, time-outs on the test clock, refused addresses
// and a trace without query or form values.

#include "support/WaitFor.h"
#include "posserver/HttpServer.h"

#include "runtime/core/Trace.h"
#include "runtime/net/HttpClient.h"
#include "runtime/time/Clock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <optional>

using namespace rt;

namespace {

using testsupport::waitFor;

// Every request is stored in seen before its answer is chosen, so a test can wait for a request to
// arrive even when the answer is not going to come in time.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The client's calls and settings are process-wide, so each test starts from a reset
        // client.
        HttpClient::reset();
        ASSERT_TRUE(server.listen());
        server.setHandler([this](const fake::HttpRequest& r) {
            seen.push_back(r);
            fake::HttpResponse res;
            if (r.path == QLatin1String("/slow"))
                res.delayMs = 60000;   // longer than any test waits
            else if (r.path == QLatin1String("/missing")) {
                res.status = 404;
                res.body = "no such page";
            } else if (r.path == QLatin1String("/big"))
                res.body = QByteArray(300 * 1024, 'b');
            else
                res.body = "answer of " + r.path.toUtf8();
            return res;
        });
    }
    void TearDown() override
    {
        // Calls still pending are dropped before the fixture goes away, because the callbacks from
        // keep() hold a pointer to it. reset() ends them without calling back.
        HttpClient::reset();
        server.close();
    }
    QString url(const QString& path) const
    {
        // The port is read from the server at each call, so an address is only good for the
        // server's current listen().
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(path);
    }
    // Only the latest result is kept, so tests wait on the number of answers: after the first one,
    // result is set whether or not a newer answer has come.
    HttpClient::Done keep()
    {
        return [this](const HttpResult& r) {
            ++answers;
            result = r;
        };
    }

    fake::HttpServer server;
    std::vector<fake::HttpRequest> seen;
    std::optional<HttpResult> result;
    int answers = 0;
};

// The server must receive the full query while the trace shows the address only up to the path.
// The query values are looked for in all trace lines, not just in the one for the request.
TEST_F(HttpClientTest, GetSendsNoCacheAndTracesTheAddressWithoutItsQuery)
{
    TraceCapture trace;
    HttpClient::get(url("/pos/TestServlet?size=10&token=s3cret"), keep());
    // The answer is delivered from the event loop, which runs inside waitFor().
    EXPECT_EQ(answers, 0);   // never inside the call
    ASSERT_TRUE(waitFor([&] { return answers == 1; }));
    ASSERT_TRUE(result->ok()) << result->errorText.toStdString();
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, QByteArray("answer of /pos/TestServlet"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, QByteArray("GET"));
    EXPECT_EQ(seen[0].query, QStringLiteral("size=10&token=s3cret"));
    EXPECT_EQ(seen[0].headers.value("cache-control"), QByteArray("no-cache"));

    const QString lines = trace.lines().join('\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("GET ") + url("/pos/TestServlet"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("s3cret"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("size=10"))) << lines.toStdString();
    EXPECT_EQ(HttpClient::pendingCount(), 0);
}

TEST_F(HttpClientTest, FormPostArrivesEncodedAndItsValuesStayOutOfTheTrace)
{
    TraceCapture trace;
    // The address carries a user name and password as well, which the trace has to drop along with
    // the form values.
    HttpClient::postForm(QString(QStringLiteral("http://user:pw@127.0.0.1:%1/pos/loginCenter")).arg(server.port()),
                         {{QStringLiteral("userName"), QStringLiteral("王五")},
                          {QStringLiteral("password"), QStringLiteral("a+b&c=d")}},
                         keep());
    ASSERT_TRUE(waitFor([&] { return answers == 1; }));
    ASSERT_TRUE(result->ok());
    EXPECT_EQ(result->text(), QStringLiteral("answer of /pos/loginCenter"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, QByteArray("POST"));
    EXPECT_EQ(seen[0].headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // Text is sent as percent-encoded UTF-8, three bytes for each Chinese character. The signs +,
    // & and = inside the value become %2B, %26 and %3D; left as they are, + would be read as a
    // space and & would begin a new field.
    EXPECT_EQ(seen[0].body, QByteArray("userName=%E7%8E%8B%E4%BA%94&password=a%2Bb%26c%3Dd"));

    const QString lines = trace.lines().join('\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("POST ") + url("/pos/loginCenter"))) << lines.toStdString();
    // The list holds the value both plain and encoded, a field name and the end of the address's
    // password, so neither form of the body may be traced.
    for (const char* secret : {"a+b", "a%2Bb", "password", "pw@", "王五"})
        EXPECT_FALSE(lines.contains(QString::fromUtf8(secret))) << secret << "\n" << lines.toStdString();
}

// Besides foreign schemes this covers an address without a scheme, one without a host and an empty
// one.
TEST_F(HttpClientTest, AddressesOtherThanHttpFailAsRefusedWithoutARequest)
{
    TraceCapture trace;
    const QString cases[] = {
        QStringLiteral("ftp://127.0.0.1:%1/x").arg(server.port()),
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("javascript:alert(1)"),
        QStringLiteral("127.0.0.1:%1/pos/TestServlet").arg(server.port()),
        QStringLiteral("http:///nohost"),
        QString(),
    };
    int done = 0;
    for (const QString& address : cases) {
        // A fresh result for each address, so an earlier refusal cannot pass for this one. done
        // runs on over the whole loop and would show a callback that came twice.
        std::optional<HttpResult> got;
        HttpClient::get(address, [&](const HttpResult& r) { got = r; ++done; });
        EXPECT_FALSE(got) << address.toStdString();   // reported later, like an answer
        ASSERT_TRUE(waitFor([&] { return bool(got); })) << address.toStdString();
        EXPECT_EQ(got->error, HttpError::NotWebAddress) << address.toStdString();
        EXPECT_FALSE(got->ok());
    }
    EXPECT_EQ(done, int(std::size(cases)));
    // a form post and a download are refused the same way
    HttpClient::postForm(QStringLiteral("file:///tmp/x"), {{QStringLiteral("a"), QStringLiteral("b")}}, keep());
    ASSERT_TRUE(waitFor([&] { return answers == 1; }));
    EXPECT_EQ(result->error, HttpError::NotWebAddress);
    // Two of the addresses name the server's own port, so a request made in spite of the refusal
    // would be counted here.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(HttpClientTest, TimeOutsRunOnTheTestClock)
{
    // The clock has to exist before the calls are made, so that their time-outs are measured on it
    // and not in real time.
    TestClock clock;
    // the call's own time-out
    HttpRequest req(url("/slow"));
    req.timeoutMs = 4000;
    HttpClient::get(req, keep());
    // The request has reached the server before time is moved, so the call that runs out is one
    // that is really waiting for its answer.
    ASSERT_TRUE(waitFor([&] { return seen.size() == 1; }));
    clock.advance(3999);
    EXPECT_EQ(answers, 0);
    clock.advance(1);
    // No waitFor() is needed: the callback runs inside advance(), exactly at 3999 + 1 = 4000 ms.
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(result->error, HttpError::Timeout);
    EXPECT_EQ(HttpClient::pendingCount(), 0);

    // the process-wide idle time-out (600,000 ms unless changed)
    EXPECT_EQ(HttpClient::defaultIdleTimeoutMs(), 600000);
    // This call sets no limits of its own, so the default idle time-out ends it.
    HttpClient::get(url("/slow"), keep());
    ASSERT_TRUE(waitFor([&] { return seen.size() == 2; }));
    clock.advance(599999);
    EXPECT_EQ(answers, 1);
    clock.advance(1);
    ASSERT_EQ(answers, 2);
    EXPECT_TRUE(result->timedOut());

    // a call of its own idle time-out, and one without any
    req.timeoutMs = 0;
    req.idleTimeoutMs = 50;
    HttpClient::get(req, keep());
    ASSERT_TRUE(waitFor([&] { return seen.size() == 3; }));
    clock.advance(50);
    EXPECT_EQ(answers, 3);
    req.idleTimeoutMs = 0;
    HttpClient::get(req, keep());
    ASSERT_TRUE(waitFor([&] { return seen.size() == 4; }));
    // This is far beyond the default of 600,000 ms, so an idle limit of 0 means no limit and not
    // the default. The call stays pending until TearDown() resets the client.
    clock.advance(10'000'000);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(HttpClient::pendingCount(), 1);
}

// An error status still hands over the status and the body the server sent. A connection that
// fails has neither, and its status stays 0.
TEST_F(HttpClientTest, ErrorStatusAndUnreachableServerAreFailures)
{
    HttpClient::get(url("/missing"), keep());
    ASSERT_TRUE(waitFor([&] { return answers == 1; }));
    EXPECT_EQ(result->error, HttpError::Status);
    EXPECT_EQ(result->status, 404);
    EXPECT_EQ(result->body, QByteArray("no such page"));

    // Built while the server still listens, since the port is taken from it; after close() the
    // address leads nowhere.
    const QString gone = url("/x");
    server.close();
    HttpClient::get(gone, keep());
    ASSERT_TRUE(waitFor([&] { return answers == 2; }));
    EXPECT_EQ(result->error, HttpError::Io);
    EXPECT_EQ(result->status, 0);

    HttpRequest small(url("/big"));
    ASSERT_TRUE(server.listen());
    // The address is built again after listen(), as the server may now be on another port.
    small.url = url("/big");
    // The body is 307,200 bytes against a limit of 102,400.
    small.maxBytes = 100 * 1024;
    HttpClient::get(small, keep());
    ASSERT_TRUE(waitFor([&] { return answers == 3; }));
    EXPECT_EQ(result->error, HttpError::TooLarge);
}

// A finished download puts the content in the file and leaves the result's body empty. A failed
// one must leave an existing file at that path as it was.
TEST_F(HttpClientTest, DownloadReplacesTheFileOnlyWhenTheWholeAnswerArrived)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/setup.bin");
    std::vector<std::pair<qint64, qint64>> progress;
    HttpClient::download(url("/big"), file, keep(), [&](qint64 got, qint64 total) { progress.push_back({got, total}); });
    ASSERT_TRUE(waitFor([&] { return answers == 1; }));
    ASSERT_TRUE(result->ok()) << result->errorText.toStdString();
    EXPECT_EQ(result->file, file);
    EXPECT_TRUE(result->body.isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(300 * 1024, 'b'));
    f.close();
    ASSERT_FALSE(progress.empty());
    // The last progress report has received and total both at the full size, 307,200 bytes.
    EXPECT_EQ(progress.back(), (std::pair<qint64, qint64>{300 * 1024, 300 * 1024}));

    // The same path is used again, so the page sent with the 404 would overwrite the good copy if
    // it were saved.
    HttpClient::download(url("/missing"), file, keep());
    ASSERT_TRUE(waitFor([&] { return answers == 2; }));
    EXPECT_EQ(result->error, HttpError::Status);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 300 * 1024);   // the earlier copy stays
    f.close();
    // The listing also shows that neither download left a partial file beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("setup.bin")}));

    // Missing folders are not created; the call fails with a file error of its own kind.
    HttpClient::download(url("/big"), dir.path() + QStringLiteral("/no/such/folder/f"), keep());
    ASSERT_TRUE(waitFor([&] { return answers == 3; }));
    EXPECT_EQ(result->error, HttpError::File);
}

TEST_F(HttpClientTest, CancelAndResetEndCallsWithoutACallback)
{
    auto call = HttpClient::get(url("/slow"), keep());
    // The returned handle is dropped here, yet the call still counts as pending: the client keeps
    // it alive without the caller's help.
    HttpClient::get(url("/slow"), keep());
    EXPECT_TRUE(call->pending());
    EXPECT_EQ(HttpClient::pendingCount(), 2);
    ASSERT_TRUE(waitFor([&] { return seen.size() == 2; }));
    call->cancel();
    EXPECT_FALSE(call->pending());
    EXPECT_EQ(HttpClient::pendingCount(), 1);
    // Set to something other than the default, so that the 600,000 found after reset() proves it
    // was restored.
    HttpClient::setDefaultIdleTimeoutMs(5);
    HttpClient::reset();
    EXPECT_EQ(HttpClient::pendingCount(), 0);
    EXPECT_EQ(HttpClient::defaultIdleTimeoutMs(), 600000);
    // The condition is never true, so this runs the event loop for the full 100 ms and gives a
    // stray callback time to show up.
    waitFor([] { return false; }, 100);
    EXPECT_EQ(answers, 0);

    // the client works on after a reset
    HttpClient::get(url("/again"), keep());
    ASSERT_TRUE(waitFor([&] { return answers == 1; }));
    EXPECT_TRUE(result->ok());
}

TEST(HttpClientAddress, TraceAddressDropsUserQueryAndFragment)
{
    EXPECT_EQ(HttpClient::traceAddress("http://u:p@h:8080/pos/x?a=1#f"), QStringLiteral("http://h:8080/pos/x"));
    // A question mark after the # belongs to the fragment and goes with it.
    EXPECT_EQ(HttpClient::traceAddress("https://h/p#frag?x"), QStringLiteral("https://h/p"));
    EXPECT_EQ(HttpClient::traceAddress("http://h/update/custom?hotelOrGroupCode=H%201"),
              QStringLiteral("http://h/update/custom"));
}

} // namespace
