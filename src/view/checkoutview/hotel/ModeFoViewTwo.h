#pragma once
// The posting of the room-account transfer: "付款方式:" ("转前台" until a code
// is set), "账号:" ("[" room "]" guest of the folio chosen), "金额:" and
// "备注:". doOk posts the folio's account number as the card number and an
// empty balance (HotelTransferForm).

#include "view/checkoutview/hotel/HotelTransferForm.h"

namespace views {

class ModeFoViewTwo : public HotelTransferForm {
public:
    ModeFoViewTwo();
};

} // namespace views
