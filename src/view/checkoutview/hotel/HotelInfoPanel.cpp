/*
 * Passes row fields to the form in the checkout screen's pmsAdd slot and switches the visibility
 * of its first fill group. Both are looked up again at each call, so no pointer to them is kept
 * here.
 */
#include "view/checkoutview/hotel/HotelInfoPanel.h"

#include "component/FillGroup.h"
#include "runtime/value/Value.h"
#include "shell/IOpenerFields.h"
#include "view/PopUpParts.h"
#include "view/checkoutview/OrderViewCheckOutView.h"

namespace views::hotelpanel {

void write(const QString& field, const QString& value)
{
    // A form without the IOpenerFields interface is passed over like an empty slot.
    if (auto* f = dynamic_cast<IOpenerFields*>(OrderViewCheckOutView::pmsAdd()))
        f->setOpenerField(field, rt::Value(value));
}

void fill(const rt::Value& row, std::initializer_list<std::pair<const char*, const char*>> fields)
{
    for (const auto& [panel, field] : fields)
        write(QString::fromLatin1(panel), fieldText(row, QString::fromLatin1(field)));
}

void show(bool shown)
{
    if (auto* group = OrderViewCheckOutView::fillGroup1())
        group->setVisible(shown);
}

} // namespace views::hotelpanel
