#pragma once
// What the order screen asks of the menu browser it shows on its right
// (registered as "OrderViewSelectView"): the bill it orders for, and after
// its "foodChanged" the dish chosen with its quantity and, for an open dish
// entered at the keyboard, its name, unit, price and cooking note.

#include <QString>
#include <memory>

namespace model {
class PosPluAll;
}

namespace views {

class IOrderMenu {
public:
    static inline const QString FOOD_CHANGED = QStringLiteral("foodChanged");
    static inline const QString FOOD_DETAIL = QStringLiteral("foodDetail");

    virtual ~IOrderMenu() = default;
    // Set in this order: menu type, outlet (a value not blank rebuilds the
    // menu), bill and table.
    virtual void setMasterType(const QString& v) = 0;
    virtual void setPcCode(const QString& v) = 0;
    virtual void setAccnt(const QString& v) = 0;
    virtual void setTableno(const QString& v) = 0;
    virtual void setColumns(int v) = 0;
    // The dish chosen in the grid (none without a choice).
    virtual std::shared_ptr<model::PosPluAll> chosenDish() const = 0;
    virtual QString chosenNum() const = 0;
    virtual QString chosenDescript() const = 0;
    virtual QString chosenUnit() const = 0;
    virtual QString chosenPrice() const = 0;
    virtual QString chosenCook() const = 0;
    // The menu's own record of that code (an empty record when there is none).
    virtual std::shared_ptr<model::PosPluAll> getPosPluByCode(const QString& code) const = 0;
};

} // namespace views
