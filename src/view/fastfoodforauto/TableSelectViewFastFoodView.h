#pragma once
// The quick-cashier bill list whose screen takes pushed card reads; it also
// voids every listed bill of its outlet at once (一键消单).

#include "view/fastfoodforauto/TableSelectViewFastFoodBase.h"

namespace views {

class FastFoodViewAuto;

class TableSelectViewFastFoodView : public TableSelectViewFastFoodBase {
public:
    TableSelectViewFastFoodView();
    ~TableSelectViewFastFoodView() override;

    // The screen last opened from this list (null before the first).
    FastFoodViewAuto* fastFoodViewAuto = nullptr;
    FastFoodViewAutoBase* screen() const override;

protected:
    void openNew(const QString& outlet) override;
    void openListed(const QString& accnt, const QString& tableNo, const QString& outlet) override;
};

} // namespace views
