#include "shell/MainView.h"
#include "shell/NoltForPad.h"
#include "view/ViewInstall.h"
#include "runtime/core/AppDescriptor.h"
#include "runtime/core/Make.h"
#include "runtime/display/Stage.h"
#include "runtime/window/Window.h"

#include <QGuiApplication>
#include <memory>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    rt::AppDescriptor::setCurrent(QStringLiteral(POS_APP_ID));
    const rt::AppDescriptor& d = rt::AppDescriptor::current();
    QGuiApplication::setApplicationName(d.label);
    QGuiApplication::setApplicationVersion(d.versionNumber);
    // the menu entry of this build is named after its application id
    QGuiApplication::setDesktopFileName(d.id);

    auto stage = std::make_shared<rt::Stage>(1024, 769);
    stage->setColor(0xF2F2F2);
    stage->setFrameRate(24);

    // the screens of the modules, reached from the shell
    views::installViews();

    // The program's application object: one per process, 1024 x 769 logical
    // pixels. Its update check starts with it.
    auto root = rt::make<NoltForPad>();
    stage->addChild(root);

    rt::Window window(stage);
    // an enlarged or maximised window gives the stage its size; the main
    // class scales and centres the root on it
    window.setStageFollowsWindow(true);
    MainView::closeWindow = [] {
        if (auto* w = rt::Window::current())
            w->close();
    };
    MainView::minimizeWindow = [] {
        if (auto* w = rt::Window::current())
            w->showMinimized();
    };
    window.setTitle(d.id);
    window.show();
    return app.exec();
}
