// The touch build's on-screen keyboard in the whole program: the window rises
// so that an input low on the screen ends just above the keys, while the
// keyboard stays at the bottom of the window, whatever the window's size.
#include "support/AppFixture.h"

#include "component/CusTextInput.h"
#include "component/SoftKeyBoard.h"
#include "component/SoftKeyBoardLift.h"
#include "component/ViewContainer.h"
#include "runtime/core/AppDescriptor.h"
#include "util/config/EncryptedLocalStoreUtil.h"

namespace {

class KeyboardLift : public testsupport::AppFixture {
protected:
    KeyboardLift() { startWindow = false; }
    void SetUp() override
    {
        AppFixture::SetUp();
        // the touch build, on a workstation that uses its own keyboard
        rt::AppDescriptor::setCurrent("com.zarvelle.noltfortouch");
        EncryptedLocalStoreUtil::setItem(EncryptedLocalStoreUtil::IS_USER_OWNER_KEYBORD, "T");
    }
    void TearDown() override
    {
        stop();
        rt::AppDescriptor::reset();
        AppFixture::TearDown();
    }
    // The program on a stage of that size, past its deferred start-up.
    void start(int w, int h)
    {
        stop();
        testsupport::UiDriver::Options o;
        o.stageWidth = w;
        o.stageHeight = h;
        o.explicitSize = false; // the program sizes itself: 1024 x 769, scaled to the stage
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui = std::make_unique<testsupport::UiDriver>(o);
        ui->advance(600);
    }
    void stop()
    {
        ui.reset();
        widgets::SoftKeyBoard::reset();
        widgets::SoftKeyBoardLift::reset();
        MainView::reset();
        widgets::ViewContainer::reset();
    }
    static double stageY(const rt::DisplayObject* o, double y) { return o->localToGlobal(QPointF(0, y)).y(); }
};

TEST_F(KeyboardLift, TheInputEndsOnTheKeyboardsTopWhichStaysAtTheBottomOfTheWindow)
{
    const struct {
        int w, h;
    } stages[] = {{1024, 769}, {1920, 1080}, {1280, 1024}};
    for (const auto& st : stages) {
        SCOPED_TRACE(QString("stage %1 x %2").arg(st.w).arg(st.h).toStdString());
        start(st.w, st.h);
        ASSERT_TRUE(StaticVar::useSoftKeyBoard);
        double s, x0, y0;
        NoltForPad::layoutFor(st.w, st.h, &s, &x0, &y0);
        // the window's own y of a point shown at stage y
        auto windowY = [&](double stageYValue) { return (stageYValue - y0) / s; };

        // an input low in the window: its bottom edge at 700
        auto input = rt::make<widgets::CusTextInput>();
        input->setX(100);
        input->setY(660);
        input->setWidth(200);
        input->setHeight(40);
        ui->root().addChild(input);
        ui->stepFrames(2);
        ASSERT_NEAR(windowY(stageY(input.get(), 40)), 700, 1e-6);

        // the login screen's focused input opened the keyboard at start: "确认" closes it
        if (widgets::SoftKeyBoard::isOpen())
            tapKey(QStringLiteral("确认"));
        ASSERT_FALSE(widgets::SoftKeyBoard::isOpen());
        ASSERT_TRUE(ui->click(input));
        ui->stepFrames(2);
        ASSERT_TRUE(widgets::SoftKeyBoard::isOpen());
        auto* kb = widgets::SoftKeyBoard::instance.get();
        auto check = [&](const char* when) {
            // the whole window rose by 222 window units ...
            EXPECT_NEAR(ui->root().y(), y0 - 222 * s, 1e-6) << when;
            // ... and the keyboard stayed at the bottom of the window,
            EXPECT_NEAR(windowY(stageY(kb, 0)), 478, 1e-6) << when;
            EXPECT_NEAR(windowY(stageY(kb, kb->height())), 768, 1e-6) << when;
            // so the input's bottom edge meets the keyboard's top edge
            EXPECT_NEAR(stageY(input.get(), input->height()), stageY(kb, 0), 1e-6) << when;
        };
        check("lifted");
        // a later display update keeps the lift
        ui->root().invalidateDisplayList();
        ui->stepFrames(2);
        check("after a display update");
        if (st.w == 1920)
            ui->savePng(QStringLiteral("shell_keyboard_lift_1920x1080"));

        // the keys type into the lifted input
        tapKey(QStringLiteral("5"));
        EXPECT_EQ(input->text(), QStringLiteral("5"));
        // "确认" puts the window back
        tapKey(QStringLiteral("确认"));
        EXPECT_FALSE(widgets::SoftKeyBoard::isOpen());
        EXPECT_NEAR(ui->root().y(), y0, 1e-6);
        EXPECT_NEAR(windowY(stageY(input.get(), 40)), 700, 1e-6);
        ui->root().removeChild(input.get());
    }
}

} // namespace
