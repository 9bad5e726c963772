#pragma once
// The header of the AR-account list.

#include "view/checkoutview/hotel/HotelColumns.h"

namespace views {

class ArListHeaderRenderer : public widgets::TextColumnsHeader {
public:
    ArListHeaderRenderer() : widgets::TextColumnsHeader(arListColumns()) { setHeight(34); }
};

} // namespace views
