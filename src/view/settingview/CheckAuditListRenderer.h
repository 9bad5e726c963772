#pragma once
// A row of the night audit's check list: the step's order in a narrow
// column, its description, and its value in the rest of the row. A slot
// without a row shows empty texts.

#include "renderer/TabularRow.h"

namespace views {

class CheckAuditListRenderer : public widgets::TabularRow {
public:
    static constexpr double ORDER_WIDTH = 10;
    static constexpr double DESCRIPT_WIDTH = 300;

    CheckAuditListRenderer();

protected:
    void createChildren() override;
    void commitProperties() override;
    void layoutCells(double width, double height) override;
};

} // namespace views
