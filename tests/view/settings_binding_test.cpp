// The pages "粉丝平台" (binding the user to the fan service by a QR code) and
// "扫码点菜配置" (the public address of scan ordering).
#include "SettingsFixture.h"

#include "component/TitleTextInput.h"
#include "entity/QRCodeRSDto.h"
#include "ruvo/component/Image.h"
#include "util/config/StaticVar.h"
#include "view/settingview/SettingViewPlumoraLinkView.h"
#include "view/settingview/SettingViewWechatManage.h"

#include <functional>
#include <variant>

namespace {

const QString kFinal[] = {"绑定成功", "二维码过期,刷新重试", "扫描出错,刷新重试", "服务不可用,刷新重试"};

class SettingsBinding : public SettingsFixture {
protected:
    views::SettingViewPlumoraLinkView* open()
    {
        auto* p = openPage<views::SettingViewPlumoraLinkView>("粉丝平台");
        EXPECT_TRUE(p);
        return p;
    }
    // The status answers lined up at the fan service, in order.
    void lineUp(const QStringList& codes)
    {
        for (const QString& c : codes)
            server->db().exec("INSERT INTO plumora_link_status (result_code) VALUES (?)", {rt::Value(c)});
    }
    bool finished(views::SettingViewPlumoraLinkView* p)
    {
        for (const QString& f : kFinal)
            if (p->status() == f)
                return true;
        return false;
    }
    // A click on the button, and the chain it starts run to its end.
    void bind(views::SettingViewPlumoraLinkView* p)
    {
        const int before = int(server->callsTo("getLinkStatus").size() + server->callsTo("generateLinkQRCode").size());
        ui->advance(600);
    ASSERT_TRUE(ui->click(p->linkButton()));
        ASSERT_TRUE(until([&] {
            const int now = int(server->callsTo("getLinkStatus").size() + server->callsTo("generateLinkQRCode").size());
            return now > before && finished(p);
        }));
        settle();
    }
    // Runs the network until `done` holds with no request under way; the
    // test clock stays where it is, so no timer of the page fires meanwhile.
    bool held(const std::function<bool()>& done)
    {
        return testsupport::runUntil([&] { return testsupport::nothingUnderWay() && done(); }, [] {}, 10000);
    }
    int queries() const { return int(server->callsTo("getLinkStatus").size()); }
    static bool imageShown(views::SettingViewPlumoraLinkView* p)
    {
        return std::holds_alternative<std::shared_ptr<rt::BitmapData>>(p->qrImage()->source());
    }
};

TEST_F(SettingsBinding, ACodeIsAskedShownAndQueriedUntilBound)
{
    auto* p = open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->status(), "获取二维码");
    EXPECT_TRUE(ui->findByText("扫码绑定微信账号快捷登录", p));
    EXPECT_TRUE(server->callsTo("generateLinkQRCode").isEmpty());
    lineUp({"1304", "", "0"});
    bind(p);
    const auto asked = server->callsTo("generateLinkQRCode");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].destination, "plumoraMainFacadeService");
    EXPECT_EQ((QStringList{asked[0].arg(0).toString(), asked[0].arg(1).toString(), asked[0].arg(2).toString()}),
              (QStringList{"1", "11", "ADMIN"}));
    const QString scene = db("SELECT MAX(scene_id) FROM plumora_link")[0][0];
    const auto queries = server->callsTo("getLinkStatus");
    ASSERT_EQ(queries.size(), 3);
    for (const auto& q : queries)
        EXPECT_EQ((QStringList{q.arg(0).toString(), q.arg(1).toString(), q.arg(2).toString()}),
                  (QStringList{"1", "11", scene}));
    EXPECT_EQ(p->status(), "绑定成功");
    EXPECT_FALSE(imageShown(p));
    ASSERT_TRUE(until([&] { return server->callsTo("updatePlumoraPopAfter").size() == 1; }));
    settle();
    EXPECT_EQ(db("SELECT bound, pop_after, user_code FROM plumora_link"), (std::vector<QStringList>{{"T", "T", "ADMIN"}}));
    EXPECT_FALSE(StaticVar::curLinkQRDto);
    EXPECT_FALSE(ui->savePng("settings_binding_bound").isEmpty());
}

// A code waiting to be scanned is asked about once a second of the test
// clock, never back to back, and no more once the page is left: neither
// from the pause under way nor from an answer that comes after leaving.
TEST_F(SettingsBinding, TheStatusIsAskedOnceASecondWhileThePageIsShown)
{
    auto* p = open();
    ASSERT_TRUE(p);
    lineUp({"1304", "1304", "1304", "1304", "1304", "1304", "1304", "1304"});
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->linkButton()));
    ASSERT_TRUE(held([&] { return queries() >= 1; }));
    EXPECT_EQ(queries(), 1);
    EXPECT_EQ(p->status(), "二维码获取成功");
    EXPECT_TRUE(imageShown(p));
    ui->advance(999);
    ASSERT_TRUE(held([] { return true; }));
    EXPECT_EQ(queries(), 1);
    for (int second = 2; second <= 4; ++second) {
        ui->advance(second == 2 ? 1 : 1000);
        ASSERT_TRUE(held([&] { return queries() >= second; }));
        EXPECT_EQ(queries(), second);
    }
    EXPECT_EQ(p->status(), "二维码获取成功");
    // left while the page waits for the next second
    choose("其他设置");
    for (int s = 0; s < 5; ++s) {
        ui->advance(1000);
        ASSERT_TRUE(held([] { return true; }));
    }
    EXPECT_EQ(queries(), 4);

    // left while a query is out: its "not yet scanned" asks no more
    choose("粉丝平台");
    ASSERT_EQ(page<views::SettingViewPlumoraLinkView>(), p);
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->linkButton()));
    ASSERT_TRUE(held([&] { return queries() >= 5; }));
    server->scriptDelay("getLinkStatus", 300);
    ui->advance(1000);
    ASSERT_TRUE(until([&] { return queries() >= 6; }));
    choose("其他设置");
    ASSERT_TRUE(held([] { return true; }));
    for (int s = 0; s < 5; ++s) {
        ui->advance(1000);
        ASSERT_TRUE(held([] { return true; }));
    }
    EXPECT_EQ(queries(), 6);
    EXPECT_EQ(server->callsTo("generateLinkQRCode").size(), 2);
    EXPECT_EQ(db("SELECT COUNT(*) FROM plumora_link_status")[0][0], "2");
}

// Each final answer, and a fault of either call, as the operator reads it on
// the button; a later click always asks for a new code.
TEST_F(SettingsBinding, FinalStatesAndFaults)
{
    auto* p = open();
    ASSERT_TRUE(p);
    const struct {
        QStringList codes;
        const char* faultOf;   // "" for none
        const char* label;
        int queries;
        bool image;   // the code still shown
    } cases[] = {
        {{"1306"}, "", "绑定成功", 1, false},
        {{"1305"}, "", "二维码过期,刷新重试", 1, true},
        {{"1304", "1303"}, "", "二维码过期,刷新重试", 2, true},
        {{"7"}, "", "扫描出错,刷新重试", 1, true},
        {{}, "getLinkStatus", "服务不可用,刷新重试", 1, true},
        {{}, "generateLinkQRCode", "服务不可用,刷新重试", 0, false},
    };
    int generated = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label + std::string(" ") + c.faultOf);
        p->qrImage()->setSource(ruvo::ImageSource{});
        const int before = int(server->callsTo("getLinkStatus").size());
        lineUp(c.codes);
        if (*c.faultOf)
            server->scriptFault(c.faultOf, "Server.Processing", "粉丝服务不可用");
        p->linkButton()->setLabel("获取二维码");
        ui->advance(600);
        ASSERT_TRUE(ui->click(p->linkButton()));
        ++generated;
        EXPECT_TRUE(until([&] {
            return p->status() == c.label && int(server->callsTo("generateLinkQRCode").size()) == generated &&
                   int(server->callsTo("getLinkStatus").size()) - before == c.queries;
        }));
        settle();
        EXPECT_EQ(server->callsTo("generateLinkQRCode").size(), generated);
        EXPECT_EQ(int(server->callsTo("getLinkStatus").size()) - before, c.queries);
        EXPECT_EQ(p->status(), c.label);
        EXPECT_EQ(imageShown(p), c.image);
        EXPECT_FALSE(StaticVar::curLinkQRDto);
        // the page handles its faults: no message of the common routing
        EXPECT_TRUE(boxes().empty()) << boxesText();
        if (c.image && QString(c.label) == "二维码过期,刷新重试")
            EXPECT_FALSE(ui->savePng("settings_binding_expired").isEmpty());
    }
    // a session marked invalid: the fault path without a call
    Service::session_invalid = true;
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->linkButton()));
    settle();
    EXPECT_EQ(p->status(), "服务不可用,刷新重试");
    EXPECT_EQ(server->callsTo("generateLinkQRCode").size(), generated);
    Service::session_invalid = false;
}

// A click while the first status query is open shows the same code again
// without the server and starts a second chain; once the code's time is up
// (exactly), or for another user, a new code is asked for.
TEST_F(SettingsBinding, TheCachedCodeServesOnlyItsUserWhileValid)
{
    auto* p = open();
    ASSERT_TRUE(p);
    lineUp({"1305", "1305"});
    server->scriptDelay("getLinkStatus", 400);
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->linkButton()));
    ASSERT_TRUE(until([&] { return server->callsTo("getLinkStatus").size() == 1; }));
    EXPECT_EQ(p->status(), "二维码获取成功");
    EXPECT_TRUE(imageShown(p));
    EXPECT_FALSE(ui->savePng("settings_binding_code").isEmpty());
    ASSERT_TRUE(StaticVar::curLinkQRDto);
    server->scriptDelay("getLinkStatus", 400);
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->linkButton()));
    ASSERT_TRUE(until([&] { return server->callsTo("getLinkStatus").size() == 2 && finished(p); }));
    settle();
    EXPECT_EQ(server->callsTo("generateLinkQRCode").size(), 1);
    const auto q = server->callsTo("getLinkStatus");
    EXPECT_EQ(q[0].arg(2).toString(), q[1].arg(2).toString());

    // a code whose time ends exactly now counts as expired
    lineUp({"1305"});
    server->scriptDelay("getLinkStatus", 400);
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->linkButton()));
    ASSERT_TRUE(until([&] { return server->callsTo("getLinkStatus").size() == 3; }));
    ASSERT_TRUE(StaticVar::curLinkQRDto);
    const QDateTime created = StaticVar::curLinkQRDto->createDatetime();
    lineUp({"1305"});
    ui->advance(600);
    ui->clock().setWall(created.addSecs(StaticVar::curLinkQRDto->expireSeconds()));
    ASSERT_TRUE(ui->click(p->linkButton()));
    ASSERT_TRUE(until([&] { return server->callsTo("generateLinkQRCode").size() == 3 && finished(p); }));

    // another user logged in while the first user's query is open
    lineUp({"1305", "1305"});
    server->scriptDelay("getLinkStatus", 400);
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->linkButton()));
    ASSERT_TRUE(until([&] { return server->callsTo("generateLinkQRCode").size() == 4 && StaticVar::curLinkQRDto; }));
    testsupport::loginAs("WANG");
    ui->advance(600);
    ASSERT_TRUE(ui->click(p->linkButton()));
    ASSERT_TRUE(until([&] { return server->callsTo("generateLinkQRCode").size() == 5; }));
    EXPECT_EQ(server->callsTo("generateLinkQRCode")[4].arg(2).toString(), "WANG");
    ASSERT_TRUE(until([&] { return finished(p) && db("SELECT COUNT(*) FROM plumora_link_status")[0][0] == "0"; }));
    settle();
}

TEST_F(SettingsBinding, ScanOrderingAddressIsSentAsTyped)
{
    auto* p = openPage<views::SettingViewWechatManage>("扫码点菜配置");
    ASSERT_TRUE(p);
    EXPECT_TRUE(ui->findByText("设置餐饮服务器映射到公网上的ip地址和端口号...", p));
    EXPECT_FALSE(p->addressInput()->editable());
    EXPECT_TRUE(testsupport::UiDriver::isShown(p->editButton()));
    EXPECT_FALSE(testsupport::UiDriver::isShown(p->saveButton()));
    pressButton(p->editButton());
    EXPECT_TRUE(p->addressInput()->editable());
    EXPECT_TRUE(p->portInput()->editable());
    EXPECT_FALSE(testsupport::UiDriver::isShown(p->editButton()));
    EXPECT_FALSE(ui->savePng("settings_scan_ordering").isEmpty());
    // both empty: the registration code and two empty texts
    pressButton(p->saveButton());
    auto sent = server->callsTo("updatePosWecheatUrl");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].destination, "posSystemFacade");
    EXPECT_EQ((QStringList{sent[0].arg(0).toString(), sent[0].arg(1).toString(), sent[0].arg(2).toString()}),
              (QStringList{"LOCAL01", "", ""}));
    EXPECT_FALSE(p->addressInput()->editable());
    EXPECT_TRUE(boxes().empty()) << boxesText();

    pressButton(p->editButton());
    p->addressInput()->setText("58.33.12.7");
    p->portInput()->setText("8090");
    settle();
    pressButton(p->saveButton());
    EXPECT_EQ(db("SELECT server_code, server_ip, port FROM pos_wechat_url"),
              (std::vector<QStringList>{{"LOCAL01", "58.33.12.7", "8090"}}));
    // the texts stay between visits, read-only as left
    choose("密码修改");
    choose("扫码点菜配置");
    EXPECT_EQ(p->addressInput()->text(), "58.33.12.7");
    EXPECT_EQ(p->portInput()->text(), "8090");
    EXPECT_FALSE(p->addressInput()->editable());
    // a fault: no message of the page, the texts kept
    pressButton(p->editButton());
    server->scriptFault("updatePosWecheatUrl", "Server.Processing", "数据库忙");
    pressButton(p->saveButton());
    ui->answerAll("确定");
    settle();
    EXPECT_EQ(p->portInput()->text(), "8090");
    EXPECT_FALSE(p->portInput()->editable());
}

} // namespace
