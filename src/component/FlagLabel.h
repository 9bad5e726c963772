#pragma once

#include "component/CusLabel.h"
#include "theme/IThemeView.h"

namespace widgets {

// Caption with a blue flag bar at the left.
class FlagLabel : public CusLabel, public IThemeView {
    WIDGETS_THEME_VIEW(CusLabel)
protected:
    void measure() override;
    void updateDisplayList() override;
};

} // namespace widgets
