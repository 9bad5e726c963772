#pragma once

#include "view/setting/PrinterColumn.h"
#include "view/setting/PrinterColumnsHeader.h"

namespace views {

// Ticket tab, the tickets at the right.
class PrintRightHeaderRenderer : public PrinterColumnsHeader {
public:
    PrintRightHeaderRenderer() : PrinterColumnsHeader(printRightColumns()) {}
};

} // namespace views
