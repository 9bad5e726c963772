#pragma once
// The toolkit's plain box: a w×h rectangle at the origin, outlined in the theme
// border colour and filled (the theme background unless told otherwise). The
// graphics are added to, not cleared.
#include "ruvo/core/RuvoUI.h"
#include "runtime/display/Graphics.h"

namespace ruvo {

inline void drawThemeBox(rt::Graphics& g, double w, double h, quint32 fill = RuvoUI::themeBackgroundColor)
{
    g.lineStyle(1, RuvoUI::themeBorderColor, 1);
    g.beginFill(fill, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

} // namespace ruvo
