#include "theme/Theme.h"

#include "runtime/display/BitmapData.h"

#include <QImage>

namespace widgets {

std::shared_ptr<rt::BitmapData> Theme::themeBMD()
{
    // A soft diagonal weave in the palette's blue-greys.
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool dark = ((x + y) % 8) < 2 || ((x - y + 16) % 8) < 1;
            img.setPixel(x, y, dark ? 0xFFD4DCE6u : 0xFFE3E8EEu);
        }
    return rt::BitmapData::fromImage(img);
}

} // namespace widgets
