#pragma once
// The card panel of the pushed quick-cashier screen (and of the mall
// counter): while it is open it holds the code "208" of the automatic card
// client and takes a pushed read while no card is on show.

#include "view/fastfoodforauto/FastFoodVipAutoQueryBase.h"

namespace views {

class FastFoodVipAutoQueryView : public FastFoodVipAutoQueryBase {
public:
    FastFoodVipAutoQueryView() = default;
    ~FastFoodVipAutoQueryView() override;

    void IntSocketUtilRegister();
    void IntSocketUtilRemove();

private:
    void readerError();
    bool m_listening = false;
};

} // namespace views
