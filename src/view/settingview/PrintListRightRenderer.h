#pragma once

#include "view/settingview/PrinterColumn.h"
#include "view/settingview/PrinterColumnsRenderer.h"

namespace views {

// Ticket tab, the tickets at the right.
class PrintListRightRenderer : public PrinterColumnsRenderer {
public:
    PrintListRightRenderer() : PrinterColumnsRenderer(printRightColumns()) {}
};

} // namespace views
