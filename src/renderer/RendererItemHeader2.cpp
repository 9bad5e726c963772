/*
 * Replaces the white label colour set by the base constructor with black.
 */
#include "renderer/RendererItemHeader2.h"

namespace widgets {

RendererItemHeader2::RendererItemHeader2()
{
    setColor(0x000000);
}

} // namespace widgets
