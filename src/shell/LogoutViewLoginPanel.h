#pragma once

#include "ruvo/core/UIComponent.h"

#include <memory>

namespace ruvo {
class Tween;
}
class LogoutViewPanel1;
class LogoutViewPanel2;

// The login frame: 300 x 450, clipped; the two panels slide past each other.
class LogoutViewLoginPanel : public ruvo::UIComponent {
public:
    LogoutViewLoginPanel();
    void update() {}
    LogoutViewPanel1* panel1() const { return panel1_.get(); }
    LogoutViewPanel2* panel2() const { return panel2_.get(); }
    void slideToCashier(bool wx);
    void slideBack();
    static constexpr double SLIDE_MS = 300;

protected:
    void createChildren() override;

private:
    std::shared_ptr<ruvo::Tween> slide(const std::shared_ptr<rt::DisplayObject>& panel, double toX);
    std::shared_ptr<LogoutViewPanel1> panel1_;
    std::shared_ptr<LogoutViewPanel2> panel2_;
    std::shared_ptr<ruvo::Tween> tween1_, tween2_;
};

