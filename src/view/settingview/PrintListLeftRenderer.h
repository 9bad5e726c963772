#pragma once

#include "view/settingview/PrinterColumn.h"
#include "view/settingview/PrinterColumnsRenderer.h"

namespace views {

// Ticket tab, the printers at the left.
class PrintListLeftRenderer : public PrinterColumnsRenderer {
public:
    PrintListLeftRenderer() : PrinterColumnsRenderer(printLeftColumns()) {}
};

} // namespace views
