/*
 * Binds the shared column header to the printer tab's table; behaviour comes from the base class.
 */
#pragma once

#include "view/settingview/PrinterColumn.h"
#include "view/settingview/PrinterColumnsHeader.h"

namespace views {

// Printer tab.
class PrinterListHeaderRenderer : public PrinterColumnsHeader {
public:
    PrinterListHeaderRenderer() : PrinterColumnsHeader(printerTabColumns()) {}
};

} // namespace views
