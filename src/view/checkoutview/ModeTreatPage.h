#pragma once
// A page of the treat navigator ModeTreatView: it holds the six fields of
// the payment-form contract, which the navigator hands to it, and knows
// its navigator to show the other page and to raise "checkOutEvent" on.

#include "ruvo/core/UIComponent.h"
#include "view/checkoutview/CheckOutFormValues.h"

namespace views {

class ModeTreatView;

class ModeTreatPage : public ruvo::UIComponent, public IModeView, public CheckOutFormValues<ICheckOutForm> {
public:
    ModeTreatView* navigator = nullptr;
};

} // namespace views
