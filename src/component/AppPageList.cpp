#include "component/AppPageList.h"

#include "ruvo/component/IItemRenderer.h"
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
    // the whole list takes the pointer, gaps included: one clear fill of
    // its size, drawn afresh each pass
    fillArea(0xFFFFFF, 0);
}

} // namespace widgets
