#pragma once
// The filter button of a tab bar (100 x 40): the entry's `label` centred in
// 14-point type, a white rounded face with a grey border, theme blue with
// white text while selected. No corner arrow.

#include "renderer/HandListRenderer.h"

namespace widgets {

class HandListRenderer8 : public HandListRenderer {
public:
    HandListRenderer8();
    QString labelText() const;
    bool isSelected() const { return m_selected; }

protected:
    void createChildren() override;
};

} // namespace widgets
