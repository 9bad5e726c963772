#pragma once
// A row of the transfer-target list: hotel code, name and service address.

#include "view/checkoutview/hotel/HotelColumns.h"

namespace views {

class HotelTransferRenderer : public widgets::TextColumnsRenderer {
public:
    HotelTransferRenderer() : widgets::TextColumnsRenderer(hotelTransferColumns()) { setHeight(38); }
};

} // namespace views
