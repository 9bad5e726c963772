#pragma once
// The columns of the reservation lists: the header row (35 high) and the row
// cell (50 high). The reservation number is red for a registered
// reservation; a filler row past the last reservation shows only its
// running number and cannot be chosen.

#include "renderer/TextColumns.h"

namespace views {

const widgets::TextColumns& reserveListColumns();

class ReserveListRenderer : public widgets::TextColumnsRenderer {
public:
    ReserveListRenderer() : widgets::TextColumnsRenderer(reserveListColumns()) { setHeight(50); }

protected:
    void createChildren() override;
    void commitProperties() override;
};

class ReserveListHeaderRenderer : public widgets::TextColumnsHeader {
public:
    ReserveListHeaderRenderer() : widgets::TextColumnsHeader(reserveListColumns()) { setHeight(35); }
};

} // namespace views
