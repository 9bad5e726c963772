/*
 * Binds the shared row cell to the list from printerTabColumns(), which the base keeps by
 * reference.
 */
#pragma once

#include "view/setting/PrinterColumn.h"
#include "view/setting/PrinterColumnsRenderer.h"

namespace views {

// Printer tab.
class PrinterListRenderer : public PrinterColumnsRenderer {
public:
    PrinterListRenderer() : PrinterColumnsRenderer(printerTabColumns()) {}
};

} // namespace views
