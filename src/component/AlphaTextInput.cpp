/*
 * Runs the base pass first, then clears what it drew.
 */
#include "component/AlphaTextInput.h"

#include "runtime/display/Graphics.h"

namespace widgets {

void AlphaTextInput::updateDisplayList()
{
    CusTextInput::updateDisplayList();
    graphics().clear();
}

} // namespace widgets
