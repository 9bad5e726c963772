/*
 * Runs the base pass first, then clears what it drew.
 */
#include "component/AlphaTextArea.h"

#include "runtime/display/Graphics.h"

namespace widgets {

void AlphaTextArea::updateDisplayList()
{
    CusTextArea::updateDisplayList();
    graphics().clear();
}

} // namespace widgets
