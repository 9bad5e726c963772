#pragma once
// The invoice-record list's rows and their header: account, table, state,
// title, invoice number, amount and remark.

#include "renderer/ColumnCells.h"

namespace widgets {

class PosReceiptListRenderer : public ColumnHeaderRenderer {
protected:
    QStringList titles() const override;
    std::vector<double> weights() const override;
};

class PosReceiptDataRenderer : public ColumnRowRenderer {
protected:
    QStringList texts() const override;
    std::vector<double> weights() const override;
};

} // namespace widgets
