#pragma once
// The dish cell of the menu browser's grid: the dish's name in the dish blue
// over its price with two decimals, "/" and the unit (38.00/份), on a white
// card; the highlighted dish has a thicker theme-blue border.

#include "renderer/ThemedItemRenderer.h"

#include <memory>

namespace ruvo { class Label; }

namespace widgets {

class CookBookListRenderer : public ThemedItemRenderer {
public:
    CookBookListRenderer();
    QString nameText() const;
    QString priceText() const;
    // "38.00/份" for a price of 38 in unit 份; a missing unit shows as empty.
    static QString priceLine(const rt::Value& dish);

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_name, m_price;
};

} // namespace widgets
