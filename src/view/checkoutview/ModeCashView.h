#pragma once
// The generic payment form of the "PO" and "RF" codes: amount and remark.
// Terminal codes go to the terminal procedure first.

#include "view/checkoutview/CheckOutPaymentForm.h"

namespace views {

class ModeCashView : public CheckOutPaymentForm {
public:
    ModeCashView() : CheckOutPaymentForm(QStringLiteral("人民币现金"), 200, true) {}
};

} // namespace views
