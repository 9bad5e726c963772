// Signing on against the test server: the login-centre post and its reply
// forms, then loginAppById answering the session identity.

#include "RemotingFixture.h"

#include "runtime/core/Trace.h"

#include "dto/LoginAppDto.h"
#include "dto/SessionDto.h"
#include "dto/UserDto.h"
#include "entity/User.h"
#include "service/LoginFacadeService.h"

namespace {
// Collects how one sign-on ended. The tests wait until results + faults is 1, so either ending
// stops the wait, and because these are counts rather than flags a callback that fires twice shows
// up as 2.
struct LoginOutcome {
    int results = 0, faults = 0;
    QString token;
    // Null until a fault arrives with an event, so it has to be checked before its fields are
    // read.
    std::shared_ptr<rt::ErrorMessage> error;
};

// The handler keeps a reference, so the LoginOutcome must still be in scope when the reply comes;
// each test waits for the reply in the block that owns the outcome.
ResultHandler onToken(LoginOutcome& o)
{
    return [&o](rt::ResultEvent& e) {
        ++o.results;
        o.token = e.result().toString();
    };
}
FaultHandler onFault(LoginOutcome& o)
{
    return [&o](rt::FaultEvent* e) {
        ++o.faults;
        // A fault may come without an event. It is still counted, so the wait ends, and error
        // stays null.
        o.error = e ? e->errorMessage() : nullptr;
    };
}
} // namespace

TEST_F(RemotingTest, LoginGivesATokenThenTheUserDtoThroughLoginAppById)
{
    Service::session_invalid = true;   // as at start: the sign-on is forced
    LoginOutcome o;
    LoginFacadeService::loginCenter(QStringLiteral("ADMIN"), QStringLiteral("123456"), QStringLiteral("H001"),
                                    QStringLiteral("LOGIN_TYPE_HOTEL"), onToken(o), onFault(o));
    // A fault ends this wait at once and then fails the next line as 0 results, instead of showing
    // as a time-out.
    ASSERT_TRUE(waitFor([&] { return o.results + o.faults == 1; }));
    ASSERT_EQ(o.results, 1);
    EXPECT_FALSE(o.token.isEmpty());
    ASSERT_EQ(server->loginPosts().size(), 1);
    const auto& post = server->loginPosts()[0];
    EXPECT_EQ(post.path, QStringLiteral("/pos/loginCenter"));
    // loginCenter sends mode "0" by itself. The QR sign-on sends the mode its caller passes, and
    // the card sign-on sends no such field, as the next test checks.
    EXPECT_EQ(post.fields.value(QStringLiteral("pwdMod")), QStringLiteral("0"));
    EXPECT_EQ(post.fields.value(QStringLiteral("type")), QStringLiteral("LOGIN_TYPE_HOTEL"));
    // The post never goes through the remoting client.
    EXPECT_EQ(maskAdds, 0);
    EXPECT_EQ(server->amfRequests(), 0);

    auto login = std::make_shared<model::LoginAppDto>();
    login->setToken(o.token);
    std::shared_ptr<model::UserDto> user;
    // No fault handler is passed, so a fault leaves user null and shows as a time-out of the wait
    // below. An answer of another type would leave it null as well.
    LoginFacadeService::loginAppById(login, QStringLiteral("1"),
                                     [&](rt::ResultEvent& e) { user = e.result().as<model::UserDto>(); });
    ASSERT_TRUE(waitFor([&] { return user != nullptr; }));
    ASSERT_NE(user->user(), nullptr);
    EXPECT_EQ(user->user()->code(), QStringLiteral("ADMIN"));
    EXPECT_EQ(user->user()->name(), QStringLiteral("管理员"));
    EXPECT_EQ(maskAdds, 0);   // loginAppById runs without the busy mask
    const auto calls = server->callsTo(QStringLiteral("loginAppById"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].destination, QStringLiteral("ssoAppFacadeService"));
    // Arguments count from 0: the login record is argument 0 and the "1" passed after it is
    // argument 1.
    EXPECT_EQ(calls[0].arg(1).toString(), QStringLiteral("1"));

    // resetSession is forced too, and shows the mask.
    bool reset = false;
    LoginFacadeService::resetSession(std::make_shared<model::SessionDto>(), [&](rt::ResultEvent&) { reset = true; });
    ASSERT_TRUE(waitFor([&] { return reset; }));
    // The count was still 0 after loginAppById, so this one add belongs to resetSession.
    EXPECT_EQ(maskAdds, 1);
    EXPECT_EQ(maskRemoves, 1);
}

TEST_F(RemotingTest, PasswordWithPlusAmpersandAndEqualsArrivesIntact)
{
    LoginOutcome o;
    // In a form body "&" separates fields, "=" splits name from value and "+" reads as a space.
    // Sent unescaped, this password would arrive as "a b" with a stray field c holding "d".
    LoginFacadeService::loginCenter(QStringLiteral("WANG"), QStringLiteral("a+b&c=d"), QStringLiteral("H001"),
                                    QStringLiteral("LOGIN_TYPE_HOTEL"), onToken(o), onFault(o));
    ASSERT_TRUE(waitFor([&] { return o.results + o.faults == 1; }));
    EXPECT_EQ(o.results, 1);
    ASSERT_EQ(server->loginPosts().size(), 1);
    EXPECT_EQ(server->loginPosts()[0].fields.value(QStringLiteral("password")), QStringLiteral("a+b&c=d"));
    // The decoded field alone would not tell how the plus travelled; the raw body shows that it
    // was escaped.
    EXPECT_FALSE(server->loginPosts()[0].rawBody.contains("a+b"));

    // Each sign-on gets its own outcome so that its wait starts from 0. The server keeps the posts
    // in order, hence index 1 for the card and 2 for the QR code.
    LoginOutcome card;
    LoginFacadeService::cardloginCenter(QStringLiteral("STAFF-0001"), QStringLiteral("H001"),
                                        QStringLiteral("LOGIN_TYPE_HOTEL"), onToken(card), onFault(card));
    ASSERT_TRUE(waitFor([&] { return card.results + card.faults == 1; }));
    EXPECT_EQ(card.results, 1);
    EXPECT_EQ(server->loginPosts()[1].fields.value(QStringLiteral("cardCode")), QStringLiteral("STAFF-0001"));
    // Asked with contains, because value() gives an empty text for a missing field and for an
    // empty one alike.
    EXPECT_FALSE(server->loginPosts()[1].fields.contains(QStringLiteral("pwdMod")));

    LoginOutcome qr;
    LoginFacadeService::loginCenter4QrCode(QStringLiteral("ADMIN"), QStringLiteral("123456"), QStringLiteral("H001"),
                                           QStringLiteral("LOGIN_TYPE_HOTEL"), QStringLiteral("1"), onToken(qr),
                                           onFault(qr));
    ASSERT_TRUE(waitFor([&] { return qr.results + qr.faults == 1; }));
    EXPECT_EQ(server->loginPosts()[2].fields.value(QStringLiteral("pwdMod")), QStringLiteral("1"));
}

TEST_F(RemotingTest, LoginCentreRepliesAreReadAsTokenOrFaultFields)
{
    // A plain text, even an empty one, is the token; the rows with a ";" are faults, including
    // "abc;" which names no field. Fields may come in either order. A value ends at a second "=",
    // so "faultDetail=a=b" gives "a". Unknown names and pieces without "=" are passed over.
    const struct {
        const char* reply;
        bool success;
        const char* code;
        const char* string;
        const char* detail;
    } cases[] = {
        {"abc", true, "", "", ""},
        {"", true, "", "", ""},
        {"abc;", false, "", "", ""},
        {"faultCode=E01;faultString=密码错误", false, "E01", "密码错误", ""},
        {"faultDetail=a=b;faultCode=X", false, "X", "", "a"},
        {"nosuchfield=1;faultString=s;junk", false, "", "s", ""},
    };
    for (const auto& c : cases) {
        // Scripted anew on each turn. After the last one the server answers by itself again, which
        // the wrong password below relies on.
        server->scriptLoginReply(QString::fromUtf8(c.reply));
        LoginOutcome o;
        LoginFacadeService::loginCenter(QStringLiteral("ADMIN"), QStringLiteral("x"), QStringLiteral("H001"),
                                        QStringLiteral("LOGIN_TYPE_HOTEL"), onToken(o), onFault(o));
        ASSERT_TRUE(waitFor([&] { return o.results + o.faults == 1; })) << c.reply;
        // Compares two booleans, so a token where a fault is due fails here just as the reverse
        // does.
        EXPECT_EQ(o.results == 1, c.success) << c.reply;
        if (c.success) {
            EXPECT_EQ(o.token, QString::fromUtf8(c.reply));
            continue;
        }
        ASSERT_NE(o.error, nullptr);
        EXPECT_EQ(o.error->faultCode, QString::fromUtf8(c.code)) << c.reply;
        EXPECT_EQ(o.error->faultString, QString::fromUtf8(c.string)) << c.reply;
        EXPECT_EQ(o.error->faultDetail, QString::fromUtf8(c.detail)) << c.reply;
        // "from" marks a fault read out of the server's reply. Faults of the transfer itself leave
        // it empty, as the two tests below check.
        EXPECT_EQ(o.error->extended(QStringLiteral("from")), QStringLiteral("ZV"));
    }
    // A wrong password is the server's own fault reply.
    LoginOutcome wrong;
    LoginFacadeService::loginCenter(QStringLiteral("ADMIN"), QStringLiteral("bad"), QStringLiteral("H001"),
                                    QStringLiteral("LOGIN_TYPE_HOTEL"), onToken(wrong), onFault(wrong));
    ASSERT_TRUE(waitFor([&] { return wrong.faults == 1; }));
    EXPECT_EQ(wrong.error->faultCode, QStringLiteral("LOGIN_PASSWORD_ERROR"));
    EXPECT_TRUE(serviceErrors.empty());
}

TEST_F(RemotingTest, LoginCentreAddressAndTransferFailure)
{
    // The part up to "/pos1" is kept and "/messagebroker/amf" gives way to "/loginCenter". An
    // endpoint without that tail yields the bare name, as the second case shows.
    RemoteConn::endpoint = QStringLiteral("http://10.0.0.5:8080/pos1/messagebroker/amf");
    EXPECT_EQ(LoginFacadeService::loginCenterUrl(), QStringLiteral("http://10.0.0.5:8080/pos1/loginCenter"));
    RemoteConn::endpoint = QStringLiteral("http://10.0.0.5:8080/other");
    EXPECT_EQ(LoginFacadeService::loginCenterUrl(), QStringLiteral("loginCenter"));

    // Started to obtain a real address and then stopped, so that nothing listens there. The
    // endpoint is read while the server still runs.
    fake::PosServer gone;
    ASSERT_TRUE(gone.start());
    RemoteConn::endpoint = gone.endpoint();
    gone.stop();
    LoginOutcome o;
    LoginFacadeService::loginCenter(QStringLiteral("ADMIN"), QStringLiteral("123456"), QStringLiteral("H001"),
                                    QStringLiteral("LOGIN_TYPE_HOTEL"), onToken(o), onFault(o));
    ASSERT_TRUE(waitFor([&] { return o.faults == 1; }));
    ASSERT_NE(o.error, nullptr);
    EXPECT_EQ(o.error->faultString, QStringLiteral("登录失败"));
    EXPECT_TRUE(o.error->extended(QStringLiteral("from")).isEmpty());
}

TEST_F(RemotingTest, SilentLoginCentreIsGivenUpAfterThePlainHttpIdleTimeOut)
{
    // The post keeps the 600,000 ms idle time-out of plain HTTP whatever the
    // remoting time-out says; on the test clock that takes no real time.
    fake::HttpServer silent;
    ASSERT_TRUE(silent.listen());
    int posts = 0;
    silent.setHandler([&](const fake::HttpRequest&) {
        ++posts;
        fake::HttpResponse r;
        r.delayMs = 600000;
        return r;
    });
    RemoteConn::endpoint = QStringLiteral("http://127.0.0.1:%1/pos/messagebroker/amf").arg(silent.port());
    // Far shorter than the first clock step below, so a post that obeyed this setting would
    // already have failed at the first check.
    RemoteConn::requestTimeout = 5;
    // Clock and trace capture are set up before the call, so that the time-out is counted on this
    // clock and the POST line is caught.
    rt::TestClock clock;
    rt::TraceCapture trace;
    LoginOutcome o;
    LoginFacadeService::loginCenter(QStringLiteral("ADMIN"), QStringLiteral("s3cret-pw"), QStringLiteral("H001"),
                                    QStringLiteral("LOGIN_TYPE_HOTEL"), onToken(o), onFault(o));
    ASSERT_TRUE(waitFor([&] { return posts == 1; }));
    // 599,999 + 1 makes the 600,000 ms. The fault must be there as soon as advance returns, as no
    // wait follows.
    clock.advance(599999);
    EXPECT_EQ(o.faults, 0);
    clock.advance(1);
    ASSERT_EQ(o.faults, 1);
    ASSERT_NE(o.error, nullptr);
    EXPECT_EQ(o.error->faultString, QStringLiteral("登录失败"));
    EXPECT_TRUE(o.error->extended(QStringLiteral("from")).isEmpty());
    const QString lines = trace.lines().join('\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("POST http://127.0.0.1:%1/pos/loginCenter").arg(silent.port())))
        << lines.toStdString();
    // Looks for a part of the password, so a shortened form of it in the trace would be noticed
    // too.
    EXPECT_FALSE(lines.contains(QStringLiteral("s3cret"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("ADMIN"))) << lines.toStdString();
}
