#pragma once
// The filter button of a button group (80 x 40): the entry's label centred
// in 12-point type with the small corner arrow "icon_right_small.png" at the
// bottom right; an inset rounded face, white with a grey border, theme blue
// with white text while selected. The sold-out page's filters and the batch
// screen's two list switches use it.

#include "renderer/HandListRenderer.h"

namespace widgets {

class HandListRenderer8 : public HandListRenderer {
public:
    HandListRenderer8();
    QString labelText() const;
    bool isSelected() const { return m_selected; }
    ruvo::Image* arrow() const { return m_arrow.get(); }
};

} // namespace widgets
