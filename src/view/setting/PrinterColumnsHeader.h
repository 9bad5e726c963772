/*
 * Keeps a title cell for each column and lays the cells out by the columns' design widths. The
 * cells come from createChildren, so cells() and texts() are empty until it has run.
 */
#pragma once
// The header of a list of the printer pop-up: one title per column.

#include <QStringList>
#include <memory>
#include <vector>

#include "renderer/RendererItemHeader.h"
#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"
#include "view/setting/PrinterColumn.h"

namespace views {

class PrinterColumnsHeader : public ruvo::UIComponent, public widgets::IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    explicit PrinterColumnsHeader(const PrinterColumns& columns);
    const std::vector<std::shared_ptr<widgets::RendererItemHeader>>& cells() const { return m_cells; }
    QStringList texts() const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    // Held by reference, so the list given to the constructor must outlive the header.
    const PrinterColumns& m_columns;
    std::vector<std::shared_ptr<widgets::RendererItemHeader>> m_cells;
};

} // namespace views
