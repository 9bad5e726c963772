#pragma once
// A row of the AR signer list: the related person and its roles.

#include "view/checkoutview/hotel/HotelColumns.h"

namespace views {

class ItemRendererForSignBillList : public widgets::TextColumnsRenderer {
public:
    ItemRendererForSignBillList() : widgets::TextColumnsRenderer(signBillColumns()) { setHeight(34); }
};

} // namespace views
