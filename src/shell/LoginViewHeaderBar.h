#pragma once

#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"

#include <functional>

class LoginViewHeaderBar : public ruvo::UIComponent, public widgets::IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    LoginViewHeaderBar();
    // Starts moving the program window (replaceable for tests).
    static inline std::function<void()> startMove;
    static void reset();

protected:
    void updateDisplayList() override;
};

