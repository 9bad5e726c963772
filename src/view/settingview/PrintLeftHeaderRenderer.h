#pragma once

#include "view/settingview/PrinterColumn.h"
#include "view/settingview/PrinterColumnsHeader.h"

namespace views {

// Ticket tab, the printers at the left.
class PrintLeftHeaderRenderer : public PrinterColumnsHeader {
public:
    PrintLeftHeaderRenderer() : PrinterColumnsHeader(printLeftColumns()) {}
};

} // namespace views
