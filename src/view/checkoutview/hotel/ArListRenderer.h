#pragma once
// A row of the AR-account list: account, name, balance, state, posting flag.

#include "view/checkoutview/hotel/HotelColumns.h"

namespace views {

class ArListRenderer : public widgets::TextColumnsRenderer {
public:
    ArListRenderer() : widgets::TextColumnsRenderer(arListColumns()) { setHeight(38); }
};

} // namespace views
