#pragma once
// A row cell of a detail list: one value per column; an empty place of the
// page shows blank cells.

#include "renderer/TabularRow.h"
#include "renderer/DetailColumns.h"

#include <vector>

namespace widgets {

class DetailColumnsRenderer : public TabularRow {
public:
    explicit DetailColumnsRenderer(const DetailColumns& columns);

protected:
    void createChildren() override;
    void commitProperties() override;
    void layoutCells(double width, double height) override;
    // The cells laid out with the columns (a subclass may put its own control
    // in a column's place).
    virtual std::vector<ruvo::UIComponent*> columnCells() const;

    const DetailColumns& m_columns;
};

} // namespace widgets
