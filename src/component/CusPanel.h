#pragma once

#include "ruvo/component/Panel.h"
#include "theme/IThemeView.h"

namespace widgets {

// Titled panel in theme colours: white body, blue header band and border.
class CusPanel : public ruvo::Panel, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::Panel)
public:
    CusPanel();
protected:
    void commitProperties() override;
    void updateDisplayList() override;
};

} // namespace widgets
