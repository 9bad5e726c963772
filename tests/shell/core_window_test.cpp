// The application object and the root window as the operator meets them at
// start: the update offer, the font scale, the keyboard lift and the window
// buttons.
#include "support/AppFixture.h"

#include "runtime/process/Process.h"
#include "util/UtilFixture.h"

#include "component/SoftKeyBoardController.h"
#include "component/ViewContainer.h"
#include "event/SoftKeyBoardEvent.h"
#include "ruvo/component/Button.h"
#include "ruvo/core/RuvoUI.h"
#include "runtime/core/AppDescriptor.h"
#include "shell/AssetImage.h"
#include "shell/LoginSupport.h"
#include "shell/LogoutView.h"
#include "shell/MainView.h"
#include "shell/NoltForPad.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "support/UiDriver.h"
#include "runtime/files/Files.h"
#include "util/config/LoadConfig.h"
#include "util/update/MySin.h"
#include "util/config/StaticVar.h"

#include <QImage>

namespace {

// The window is left unbuilt until a test calls start(), so that pictures, server answers and
// window hooks can be put in place first.
class StartUp : public testsupport::AppFixture {
protected:
    // Set in the constructor because it has to hold before AppFixture::SetUp runs.
    StartUp() { startWindow = false; }
    void SetUp() override
    {
        AppFixture::SetUp();
        MySin::setUpdateServer(web.url()); // the update check stays on this machine
        // Records the address instead of handing it to the system, so a test can check what would
        // have been opened.
        rt::process::setOpener([this](const QString& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override
    {
        // The window goes first, while the opener it may call is still there; the opener captures
        // this fixture and so must not outlive it.
        ui.reset();
        rt::process::setOpener(nullptr);
        AppFixture::TearDown();
    }
    void start() { startUi(); }
    // Writes a picture of one flat colour in the size of a window button, so that a pixel from its
    // middle identifies the picture shown.
    void picture(const QString& name, QRgb colour)
    {
        QDir().mkpath(program + "/assets");
        QImage img(40, 40, QImage::Format_ARGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(program + "/assets/" + name));
    }

    LoopbackWeb web;
    QStringList opened;
};

TEST_F(StartUp, UpdateOfferIsShownAndOpensItsAddressOnOk)
{
    // The address contains the running program's own id and version, so the answer is found only
    // if the check asks with both.
    const QString path = "/update/" + rt::AppDescriptor::current().id + "/" +
                         rt::AppDescriptor::current().versionNumber + "/version.json";
    web.answer(path, "{\"appVersion\":\"0.0.1\",\"profileVersion\":\"1\",\"navigateURL\":\"http://upd.test/get\","
                      "\"descript\":\"修复结账问题\"}");
    start();
    ASSERT_TRUE(spinUntil([&] { return !boxes().empty(); }));
    // the OK button only
    EXPECT_EQ(boxes(), std::vector{box("当前版本:" + rt::AppDescriptor::current().versionNumber +
                                           "\r\n更新版本:0.0.1\r\n修复结账问题", "版本更新")});
    // Showing the offer alone opens nothing; the address is used only after the answer.
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(answer("确定"));
    EXPECT_EQ(opened, QStringList{"http://upd.test/get"});
    // the login screen is up behind the offer
    EXPECT_TRUE(ui->find<LogoutView>());
}

TEST_F(StartUp, FailedUpdateCheckShowsNothing)
{
    start(); // nothing published: the server answers 404
    // The request reaches the server before the client has dealt with the 404. Waiting for the
    // pending count to drop to 0 as well keeps the check for boxes from passing too early.
    ASSERT_TRUE(spinUntil([&] { return web.requested.size() == 1 && rt::HttpClient::pendingCount() == 0; }));
    EXPECT_TRUE(boxes().empty()) << boxesText();
    EXPECT_TRUE(ui->find<LogoutView>());
}

TEST_F(StartUp, FontScaleFromTheUserSettings)
{
    // A missing setting and a stored 0 both give scale 1; 1.25 is taken as it is.
    const struct {
        QVariant stored;
        double scale;
    } cases[] = {{QVariant(), 1}, {QVariant(0), 1}, {QVariant(1.25), 1.25}};
    for (const auto& c : cases) {
        auto store = rt::SettingsStore::getLocal("nolt_pc");
        // An invalid QVariant stands for "never stored", so the key is removed, which also clears
        // what an earlier case left.
        if (!c.stored.isValid())
            store->remove("fontScale");
        else
            store->setValue("fontScale", c.stored);
        // A value no case expects: if the constructor did not write the scale, the 7 would remain
        // and the comparison fail.
        ruvo::RuvoUI::fontScale = 7;
        auto app = rt::make<NoltForPad>();
        EXPECT_DOUBLE_EQ(ruvo::RuvoUI::fontScale, c.scale) << c.stored.toString().toStdString();
        EXPECT_DOUBLE_EQ(app->width(), 1024);
        EXPECT_DOUBLE_EQ(app->height(), 769);
    }
}

TEST_F(StartUp, OnScreenKeyboardLiftsTheWindowContent)
{
    start();
    auto* kb = widgets::SoftKeyBoardController::getInstance();
    ASSERT_TRUE(kb);
    // Sends the controller's events directly, so the lift can be checked with chosen distances and
    // without a focused input.
    auto send = [&](const QString& type, double moveY) {
        model::SoftKeyBoardEvent e(type);
        e.moveY = moveY;
        kb->dispatchEvent(e);
    };
    send(model::SoftKeyBoardEvent::OPEN, 0);
    EXPECT_DOUBLE_EQ(ui->root().y(), 0);
    // A negative distance must not push the content down; the root stays at 0.
    send(model::SoftKeyBoardEvent::OPEN, -20);
    EXPECT_DOUBLE_EQ(ui->root().y(), 0);
    // The distance is applied upwards: moveY 120 puts the root at y -120, and closing brings it
    // back to 0.
    send(model::SoftKeyBoardEvent::OPEN, 120);
    EXPECT_DOUBLE_EQ(ui->root().y(), -120);
    send(model::SoftKeyBoardEvent::CLOSE, 0);
    EXPECT_DOUBLE_EQ(ui->root().y(), 0);
}

TEST_F(StartUp, CloseButtonAsksBeforeClosingTheWindow)
{
    int closes = 0, minimises = 0;
    // Both hooks are replaced by counters, so the clicks below are counted and no real window is
    // closed or minimised.
    MainView::closeWindow = [&] { ++closes; };
    MainView::minimizeWindow = [&] { ++minimises; };
    start();
    auto* main = MainView::instance();
    ASSERT_TRUE(main);
    auto* closeButton = main->closeButtonNode();
    auto* minButton = main->minimizeButtonNode();
    ASSERT_TRUE(closeButton && minButton);
    // 40 x 40 at the top edge: close at the right, minimise just left of it
    EXPECT_EQ(QRectF(closeButton->x(), closeButton->y(), closeButton->width(), closeButton->height()),
              QRectF(984, 0, 40, 40));
    EXPECT_EQ(QRectF(minButton->x(), minButton->y(), minButton->width(), minButton->height()),
              QRectF(944, 0, 40, 40));

    // Minimising acts at once, without a question.
    ASSERT_TRUE(ui->click(minButton));
    EXPECT_EQ(minimises, 1);
    EXPECT_TRUE(boxes().empty());

    // Cancel comes first because the counter runs on through the loop: it must still be 0 after
    // the first answer and 1 after the second.
    for (const QString label : {"取消", "确定"}) {
        ASSERT_TRUE(ui->click(closeButton));
        ui->stepFrame();
        EXPECT_EQ(boxes(), std::vector{box("是否确定退出系统?", "提示", {"确定", "取消"})});
        ASSERT_TRUE(answer(label));
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(closes, label == "确定" ? 1 : 0);
    }
}

TEST_F(StartUp, WindowButtonsShowTheirUpAndDownPictures)
{
    picture("close_up.png", qRgb(200, 0, 0));
    picture("close_down.png", qRgb(0, 0, 200));
    picture("minimizable_up.png", qRgb(0, 160, 0));
    start();
    ui->stepFrames(2);
    // The mask drops the alpha byte, leaving the colour: red 200 is 0xC8, hence 0xC80000. The
    // point is the middle of the close button, 984 + 20 across and 20 down.
    EXPECT_EQ(ui->pixel(1004, 20) & 0xFFFFFF, 0xC80000u);
    EXPECT_EQ(ui->pixel(964, 20) & 0xFFFFFF, 0x00A000u);
    // Pressed without release, so the down picture stays up long enough to be drawn and sampled.
    ui->stage().mouseDown(1004, 20);
    ui->stepFrames(2);
    EXPECT_EQ(ui->pixel(1004, 20) & 0xFFFFFF, 0x0000C8u);
    // The release completes a click and so brings up the question, which has to be answered before
    // the up picture is checked again.
    ui->stage().mouseUp(1004, 20);
    ui->stepFrames(2);
    ASSERT_TRUE(answer("取消")); // the press asked "是否确定退出系统?"
    ui->stepFrames(2);
    EXPECT_EQ(ui->pixel(1004, 20) & 0xFFFFFF, 0xC80000u);
}

TEST_F(StartUp, HalfASecondLaterTheConfigurationIsReadAndTheTouchBuildMayUseItsKeyboard)
{
    // The keyboard is switched on only when the touch build and a stored "T" come together; each
    // of the other two rows lacks one of them.
    const struct {
        const char* appId;
        const char* ownKeyboard;
        bool useSoftKeyBoard;
    } cases[] = {{"com.zarvelle.noltfortouch", "T", true},
                 {"com.zarvelle.noltfortouch", "F", false},
                 {"com.zarvelle.noltforpc", "T", false}};
    for (const auto& c : cases) {
        // Each case needs a newly built window, since the configuration is read after its start.
        // The old one is dropped before the state it used is reset.
        ui.reset();
        MainView::reset();
        widgets::ViewContainer::reset();
        // Known starting values, both different from what a successful read may leave, so a change
        // can be seen.
        StaticVar::useSoftKeyBoard = false;
        LoadConfig::orvyContext = "pos";
        rt::AppDescriptor::setCurrent(c.appId);
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_USER_OWNER_KEYBORD, c.ownKeyboard);
        ASSERT_TRUE(rt::files::writeText(program + "/config.xml",
                                         "<root><orvyPlatformURL/><orvyContext>hotelpos</orvyContext></root>"));
        testsupport::UiDriver::Options o;
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui = std::make_unique<testsupport::UiDriver>(o);
        ui->advance(450); // the fixture's start runs 600 ms at once
        EXPECT_EQ(LoadConfig::orvyContext, "pos") << c.appId;
        EXPECT_FALSE(StaticVar::useSoftKeyBoard);
        // Brings the test clock to 450 + 100 = 550 ms, just past the half second; together with
        // the checks before it this pins the read between 450 and 550 ms.
        ui->advance(100);
        EXPECT_EQ(LoadConfig::orvyContext, "hotelpos") << c.appId;
        EXPECT_EQ(StaticVar::useSoftKeyBoard, c.useSoftKeyBoard) << c.appId << " " << c.ownKeyboard;
    }
    // The flag is static and the last case need not be the one that leaves it off, so it is put
    // back for later tests.
    StaticVar::useSoftKeyBoard = false;
}

} // namespace
