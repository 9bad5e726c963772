#pragma once
// A row cell of the printer pop-up: its running number ("序号", counted from 1
// over the whole list) and one value per column; a cell past the end of the
// list shows only its number.

#include "renderer/TabularRow.h"
#include "view/settingview/PrinterColumn.h"

namespace views {

class PrinterColumnsRenderer : public widgets::TabularRow {
public:
    explicit PrinterColumnsRenderer(const PrinterColumns& columns);

protected:
    void createChildren() override;
    void commitProperties() override;
    void layoutCells(double width, double height) override;

private:
    const PrinterColumns& m_columns;
};

} // namespace views
