#pragma once
// The transfer form of the batch panel: the quantity row shows the total of
// the chosen lines, read-only, since every line moves whole; the chosen
// table is cleared at each opening.

#include "view/operationview/OrderViewOperationViewNine.h"

namespace views {

class OrderViewOperationViewNineBatch : public OrderViewOperationViewNine {
protected:
    bool movesTyped() const override { return false; }
    bool keepsChoice() const override { return false; }
};

} // namespace views
