#pragma once
// The checkout screen's payment info panel as the member-card, member-coupon,
// room and city-ledger forms fill it: the layout is chosen by the checkout
// (`addType` "FO", "AR", "VP" or "CAH"); the forms write the facts of the
// row the operator picked by their names ("descript", "credit", "remark",
// "cardNo", ...). A fact the layout does not show is kept and shows nothing.

#include <QString>

namespace views {

class IPmsAddPanel {
public:
    virtual ~IPmsAddPanel() = default;
    // Rebuilds the panel in that layout, every value area empty.
    virtual void setAddType(const QString& addType) = 0;
    virtual QString addType() const = 0;
    // Keeps the value and shows it where the layout has the fact.
    virtual void setFact(const QString& name, const QString& value) = 0;
    virtual QString fact(const QString& name) const = 0;
};

} // namespace views
