#pragma once
// The header of the member-coupon list: 券名, 券号, 状态 (narrow), 抵用金额.

#include "renderer/ColumnCells.h"

namespace views {

class CahListHeaderRenderer : public widgets::ColumnHeaderRenderer {
public:
    // The column widths by weight, shared with the row cell.
    static const std::vector<double>& columnWeights();

protected:
    QStringList titles() const override;
    std::vector<double> weights() const override { return columnWeights(); }
};

} // namespace views
