#include "shell/LoginFields.h"

#include "component/IconTextInput.h"
#include "runtime/display/Graphics.h"
#include "util/update/Assets.h"

#include <algorithm>

namespace LoginFields {

std::shared_ptr<widgets::IconTextInput> makeInput(ruvo::UIComponent& parent, double y, const QString& icon,
                                                  bool masked, bool upper)
{
    // no box of its own: the panel draws the white box behind the fields
    auto f = rt::make<widgets::IconTextInput>();
    f->setX(0);
    f->setY(y);
    f->setWidth(300);
    f->setHeight(50);
    QString url = Assets::getFileUrl(icon);
    // a set of pictures without the hotel-code icon shows the user icon there
    // (as the lock screen does for the same field)
    if (url.isNull() && icon == QLatin1String("loginview_textinput_hotelcode.png"))
        url = Assets::getFileUrl(QStringLiteral("loginview_textinput_username.png"));
    f->setIcon(url);
    f->setDisplayAsPassword(masked);
    f->useUpperCase = upper;
    parent.addChild(f);
    return f;
}

void drawFieldBox(rt::Graphics& g, double w, double top, int rows, double rowHeight, double gap)
{
    const double h = rows * rowHeight + (rows - 1) * gap;
    g.beginFill(0xFFFFFF, 1);
    g.drawRoundRect(0, top, w, h, 10, 10);
    g.endFill();
    for (int i = 1; i < rows; ++i) {
        g.beginFill(0xDDDDDD, 1);
        g.drawRect(10, top + i * rowHeight + (i - 1) * gap, w - 20, std::max(gap, 1.0));
        g.endFill();
    }
}

} // namespace LoginFields
