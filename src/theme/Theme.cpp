#include "theme/Theme.h"

#include "runtime/display/BitmapData.h"

namespace widgets {

std::shared_ptr<rt::BitmapData> Theme::themeBMD()
{
    // A soft diagonal weave in the palette's blue-greys.
    auto bmd = std::make_shared<rt::BitmapData>(16, 16, true, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool dark = ((x + y) % 8) < 2 || ((x - y + 16) % 8) < 1;
            bmd->setPixel32(x, y, dark ? 0xFFD4DCE6u : 0xFFE3E8EEu);
        }
    return bmd;
}

} // namespace widgets
