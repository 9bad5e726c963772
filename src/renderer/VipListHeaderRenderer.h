#pragma once
// The header over the member-card list: the five column titles in header
// cells at the rows' column edges.

#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace widgets {

class RendererItemHeader;

class VipListHeaderRenderer : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    VipListHeaderRenderer();
    ~VipListHeaderRenderer() override;
    QStringList shownTitles() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::vector<std::shared_ptr<RendererItemHeader>> m_cells;
};

} // namespace widgets
