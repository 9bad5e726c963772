#pragma once

#include "view/setting/PrinterColumn.h"
#include "view/setting/PrinterColumnsRenderer.h"

namespace views {

// Ticket tab, the printers at the left.
class PrintListLeftRenderer : public PrinterColumnsRenderer {
public:
    PrintListLeftRenderer() : PrinterColumnsRenderer(printLeftColumns()) {}
};

} // namespace views
