#pragma once
// The columns of the hotel-account lists: the transfer targets, the room
// folios, the city-ledger (AR) accounts and the persons related to an AR
// account. Each cell shows its field as the server sent it.

#include "renderer/TextColumns.h"

namespace views {

const widgets::TextColumns& hotelTransferColumns();
const widgets::TextColumns& foListColumns();
const widgets::TextColumns& arListColumns();
const widgets::TextColumns& signBillColumns();

} // namespace views
