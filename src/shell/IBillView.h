#pragma once
// A screen that shows one bill: its openers hand it the bill number, the
// table and the outlet, and it loads the bill (sets accnt, tableNo and
// pcCode, then runs its initPage()).
#include <QString>
class IBillView {
public:
    virtual ~IBillView() = default;
    virtual void showBill(const QString& accnt, const QString& tableNo, const QString& pcCode) = 0;
};
