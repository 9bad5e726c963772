#pragma once
// The header of the AR signer list.

#include "view/checkoutview/hotel/HotelColumns.h"

namespace views {

class ItemRendererHeaderForSignBillList : public widgets::TextColumnsHeader {
public:
    ItemRendererHeaderForSignBillList() : widgets::TextColumnsHeader(signBillColumns()) { setHeight(32); }
};

} // namespace views
