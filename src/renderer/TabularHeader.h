#pragma once
// A header row shown in columns: one title cell per column, laid out by the
// subclass in the proportions of the rows under it.

#include "renderer/RendererItemHeader.h"
#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace widgets {

class TabularHeader : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    // The titles as shown.
    QStringList texts() const;
    const std::vector<std::shared_ptr<RendererItemHeader>>& cells() const { return m_cells; }

protected:
    // Adds the cell of the next column.
    RendererItemHeader& addTitleCell(const QString& title);
    void updateDisplayList() override;
    virtual void layoutCells(double width, double height) = 0;
    std::vector<ruvo::UIComponent*> cellPointers() const;

    std::vector<std::shared_ptr<RendererItemHeader>> m_cells;
};

} // namespace widgets
