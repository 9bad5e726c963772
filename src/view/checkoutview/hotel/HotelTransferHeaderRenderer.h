#pragma once
// The header of the transfer-target list.

#include "view/checkoutview/hotel/HotelColumns.h"

namespace views {

class HotelTransferHeaderRenderer : public widgets::TextColumnsHeader {
public:
    HotelTransferHeaderRenderer() : widgets::TextColumnsHeader(hotelTransferColumns()) { setHeight(36); }
};

} // namespace views
