#pragma once
// A row of the room-folio list: account, room, guest, balance, state, posting flag.

#include "view/checkoutview/hotel/HotelColumns.h"

namespace views {

class FoListRenderer : public widgets::TextColumnsRenderer {
public:
    FoListRenderer() : widgets::TextColumnsRenderer(foListColumns()) { setHeight(38); }
};

} // namespace views
