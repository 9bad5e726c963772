#pragma once
// The quick-cashier screen that asks for a card read on each tick of its
// timer. The timer runs from the list's opening until "确定" or a change of
// home module stops it; a tick reads only while the screen is on show, so a
// hidden screen never takes a read meant for another screen, and not while
// the box of an earlier read is open, so a card the outlet cannot take left
// on the reader tells once instead of piling up boxes.

#include "view/fastfoodforauto/FastFoodViewAutoBase.h"

namespace views {

class FastFoodViewAutoActive : public FastFoodViewAutoBase {
public:
    FastFoodViewAutoActive();
    ~FastFoodViewAutoActive() override;

    // The read timer; its interval is taken once, when the screen is made.
    std::shared_ptr<rt::Timer> timer;
    // Ticks that asked for a read.
    int reads = 0;

    void startReading() override;
    void stopReading() override;

protected:
    std::shared_ptr<FastFoodVipAutoQueryBase> makeCardPanel() override;

private:
    void tick();
    bool shown() const;
};

} // namespace views
