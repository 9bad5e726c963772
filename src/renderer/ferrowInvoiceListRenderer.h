#pragma once
// A row of the invoice pop-up's upper list (ferrowInvoiceColumns); a chosen
// row is filled in the theme blue.

#include "renderer/ferrowInvoiceHeaderRenderer.h"

namespace widgets {

class ferrowInvoiceListRenderer : public TextColumnsRenderer {
public:
    ferrowInvoiceListRenderer() : TextColumnsRenderer(ferrowInvoiceColumns(), 13) {}
};

} // namespace widgets
