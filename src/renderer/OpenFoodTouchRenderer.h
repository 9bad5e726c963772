#pragma once
// The tile of the open-dish history picker: the entry's name (the list's
// label field) in the dish blue over its price, "元/" and unit (0元/份),
// both centred together; a white rounded tile with a thin grey border, a
// thicker theme-blue border when highlighted.

#include "renderer/HandListRenderer.h"

namespace widgets {

class OpenFoodTouchRenderer : public HandListRenderer {
public:
    OpenFoodTouchRenderer();
    QString nameText() const;
    QString priceText() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_price;
};

} // namespace widgets
