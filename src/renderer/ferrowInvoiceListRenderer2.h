#pragma once
// A row of the invoice pop-up's lower list (ferrowInvoiceColumns2) with two
// inputs over its last columns, digits and "." only: the quantity (0 or
// less, or empty, becomes "1") and the invoice amount (more than the
// remaining amount becomes the remaining amount). Each edit is stored in the
// row's record at once. A tap on the row, into an input as well, toggles
// its choice.

#include "renderer/ferrowInvoiceHeaderRenderer.h"

#include <memory>

namespace ruvo { class TextInput; }

namespace widgets {

class ferrowInvoiceListRenderer2 : public TextColumnsRenderer {
public:
    ferrowInvoiceListRenderer2();
    ~ferrowInvoiceListRenderer2() override;

    ruvo::TextInput* quantityInput() const { return m_quantity.get(); }
    ruvo::TextInput* moneyInput() const { return m_money.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void layoutCells(double width, double height) override;

private:
    void quantityChanged();
    void moneyChanged();

    std::shared_ptr<ruvo::TextInput> m_quantity, m_money;
};

} // namespace widgets
