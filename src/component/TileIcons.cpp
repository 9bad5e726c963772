#include "component/TileIcons.h"

#include <optional>

#include "component/WidgetServices.h"
#include "ruvo/component/Image.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

namespace widgets {

QString asset(const char* name)
{
    return WidgetServices::get().getFileUrl(QString::fromLatin1(name));
}

// A press tints the icon blue; the release or leaving restores it.
void pressTint(ruvo::Image* icon)
{
    icon->addEventListener(rt::MouseEvent::MOUSE_DOWN, [icon](rt::Event&) { icon->setTint(Theme::THEME_COLOR_BLUE); });
    icon->addEventListener(rt::MouseEvent::MOUSE_UP, [icon](rt::Event&) { icon->setTint(std::nullopt); });
    icon->addEventListener(rt::MouseEvent::ROLL_OUT, [icon](rt::Event&) { icon->setTint(std::nullopt); });
}

} // namespace widgets
