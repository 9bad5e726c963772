#pragma once
// The header of the room-folio list.

#include "view/checkoutview/hotel/HotelColumns.h"

namespace views {

class FoListHeaderRenderer : public widgets::TextColumnsHeader {
public:
    FoListHeaderRenderer() : widgets::TextColumnsHeader(foListColumns()) { setHeight(34); }
};

} // namespace views
