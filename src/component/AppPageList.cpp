#include "component/AppPageList.h"

#include "ruvo/component/IItemRenderer.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"

namespace widgets {

AppPageList::AppPageList()
{
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
        auto* cell = dynamic_cast<ruvo::IItemRenderer*>(e.target());
        clickIndex = cell ? cell->index() : -1;
    });
}

void AppPageList::updateDisplayList()
{
    ruvo::PageList::updateDisplayList();
    auto& g = graphics();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
}

} // namespace widgets
