#include "component/CusTitleLabel.h"

namespace widgets {

void CusTitleLabel::updateDisplayList()
{
    CusLabel::updateDisplayList();
    // the whole title takes the pointer: one clear fill of its size, drawn
    // afresh each pass
    fillArea(0xFFFFFF, 0);
}

} // namespace widgets
