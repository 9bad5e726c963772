/*
 * Declares a button whose measured size comes from its background picture and whose press state
 * shows as a tint.
 */
#pragma once
// The image button of the checkout.

#include <memory>

#include "ruvo/component/Button.h"
#include "ruvo/component/Image.h"

namespace widgets {

class CheckoutButton : public ruvo::Button {
public:
    CheckoutButton();
    bool isDown() const { return m_isDown; }
    void setIsDown(bool v);
    // Null until createChildren has run; the button keeps ownership.
    ruvo::Image* background() const { return m_bgImage.get(); }
protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;
private:
    bool m_isDown = false;
    std::shared_ptr<ruvo::Image> m_bgImage;
};

} // namespace widgets
