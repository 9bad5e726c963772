#pragma once

#include "view/setting/PrinterColumn.h"
#include "view/setting/PrinterColumnsRenderer.h"

namespace views {

// Ticket tab, the tickets at the right.
class PrintListRightRenderer : public PrinterColumnsRenderer {
public:
    PrintListRightRenderer() : PrinterColumnsRenderer(printRightColumns()) {}
};

} // namespace views
