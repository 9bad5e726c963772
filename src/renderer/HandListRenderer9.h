#pragma once
// The cell of one cooking requirement (82 x 45): a white rounded face with a
// grey 1-pixel border, or a blue 2-pixel border while selected. The name in
// 13 pt and under it, in 10 pt, the price, "元/" and the unit when the price
// is set and is not the text "0"; the two lines centred together.

#include "renderer/HandListRenderer.h"

namespace widgets {

class HandListRenderer9 : public HandListRenderer {
public:
    HandListRenderer9();
    ruvo::Label* priceLabel() const { return m_price.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_price;
};

} // namespace widgets
