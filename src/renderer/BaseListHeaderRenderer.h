#pragma once

#include <memory>

#include "renderer/RendererItemHeader.h"
#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"

namespace widgets {

class BaseListHeaderRenderer : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    BaseListHeaderRenderer();
protected:
    void createChildren() override;
    void updateDisplayList() override;
    std::shared_ptr<RendererItemHeader> m_title;
};

} // namespace widgets
