#pragma once
// A row of the records the local server has not uploaded yet: kind of
// record, bill, reservation, type, synchronised and halted flags, in six
// equal columns. A slot without a row shows empty texts.

#include "renderer/TabularRow.h"

namespace views {

class CheckSyncListRenderer : public widgets::TabularRow {
public:
    CheckSyncListRenderer();

protected:
    void createChildren() override;
    void commitProperties() override;
    void layoutCells(double width, double height) override;
};

} // namespace views
