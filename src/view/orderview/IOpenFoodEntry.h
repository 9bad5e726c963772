#pragma once
// What the menu browser reads of the open-dish entry it opens by name
// ("OpenFoodOrderView") after its "ui_enter": the five texts as typed.

#include <QString>

namespace views {

class IOpenFoodEntry {
public:
    virtual ~IOpenFoodEntry() = default;
    virtual QString enteredName() const = 0;
    virtual QString enteredNumber() const = 0;
    virtual QString enteredPrice() const = 0;
    virtual QString enteredUnit() const = 0;
    virtual QString enteredCook() const = 0;
};

} // namespace views
