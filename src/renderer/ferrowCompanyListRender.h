#pragma once
// A row of the invoice-title search (ferrowCompanyColumns). A row without
// data shows only its number and takes no tap; the chosen row is filled in
// the theme blue.

#include "renderer/ferrowInvoiceCompanyMessageRenderer.h"

namespace widgets {

class ferrowCompanyListRender : public TextColumnsRenderer {
public:
    ferrowCompanyListRender() : TextColumnsRenderer(ferrowCompanyColumns(), 13) {}

protected:
    void commitProperties() override
    {
        TextColumnsRenderer::commitProperties();
        // a blank row keeps its number
        if (!data().isObject()) showCell(0, QString::number(index()));
    }
};

} // namespace widgets
