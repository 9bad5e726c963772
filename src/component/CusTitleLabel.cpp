#include "component/CusTitleLabel.h"

#include "runtime/display/Graphics.h"

namespace widgets {

void CusTitleLabel::updateDisplayList()
{
    CusLabel::updateDisplayList();
    auto& g = graphics();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, width(), height());
    g.endFill();
}

} // namespace widgets
