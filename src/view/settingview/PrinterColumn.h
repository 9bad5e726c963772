#pragma once
// The columns of the list cells of the printer pop-up.

#include <QString>
#include <vector>

namespace rt { class Value; }
namespace ruvo { class UIComponent; }

namespace views {

// One column: header text, the field shown (empty for the running number),
// how the value is written and the width at the design width of the list.
struct PrinterColumn {
    enum Format { Plain, Position, Day, ClockTime };
    QString title;
    QString field;
    Format format = Plain;
    double width = 0;
};

using PrinterColumns = std::vector<PrinterColumn>;

// The text a column shows for a row (`position` counted from 0).
QString printerColumnText(const PrinterColumn& column, const rt::Value& row, int position);

// Columns laid out over a width, in proportion to their design widths.
void layoutPrinterColumns(const PrinterColumns& columns, const std::vector<ruvo::UIComponent*>& cells,
                          double width, double height);

// Printer tab.
const PrinterColumns& printerTabColumns();

// Ticket tab, the printers at the left.
const PrinterColumns& printLeftColumns();

// Ticket tab, the tickets at the right.
const PrinterColumns& printRightColumns();

} // namespace views
