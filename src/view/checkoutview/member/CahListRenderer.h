#pragma once
// One member coupon in the coupon list: its name, number, state and value,
// each as the server sent it.

#include "renderer/ColumnCells.h"

namespace views {

class CahListRenderer : public widgets::ColumnRowRenderer {
protected:
    QStringList texts() const override;
    std::vector<double> weights() const override;
};

} // namespace views
