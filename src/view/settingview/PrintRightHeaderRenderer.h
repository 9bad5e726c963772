#pragma once

#include "view/settingview/PrinterColumn.h"
#include "view/settingview/PrinterColumnsHeader.h"

namespace views {

// Ticket tab, the tickets at the right.
class PrintRightHeaderRenderer : public PrinterColumnsHeader {
public:
    PrintRightHeaderRenderer() : PrinterColumnsHeader(printRightColumns()) {}
};

} // namespace views
