#pragma once
// The payment-code tile of the checkout screen (100 × 45): the picker cell
// with the code's description in 14-point type and no arrow.

#include <QString>

#include "renderer/HandListRenderer.h"

namespace widgets {

class HandListRenderer2 : public HandListRenderer {
public:
    HandListRenderer2();
    QString labelText() const;
    bool isSelected() const { return m_selected; }

protected:
    void createChildren() override;
};

// The tab button of the checkout screen's code tabs (72 × 35).
class ButtonGroupButtonForFlag : public HandListRenderer2 {
public:
    ButtonGroupButtonForFlag();
};

} // namespace widgets
