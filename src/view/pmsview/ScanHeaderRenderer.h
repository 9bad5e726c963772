#pragma once
// The header row of the scan-payment list.

#include "renderer/TabularHeader.h"

namespace views {

class ScanHeaderRenderer : public widgets::TabularHeader {
public:
    ScanHeaderRenderer();

protected:
    void createChildren() override;
    void layoutCells(double width, double height) override;
};

} // namespace views
