/*
 * Runs the login classes against a fake server and checks both what was sent and what came back. A
 * login posts a form, takes the token from the reply and passes it to loginAppById; a fault in the
 * first reply ends it there. The result arrives as a success or failure LoginEvent, which run()
 * copies into an Outcome. The last test needs no server and checks how fault codes become failure
 * texts.
 */
#include "ShellFixture.h"

#include "dto/UserDto.h"
#include "event/LoginEvent.h"
#include "posserver/PosServer.h"
#include "service/ServiceAnalysis.h"
#include "service/vo/RemoteResults.h"
#include "shell/LoginConstant.h"
#include "shell/LoginUtil.h"
#include "shell/CardLoginUtil.h"
#include "shell/LoginUtil4QrCode.h"

namespace {

class LoginProtocol : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        registerServiceAliases();
        ServiceAnalysis::reset(false);
        server = std::make_unique<fake::PosServer>();
        ASSERT_TRUE(server->start());
        // The address is read only once the server has started. The session begins as invalid, so
        // a test that later finds it valid knows the login changed it.
        RemoteConn::url = server->baseUrl();
        RemoteConn::endpoint = server->endpoint();
        Service::session_invalid = true;
    }
    void TearDown() override
    {
        // The condition never holds, so this wait ends only by its limit of 30; it runs while the
        // server still exists.
        waitFor([] { return false; }, 30);
        server.reset();
        ShellFixture::TearDown();
    }

    // With done kept apart from ok, a login that never reported differs from one that failed.
    struct Outcome {
        bool done = false;
        bool ok = false;
        std::shared_ptr<model::UserDto> dto;
        QString error;
    };
    // Both listeners are attached before startLogin, so an event sent during that call is not
    // missed. The handler writes through a reference, so o must outlive the login. A failed ASSERT
    // leaves only this function, not the calling test.
    void run(const std::shared_ptr<LoginUtilBase>& l, Outcome& o)
    {
        auto take = [&o](rt::Event& e) {
            auto& le = static_cast<model::LoginEvent&>(e);
            o.done = true;
            o.ok = le.type() == model::LoginEvent::LOGIN_SUCCESS;
            o.dto = le.userDto;
            o.error = le.error;
        };
        l->addEventListener(model::LoginEvent::LOGIN_SUCCESS, take);
        l->addEventListener(model::LoginEvent::LOGIN_FAILED, take);
        l->startLogin();
        ASSERT_TRUE(waitFor([&o] { return o.done; }));
    }

    std::unique_ptr<fake::PosServer> server;
};

TEST_F(LoginProtocol, PasswordLoginEndToEnd)
{
    Outcome o;
    run(std::make_shared<LoginUtil>("1", "ADMIN", "123456", "H001", LoginConstant::LOGIN_TYPE_HOTEL,
                                    LoginConstant::CLIENT_TYPE_TAVELO),
        o);
    ASSERT_TRUE(o.ok) << o.error.toStdString();
    ASSERT_TRUE(o.dto && o.dto->user());
    EXPECT_EQ(o.dto->user()->code(), "ADMIN");
    EXPECT_FALSE(Service::session_invalid);
    EXPECT_TRUE(UserManager::getToken().startsWith("TKADMIN"));

    ASSERT_EQ(server->loginPosts().size(), 1);
    const auto& form = server->loginPosts()[0].fields;
    EXPECT_EQ(form.value("userName"), "ADMIN");
    EXPECT_EQ(form.value("typeCode"), "H001");
    EXPECT_EQ(form.value("type"), "LOGIN_TYPE_HOTEL");
    EXPECT_EQ(form.value("pwdMod"), "0");
    const auto calls = server->callsTo("loginAppById");
    ASSERT_EQ(calls.size(), 1);
    const rt::Value req = calls[0].arg(0);
    EXPECT_EQ(req.get("token").toString(), UserManager::getToken());
    EXPECT_EQ(req.get("loginTypeCode").toString(), "H001");
    EXPECT_EQ(req.get("clientType").toString(), "TAVELO");
    EXPECT_EQ(req.get("mac").toString(), MachineManager::getMac());
    EXPECT_EQ(req.get("ip").toString(), MachineManager::getIp());
    EXPECT_EQ(req.get("loginType").toString(), "LOGIN_TYPE_HOTEL");
    // the computer name has not been gathered on this system: sent empty, not left out
    EXPECT_TRUE(req.get("computerName").isString());
    EXPECT_EQ(req.get("computerName").toString(), "");
    EXPECT_TRUE(req.get("loginTimeClient").isDate());
    EXPECT_TRUE(req.get("runTimeClient").isDate());
    EXPECT_EQ(calls[0].arg(1).toString(), "1");
}

// A null answer fails the login with no user and no text, yet the invalid flag set in SetUp is
// cleared.
TEST_F(LoginProtocol, AbsentApplicationAnswerFailsWithoutTextButMarksTheSessionValid)
{
    server->scriptAnswer("loginAppById", rt::Value(nullptr));
    Outcome o;
    run(std::make_shared<LoginUtil>("1", "ADMIN", "123456", "H001", LoginConstant::LOGIN_TYPE_HOTEL, "TAVELO"), o);
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.dto);
    EXPECT_TRUE(o.error.isEmpty());
    EXPECT_FALSE(Service::session_invalid);
}

TEST_F(LoginProtocol, CardAndQrLoginsSendTheirOwnForms)
{
    Outcome card;
    run(std::make_shared<CardLoginUtil>("1", "STAFF-0001", "", "H001", LoginConstant::LOGIN_TYPE_HOTEL, "TAVELO"),
        card);
    EXPECT_TRUE(card.ok);
    // Posts pile up in the server across both logins, so the card form is entry 0 and the QR form
    // entry 1.
    EXPECT_EQ(server->loginPosts()[0].fields.value("cardCode"), "STAFF-0001");
    EXPECT_FALSE(server->loginPosts()[0].fields.contains("password"));

    Outcome qr;
    run(std::make_shared<LoginUtil4QrCode>("1", "ADMIN", "123456", "H001", LoginConstant::LOGIN_TYPE_HOTEL, "TAVELO",
                                           "1"),
        qr);
    EXPECT_TRUE(qr.ok);
    EXPECT_EQ(server->loginPosts()[1].fields.value("pwdMod"), "1");
}

// For code 500 the server's own string, "anything", gives way to a fixed text, and the second step
// is not sent.
TEST_F(LoginProtocol, ServerFaultGivesItsTextAndClearsTheChannel)
{
    server->scriptLoginReply("faultCode=500;faultString=anything;faultDetail=");
    Outcome o;
    run(std::make_shared<LoginUtil>("1", "ADMIN", "bad", "H001", LoginConstant::LOGIN_TYPE_HOTEL, "TAVELO"), o);
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.dto);
    EXPECT_EQ(o.error, "用户名或密码错误！");
    EXPECT_TRUE(server->callsTo("loginAppById").isEmpty());
}

TEST_F(LoginProtocol, UnreachableLoginCentreFailsWithoutText)
{
    // Stopped only after SetUp stored its address, so the login has a target where nothing
    // listens.
    server->stop();
    Outcome o;
    run(std::make_shared<LoginUtil>("1", "ADMIN", "123456", "H001", LoginConstant::LOGIN_TYPE_HOTEL, "TAVELO"), o);
    EXPECT_FALSE(o.ok);
    // Null, not merely empty: the login gave no text, and LoginEvent then supplies its own
    // default.
    EXPECT_TRUE(o.error.isNull());
    EXPECT_EQ(model::LoginEvent("loginFailed", nullptr, o.error).failureText(), "登录失败");
}

TEST_F(LoginProtocol, EmptyReplyIsAnEmptyToken)
{
    server->scriptLoginReply("");
    Outcome o;
    run(std::make_shared<LoginUtil>("1", "ADMIN", "123456", "H001", LoginConstant::LOGIN_TYPE_HOTEL, "TAVELO"), o);
    // the server refuses the empty token; step 2 was sent with it
    const auto calls = server->callsTo("loginAppById");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].arg(0).get("token").toString(), "");
    EXPECT_FALSE(o.ok);
}

TEST(LoginFailureText, ByFaultCode)
{
    // The "from" entry decides whether a code is translated: the last check shows that 500 without
    // it gives null.
    auto marked = [](const QString& code, const QString& string, const QString& detail) {
        auto e = rt::ErrorMessage::make(code, string, detail);
        auto ext = rt::Object::make();
        ext->set("from", rt::Value("ZV"));
        e->extendedData = rt::Value(ext);
        return e;
    };
    // For code 1 a detail of three spaces counts as blank and gives the fixed text, while a filled
    // one is used as it is. Code 777 falls back to its fault string, and 778, with nothing to
    // show, gives an empty text.
    const struct {
        const char *code, *string, *detail, *text;
    } cases[] = {
        {"498", "", "", "酒店代码不存在，请联系软件提供商！"},
        {"501", "", "", "用户不存在！"},
        {"500", "whatever", "", "用户名或密码错误！"},
        {"1", "", "   ", "抱歉，权限不足，无法进入系统，请联系系统管理员！"},
        {"1", "", "该用户无收银权限", "该用户无收银权限"},
        {"494", "", "", "用户处于锁定状态，无法使用应用！"},
        {"777", "其它错误", "", "其它错误"},
        {"778", "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoginUtilBase::failureText(marked(c.code, c.string, c.detail)), QString::fromUtf8(c.text)) << c.code;
    EXPECT_TRUE(LoginUtilBase::failureText(rt::ErrorMessage::make("500", "x")).isNull());
}

} // namespace
