#pragma once
// The quick-cashier bill list whose screen polls for card reads.

#include "view/fastfoodforauto/TableSelectViewFastFoodBase.h"

namespace views {

class FastFoodViewAutoActive;

class TableSelectViewFastFoodActiveView : public TableSelectViewFastFoodBase {
public:
    TableSelectViewFastFoodActiveView();
    ~TableSelectViewFastFoodActiveView() override;

    // The screen last opened from this list (null before the first).
    FastFoodViewAutoActive* fastFoodViewAutoActive = nullptr;
    FastFoodViewAutoBase* screen() const override;

protected:
    void openNew(const QString& outlet) override;
    void openListed(const QString& accnt, const QString& tableNo, const QString& outlet) override;
};

} // namespace views
