#pragma once
// A row cell of a detail list: one value per column; an empty place of the
// page shows blank cells.

#include "renderer/DetailColumns.h"
#include "renderer/RendererItem.h"
#include "renderer/ThemedItemRenderer.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace widgets {

class DetailColumnsRenderer : public ThemedItemRenderer {
public:
    explicit DetailColumnsRenderer(const DetailColumns& columns);
    void setSelected(bool v) override;
    // The texts of the columns as shown.
    QStringList texts() const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    // The cells laid out with the columns (a subclass may put its own control
    // in a column's place).
    virtual std::vector<ruvo::UIComponent*> columnCells() const;

    const DetailColumns& m_columns;
    std::vector<std::shared_ptr<RendererItem>> m_cells;
};

} // namespace widgets
