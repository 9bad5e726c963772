/*
 * Lays two text inputs over the last columns of a row and keeps them in step with the row's item.
 * commitProperties copies the item's values into the inputs; in the other direction the change
 * handlers pass the typed text through the invoice rules and store the outcome in the item.
 */
#include "renderer/ferrowInvoiceListRenderer2.h"

#include "dto/FerrowBusinessItemDto.h"
#include "entity/InvoiceRules.h"
#include "renderer/RendererItem.h"
#include "ruvo/component/TextInput.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"

namespace widgets {

ferrowInvoiceListRenderer2::ferrowInvoiceListRenderer2() : TextColumnsRenderer(ferrowInvoiceColumns2(), 13) {}
ferrowInvoiceListRenderer2::~ferrowInvoiceListRenderer2() = default;

void ferrowInvoiceListRenderer2::createChildren()
{
    TextColumnsRenderer::createChildren();
    auto input = [this](void (ferrowInvoiceListRenderer2::*changed)()) {
        auto t = rt::make<ruvo::TextInput>();
        t->setRestrict(QStringLiteral("0-9."));
        t->setFontSize(13);
        addChild(t);
        // The listener sits on the input's inner text field and calls the member passed in, so
        // both inputs share this set-up.
        if (auto* field = t->textFieldNode())
            field->addEventListener(rt::Event::CHANGE, [this, changed](rt::Event&) { (this->*changed)(); }, false, 0, this);
        return t;
    };
    m_quantity = input(&ferrowInvoiceListRenderer2::quantityChanged);
    m_money = input(&ferrowInvoiceListRenderer2::moneyChanged);
}

void ferrowInvoiceListRenderer2::commitProperties()
{
    TextColumnsRenderer::commitProperties();
    // Stands for both inputs, as createChildren makes them together.
    if (!m_quantity) return;
    const auto item = data().as<model::FerrowBusinessItemDto>();
    m_quantity->setVisible(bool(item));
    m_money->setVisible(bool(item));
    if (!item) return;
    // Written just when the texts differ, so a refresh does not rewrite an input that already
    // matches.
    if (m_quantity->text() != item->quantity()) m_quantity->setText(item->quantity());
    if (m_money->text() != item->invoiceMoney()) m_money->setText(item->invoiceMoney());
}

void ferrowInvoiceListRenderer2::quantityChanged()
{
    const auto item = data().as<model::FerrowBusinessItemDto>();
    if (!item) return;
    const QString typed = m_quantity->text();
    const QString kept = model::invoiceQuantity(typed);
    // Puts the corrected text back into the input, so that input and item end up with the same
    // value.
    if (kept != typed) m_quantity->setText(kept);
    item->setQuantity(kept);
}

void ferrowInvoiceListRenderer2::moneyChanged()
{
    const auto item = data().as<model::FerrowBusinessItemDto>();
    if (!item) return;
    const QString typed = m_money->text();
    // The item goes in as well, because the limit depends on its amounts.
    const QString kept = model::capInvoiceMoney(*item, typed);
    if (kept != typed) m_money->setText(kept);
    item->setInvoiceMoney(kept);
}

void ferrowInvoiceListRenderer2::layoutCells(double width, double height)
{
    // The base places the cells first; the inputs take their positions from them.
    TextColumnsRenderer::layoutCells(width, height);
    const auto& c = cells();
    if (c.size() < 8 || !m_quantity) return;
    for (auto [input, cell] : {std::pair{m_quantity.get(), c[6].get()}, std::pair{m_money.get(), c[7].get()}}) {
        // A cell 90 wide gives an input 82 wide, starting 4 pixels in; the max calls keep a very
        // small cell from giving a negative size.
        input->setX(cell->x() + 4);
        input->setY(6);
        input->setWidth(std::max(0.0, cell->width() - 8));
        input->setHeight(std::max(0.0, height - 12));
    }
}

} // namespace widgets
