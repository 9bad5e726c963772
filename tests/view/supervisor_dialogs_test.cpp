// The supervisor dialogs: FunctionPasswordView (a request beyond the role
// limits, decided by the server under a supervisor's identity) and
// AuthorizationWnd (a right lent for one action), against the test server.
#include "DiscountFixture.h"

#include "entity/PosMaster.h"
#include "runtime/core/Trace.h"
#include "view/dialogs/AuthorizationWnd.h"
#include "view/dialogs/FunctionPasswordView.h"

namespace {

using views::AuthorizationWnd;
using views::FunctionPasswordView;
using views::SupervisorCheckPanel;

class SupervisorDialogs : public DiscountFixture {
protected:
    std::shared_ptr<FunctionPasswordView> openCheck(const Fields& fields)
    {
        return open<FunctionPasswordView>("FunctionPasswordView", fields, "init", false,
                                          {FunctionPasswordView::ROLE_SUCCESS, FunctionPasswordView::ROLE_SUCCESS_EVENT});
    }
    std::shared_ptr<AuthorizationWnd> openAuth(const QString& right)
    {
        auto w = open<AuthorizationWnd>("AuthorizationWnd", {{"authCode", rt::Value(right)}}, "init", false,
                                        {AuthorizationWnd::AUTHORIZATION_SUCCESS});
        if (w)
            w->callback = [this] { raised << "callback"; };
        return w;
    }
    // The identity and flag of the last supervisor check the server received.
    QStringList lastCheck()
    {
        const auto calls = server->callsTo("updatePosMasterByPosRole");
        if (calls.isEmpty())
            return {};
        const auto& c = calls.back();
        const rt::Value u = c.arg(3);
        auto t = [](const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); };
        return {t(c.arg(1)), t(c.arg(2)), t(u.get("code")), t(u.get("password")), t(u.get("cardno")),
                t(u.get("hotelGroupId")), t(u.get("hotelId")), t(c.arg(4)), t(c.arg(5))};
    }
};

// Both dialogs refuse empty inputs with their own texts and send nothing.
TEST_F(SupervisorDialogs, EmptyInputsAreRefused)
{
    struct Case {
        const char* dialog;
        bool card;
        QString code, password, expected;
    };
    const Case cases[] = {
        {"FunctionPasswordView", false, "", "x", "工号不能为空"},
        {"FunctionPasswordView", false, "boss", "", "密码不能为空"},
        {"FunctionPasswordView", true, "", "", "卡号不能为空"},
        {"AuthorizationWnd", false, "", "x", "工号不能为空"},
        {"AuthorizationWnd", false, "boss", "", "密码不能为空"},
        {"AuthorizationWnd", true, "", "", "卡号不能为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.expected.toStdString());
        std::shared_ptr<SupervisorCheckPanel> d;
        if (QString(c.dialog) == "AuthorizationWnd")
            d = openAuth("pos!posCashier!addInvoice");
        else
            d = openCheck({{"checkFlag", rt::Value("4")}, {"dsc", rt::Value("0.70")}, {"amount5", rt::Value("P2612270001")}});
        ASSERT_TRUE(d);
        EXPECT_EQ(d->title(), "功能验证");
        if (c.card) {
            press(d->modeButton());
            press(d->okButton());
        } else {
            if (!c.code.isEmpty())
                typeInto(d->codeRow(), c.code);
            if (!c.password.isEmpty())
                typeInto(d->passwordRow(), c.password);
            press(d->okButton());
        }
        EXPECT_EQ(boxes(), onlyBox(c.expected, "提示"));
        answer();
        EXPECT_TRUE(shown(d.get()));
        ruvo::PopUpManager::removePopUp(d.get());
        settle();
    }
    EXPECT_TRUE(server->callsTo("updatePosMasterByPosRole").isEmpty());
    EXPECT_TRUE(server->callsTo("saveLogAndAuthorization").isEmpty());
    EXPECT_TRUE(raised.isEmpty());
}

// A whole-bill rate approved by a manager: the server applies it to the
// linked bills and answers "授权成功"; the dialog raises "roleSuccess" and closes.
TEST_F(SupervisorDialogs, AManagerApprovesAWholeBillRate)
{
    auto d = openCheck({{"checkFlag", rt::Value("4")}, {"dsc", rt::Value("0.70")},
                        {"amount5", rt::Value("P2612270003,P2612270004")}});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->modeButton()->label(), "刷卡验证");
    EXPECT_TRUE(shown(d->codeRow()));
    EXPECT_FALSE(shown(d->cardRow()));
    EXPECT_FALSE(ui->savePng("function_password_view").isEmpty());
    byPassword(*d, "boss", "Boss#2026");
    EXPECT_EQ(lastCheck(), (QStringList{"0", "40", "BOSS", "Boss#2026", "", "1", "11", "0.70", "P2612270003,P2612270004"}));
    EXPECT_EQ(raised, (QStringList{"roleSuccess"}));
    EXPECT_FALSE(shown(d.get()));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(bill("P2612270003"), (QStringList{"0.3", "32.4", "M02", "BOSS"}));
    EXPECT_EQ(bill("P2612270004"), (QStringList{"0.3", "27", "M02", "BOSS"}));
    EXPECT_EQ(lines("P2612270003"), (QStringList{"9104:0.3/22.8", "9105:0.3/9.6"}));
}

// What each answer does, by kind: only a treat takes the code path, and only
// for "授权成功" followed by a code; every other answer but "授权成功" is a
// refusal shown as written.
TEST_F(SupervisorDialogs, AnswersByKind)
{
    struct Case {
        QString kind;
        rt::Value answer;
        QStringList events;
        QString box;   // "" none
        bool closes;
    };
    const Case cases[] = {
        {"3", rt::Value("授权成功,BOSS"), {"roleSuccessEvent", "code:BOSS"}, "", true},
        {"3", rt::Value("授权成功"), {"roleSuccess"}, "", true},
        {"3", rt::Value("授权人款待额度不足,剩余额度:100.00"), {}, "授权人款待额度不足,剩余额度:100.00", false},
        {"3", rt::Value("授权成功,"), {}, "授权成功,", false},
        {"4", rt::Value("授权成功,BOSS"), {}, "授权成功,BOSS", false},
        {"4", rt::Value("授权成功"), {"roleSuccess"}, "", true},
        {"1", rt::Value("工号或密码错误"), {}, "工号或密码错误", false},
        {"2", rt::Value(1), {}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toStdString() + " " + c.answer.toString().toStdString());
        raised.clear();
        auto d = openCheck({{"checkFlag", rt::Value(c.kind)}, {"dsc", rt::Value("10.00")}, {"amount5", rt::Value("ENT")}});
        ASSERT_TRUE(d);
        server->scriptAnswer("updatePosMasterByPosRole", c.answer);
        byPassword(*d, "boss", "Boss#2026");
        EXPECT_EQ(raised, c.events);
        EXPECT_EQ(boxes(), onlyBox(c.box, "提示"));
        EXPECT_EQ(shown(d.get()), !c.closes);
        ui->answerAll("确定");
        ruvo::PopUpManager::removePopUp(d.get());
        settle();
    }
}

// A treat over a shift leader's quota: the server's refusal holds a comma and
// stays a refusal; the manager then approves it by card (the same kind with
// the card digit), and his code comes back.
TEST_F(SupervisorDialogs, ATreatRefusedThenApprovedByCard)
{
    auto pm = std::make_shared<model::PosMaster>();
    pm->setAmount("250.00");
    auto d = openCheck({{"checkFlag", rt::Value("3")}, {"posMaster", rt::Value(std::static_pointer_cast<rt::Object>(pm))}, {"dsc", rt::Value(" 80.00 ")},
                        {"amount5", rt::Value("ENT")}});
    ASSERT_TRUE(d);
    byPassword(*d, "lead", "lead-88");
    EXPECT_EQ(lastCheck(), (QStringList{"0", "30", "LEAD", "lead-88", "", "1", "11", " 80.00 ", "ENT"}));
    EXPECT_EQ(server->callsTo("updatePosMasterByPosRole").back().arg(0).get("amount").toString(), "250.00");
    EXPECT_EQ(boxes(), onlyBox("授权人款待额度不足,剩余额度:50.00", "提示"));
    EXPECT_TRUE(raised.isEmpty());
    answer();
    ASSERT_TRUE(shown(d.get()));

    byCard(*d, "CARD-7000");
    EXPECT_EQ(lastCheck(), (QStringList{"0", "31", "", "", "CARD-7000", "1", "11", " 80.00 ", "ENT"}));
    EXPECT_EQ(raised, (QStringList{"roleSuccessEvent", "code:BOSS"}));
    EXPECT_FALSE(shown(d.get()));

    // reopened: still in card mode, the card input empty
    ruvo::PopUpManager::addPopUp(d, nullptr, false, true);
    d->init();
    ui->stepFrames(2);
    EXPECT_TRUE(d->cardMode());
    EXPECT_EQ(d->modeButton()->label(), "密码验证");
    EXPECT_TRUE(shown(d->cardRow()));
    EXPECT_FALSE(shown(d->codeRow()));
    EXPECT_EQ(d->cardRow()->text(), "");
    EXPECT_FALSE(ui->savePng("function_password_view_card").isEmpty());
}

// A line discount approved: the server writes it on the line; an id that
// does not fit 32 bits is refused before anything is sent.
TEST_F(SupervisorDialogs, LineDiscountAndItsId)
{
    auto d = openCheck({{"checkFlag", rt::Value("2")}, {"id", rt::Value("4294976397")}, {"dsc", rt::Value("3.80")},
                        {"amount5", rt::Value("0.90")}});
    ASSERT_TRUE(d);
    byPassword(*d, "boss", "Boss#2026");
    EXPECT_EQ(boxes(), onlyBox(FunctionPasswordView::kBadId, "提示"));
    EXPECT_TRUE(server->callsTo("updatePosMasterByPosRole").isEmpty());
    answer();

    ASSERT_TRUE(d->setOpenerField("id", rt::Value("9101")));
    press(d->okButton());
    EXPECT_EQ(lastCheck().mid(0, 2), (QStringList{"9101", "20"}));
    EXPECT_EQ(raised, (QStringList{"roleSuccess"}));
    EXPECT_EQ(lines("P2612270001"), (QStringList{"9101:0.1/3.8", "9102:/"}));
}

// Neither a password nor a card number reaches the trace, whatever the answer.
TEST_F(SupervisorDialogs, SecretsStayOutOfTheTrace)
{
    rt::TraceCapture trace;
    auto d = openCheck({{"checkFlag", rt::Value("4")}, {"dsc", rt::Value("0.90")}, {"amount5", rt::Value("P2612270001")}});
    byPassword(*d, "boss", "wrong-Secret9");
    answer();
    byCard(*d, "CARD-7000");
    auto w = openAuth("pos!posCashier!addInvoice");
    byPassword(*w, "boss", "Boss#2026");
    auto w2 = openAuth("pos!posCashier!addInvoice");
    byCard(*w2, "CARD-7001");
    answer();
    ASSERT_EQ(server->callsTo("updatePosMasterByPosRole").size(), 2);
    ASSERT_EQ(server->callsTo("saveLogAndAuthorization").size(), 2);
    for (const QString secret : {"wrong-Secret9", "Boss#2026", "CARD-7000", "CARD-7001"})
        EXPECT_FALSE(trace.contains(secret)) << secret.toStdString() << "\n" << trace.lines().join("\n").toStdString();
}

// A lent right: only the exact "授权成功" approves; the approval is logged by
// the server; "取消" calls the callback without the event.
TEST_F(SupervisorDialogs, AuthorizationLendsARight)
{
    struct Case {
        QString code, password;
        rt::Value scripted;   // undefined: the server decides
        QString box;
    };
    const Case refusals[] = {
        {"lead", "lead-88", rt::Value(), "授权人没有此权限"},
        {"boss", "nope", rt::Value(), "工号或密码错误"},
        {"boss", "Boss#2026", rt::Value("授权成功,BOSS"), "授权成功,BOSS"},
    };
    auto w = openAuth("pos!posCashier!addInvoice");
    ASSERT_TRUE(w);
    EXPECT_FALSE(ui->savePng("authorization_wnd").isEmpty());
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.box.toStdString());
        if (!c.scripted.isUndefined())
            server->scriptAnswer("saveLogAndAuthorization", c.scripted);
        byPassword(*w, c.code, c.password);
        EXPECT_EQ(boxes(), onlyBox(c.box, "提示"));
        answer();
        EXPECT_TRUE(shown(w.get()));
    }
    EXPECT_TRUE(raised.isEmpty());
    EXPECT_TRUE(db("SELECT id FROM pos_authorization_log").empty());

    byPassword(*w, "boss", "Boss#2026");
    const auto call = server->callsTo("saveLogAndAuthorization").back();
    EXPECT_EQ(call.arg(0).get("code").toString(), "BOSS");
    EXPECT_EQ(call.arg(1).toString(), "pos!posCashier!addInvoice");
    EXPECT_EQ(call.args.size(), 2u);
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_EQ(raised, (QStringList{"authorizationSuccess", "callback"}));
    EXPECT_FALSE(shown(w.get()));
    EXPECT_EQ(db("SELECT user_code, auth_code FROM pos_authorization_log"),
              (std::vector<QStringList>{{"BOSS", "pos!posCashier!addInvoice"}}));

    raised.clear();
    auto again = openAuth("pos!posCashier!addInvoice");
    press(again->cancelButton());
    EXPECT_EQ(raised, (QStringList{"callback"}));
    EXPECT_FALSE(shown(again.get()));
}

} // namespace
