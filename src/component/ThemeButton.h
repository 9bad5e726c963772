#pragma once

#include "ruvo/component/Button.h"
#include "theme/IThemeView.h"

namespace widgets {

// Keeps a pressed flag `isDown` (press sets it; release or leaving clears it).
class ThemeButton : public ruvo::Button, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::Button)
public:
    ThemeButton();
    bool isDown() const { return m_isDown; }
    virtual void setIsDown(bool v);

protected:
    void onDown(rt::Event&) { setIsDown(true); }
    void onUp(rt::Event&) { setIsDown(false); }

private:
    bool m_isDown = false;
};

} // namespace widgets
