// The program's window enlarged or maximised by the user: the stage takes the
// window's size and the main class scales its 1024 x 769 root to it and
// centres it, so the login screen fills the larger window whole and sharp.
#include "support/AppFixture.h"

#include "component/ViewContainer.h"
#include "runtime/window/Window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>

namespace {

class WindowScale : public testsupport::AppFixture {
protected:
    WindowScale() { startWindow = false; }
    void TearDown() override
    {
        window.reset();
        ui.reset();
        MainView::reset();
        widgets::ViewContainer::reset();
        AppFixture::TearDown();
    }
    // The program as it starts: its stage of 1024 x 769 in a window of that size.
    void start()
    {
        testsupport::UiDriver::Options o;
        o.explicitSize = false;
        o.makeRoot = [] { return std::static_pointer_cast<ruvo::Application>(rt::make<NoltForPad>()); };
        ui = std::make_unique<testsupport::UiDriver>(o);
        ui->advance(600);
        window = std::make_unique<rt::Window>(ui->stagePtr());
        window->setStageFollowsWindow(true);
    }
    // The user drags the window to that size.
    void resize(int w, int h)
    {
        window->resize(w, h);
        QResizeEvent e(QSize(w, h), window->size());
        QCoreApplication::sendEvent(window.get(), &e);
        QCoreApplication::processEvents();
        ui->stepFrames(3);
    }
    std::unique_ptr<rt::Window> window;
};

TEST_F(WindowScale, AnEnlargedWindowScalesAndCentresTheRoot)
{
    start();
    const struct {
        int w, h;
        double scale, x, y;
    } sizes[] = {{1024, 769, 1, 0, 0},
                 // wider than the window's proportion: the height sets the scale
                 {1280, 900, 900.0 / 769.0, (1280 - 1024 * 900.0 / 769.0) / 2, 0},
                 {1024, 769, 1, 0, 0}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(QString("window %1 x %2").arg(c.w).arg(c.h).toStdString());
        resize(c.w, c.h);
        EXPECT_EQ(ui->stage().stageWidth(), c.w);
        EXPECT_EQ(ui->stage().stageHeight(), c.h);
        // the stage is drawn unscaled, filling the window
        EXPECT_DOUBLE_EQ(window->stageScale(), 1);
        EXPECT_EQ(window->stageRect(), QRectF(0, 0, c.w, c.h));
        EXPECT_DOUBLE_EQ(ui->root().scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(ui->root().scaleY(), c.scale);
        EXPECT_NEAR(ui->root().x(), c.x, 1e-9);
        EXPECT_NEAR(ui->root().y(), c.y, 1e-9);
        // the root's far corner lands where the centred, scaled window ends
        const QPointF corner = ui->root().localToGlobal(QPointF(1024, 769));
        EXPECT_NEAR(corner.x(), c.w - c.x, 1e-6);
        EXPECT_NEAR(corner.y(), c.h - c.y, 1e-6);
        // a point of the window maps to the stage point it shows
        EXPECT_EQ(window->toStage(QPointF(c.w / 2.0, c.h / 2.0)), QPointF(c.w / 2.0, c.h / 2.0));
    }
    resize(1280, 900);
    EXPECT_FALSE(ui->savePng("window_1280x900").isEmpty());
}

} // namespace
