#pragma once
// A row of the scan-payment list: number, channel, bill, description,
// amount (green, or red when refunded), the payment and posting statuses as
// pictures, employee and transaction number; a row past the end of the list
// shows only its number.

#include "renderer/TabularRow.h"

namespace views {

class ScanListRenderer : public widgets::TabularRow {
public:
    ScanListRenderer();

protected:
    void createChildren() override;
    void commitProperties() override;
    void layoutCells(double width, double height) override;
};

} // namespace views
