/*
 * Binds the shared header to the list from printerTabColumns(), which the base keeps by reference.
 */
#pragma once

#include "view/setting/PrinterColumn.h"
#include "view/setting/PrinterColumnsHeader.h"

namespace views {

// Printer tab.
class PrinterListHeaderRenderer : public PrinterColumnsHeader {
public:
    PrinterListHeaderRenderer() : PrinterColumnsHeader(printerTabColumns()) {}
};

} // namespace views
