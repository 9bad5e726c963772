#pragma once
// The fields the checkout screen hands every payment form (ICheckOutForm),
// under the names openers set them by: amount, accnts, accnt and tableNo as
// texts, pm and ta as records. Each one goes to the form's setter.

#include "view/operationview/OpenerFieldTable.h"

namespace views {

class ICheckOutForm;

void addCheckOutFields(OpenerFieldTable& table, ICheckOutForm& form);

} // namespace views
