#include "shell/LoginViewHomeIcon.h"

#include "runtime/display/Graphics.h"
#include "shell/AssetImage.h"

LoginViewHomeIcon::LoginViewHomeIcon()
{
    setWidth(16);
    setHeight(16);
}

void LoginViewHomeIcon::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    if (AssetImage::draw(g, QStringLiteral("home_page.png"), QRectF(0, 0, 16, 16)))
        return;
    g.beginFill(0x5A6470, 1);
    g.moveTo(1, 8);
    g.lineTo(8, 1);
    g.lineTo(15, 8);
    g.lineTo(13, 8);
    g.lineTo(13, 15);
    g.lineTo(3, 15);
    g.lineTo(3, 8);
    g.lineTo(1, 8);
    g.endFill();
}
