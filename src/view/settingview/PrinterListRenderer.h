/*
 * Binds the shared row cell to the printer tab's table; behaviour comes from the base class.
 */
#pragma once

#include "view/settingview/PrinterColumn.h"
#include "view/settingview/PrinterColumnsRenderer.h"

namespace views {

// Printer tab.
class PrinterListRenderer : public PrinterColumnsRenderer {
public:
    PrinterListRenderer() : PrinterColumnsRenderer(printerTabColumns()) {}
};

} // namespace views
