#pragma once
// The header of a list of the printer pop-up: one title per column.

#include "renderer/TabularHeader.h"
#include "view/settingview/PrinterColumn.h"

namespace views {

class PrinterColumnsHeader : public widgets::TabularHeader {
public:
    explicit PrinterColumnsHeader(const PrinterColumns& columns);

protected:
    void createChildren() override;
    void layoutCells(double width, double height) override;

private:
    const PrinterColumns& m_columns;
};

} // namespace views
