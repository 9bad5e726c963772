#pragma once
// A further panel of the city-ledger transfer family: titled "AR签单人",
// laid out vertically, without content. No screen creates it; the signers
// are chosen on the search page.

#include "component/CusPanel.h"

namespace views {

class ModeArViewOneAdd : public widgets::CusPanel {
public:
    ModeArViewOneAdd();
};

} // namespace views
