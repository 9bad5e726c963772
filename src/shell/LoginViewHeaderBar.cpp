#include "shell/LoginViewHeaderBar.h"

#include "runtime/core/AppDescriptor.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/window/Window.h"
#include "theme/Theme.h"

LoginViewHeaderBar::LoginViewHeaderBar()
{
    // the PC build has no title bar: the window moves with the header
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
        if (e.target() != this)
            return;
        if (rt::AppDescriptor::current().id != QStringLiteral("com.zarvelle.noltforpc"))
            return;
        if (!startMove)
            reset();
        startMove();
    });
}

void LoginViewHeaderBar::reset()
{
    startMove = [] {
        if (auto* w = rt::Window::current())
            w->startMove();
    };
}

void LoginViewHeaderBar::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    graphics().beginFill(widgets::Theme::HEADER_BAR_BACKGROUND_COLOR, 1);
    graphics().drawRect(0, 0, width(), height());
    graphics().endFill();
}
