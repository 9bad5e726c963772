#pragma once
// The header row of a detail list: one title per column.

#include "renderer/DetailColumns.h"
#include "renderer/RendererItemHeader.h"
#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"

#include <QStringList>
#include <memory>

namespace widgets {

class DetailColumnsHeader : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    explicit DetailColumnsHeader(const DetailColumns& columns);
    QStringList texts() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    const DetailColumns& m_columns;
    std::vector<std::shared_ptr<RendererItemHeader>> m_cells;
};

} // namespace widgets
