#pragma once
// A row cell shown in columns: one text cell per column over a white ground
// (the theme blue on the chosen row, where the texts turn white) with a gray
// line along its foot. A subclass fills the cells and lays them out.

#include "renderer/RendererItem.h"
#include "renderer/ThemedItemRenderer.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace widgets {

class TabularRow : public ThemedItemRenderer {
public:
    void setSelected(bool v) override;
    // The texts of the columns as shown.
    QStringList texts() const;
    const std::vector<std::shared_ptr<RendererItem>>& cells() const { return m_cells; }

protected:
    struct CellStyle {
        bool takesPointer = false; // false: a press goes to the row itself
        int fontSize = 0;          // 0: the cell's own
    };
    // Adds `count` text cells, one per column.
    void addCells(std::size_t count, const CellStyle& style);
    // Shows a column's text, in white on the chosen row and in `color` otherwise.
    void showCell(std::size_t column, const QString& text, unsigned color = 0x000000);
    // The ground and the foot line; then the cells are laid out above the line.
    void updateDisplayList() override;
    virtual void layoutCells(double width, double height) = 0;
    std::vector<ruvo::UIComponent*> cellPointers() const;

    std::vector<std::shared_ptr<RendererItem>> m_cells;
};

} // namespace widgets
