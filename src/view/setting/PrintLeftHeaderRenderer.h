#pragma once

#include "view/setting/PrinterColumn.h"
#include "view/setting/PrinterColumnsHeader.h"

namespace views {

// Ticket tab, the printers at the left.
class PrintLeftHeaderRenderer : public PrinterColumnsHeader {
public:
    PrintLeftHeaderRenderer() : PrinterColumnsHeader(printLeftColumns()) {}
};

} // namespace views
