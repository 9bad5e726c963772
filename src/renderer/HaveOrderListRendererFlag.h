#pragma once
// The flag tag of an ordered line: white text on a theme-blue label with a
// small triangle under it pointing down, as a tag pinned to the row.

#include "component/CusLabel.h"
#include "theme/IThemeView.h"

namespace widgets {

class HaveOrderListRendererFlag : public CusLabel, public IThemeView {
    WIDGETS_THEME_VIEW(CusLabel)
public:
    HaveOrderListRendererFlag();

protected:
    void updateDisplayList() override;
};

} // namespace widgets
