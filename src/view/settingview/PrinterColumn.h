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
    // Position counts from 1 (fillers numbered too); Index counts from 0, blank for a cell without a row
    enum Format { Plain, Position, Day, ClockTime, Index };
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
// Station management: the station rows, and the note-type assignments shown in the same cells.
const PrinterColumns& siteColumns();
const PrinterColumns& noteTypeColumns();
// A list of labels under one titled column ("站点", "营业点").
const PrinterColumns& stationEntryColumns();
const PrinterColumns& outletEntryColumns();

} // namespace views
