#pragma once

#include <memory>
#include <vector>

#include "renderer/RendererItemHeader.h"
#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"

namespace widgets {

class CodeListHeaderRenderer : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    CodeListHeaderRenderer();
    const std::vector<std::shared_ptr<RendererItemHeader>>& columns() const { return m_cols; }
protected:
    void createChildren() override;
    void updateDisplayList() override;
    virtual int columnCount() const { return 3; }
    std::vector<std::shared_ptr<RendererItemHeader>> m_cols;
};

} // namespace widgets
