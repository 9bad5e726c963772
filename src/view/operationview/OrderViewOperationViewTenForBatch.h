#pragma once
// The service-charge form of the batch panel: one row "服务", the rate, typed
// on the keypad; it is not prefilled and keeps the text of its last use. The
// opener sets isFastFood and amount (the chosen lines' total, shown nowhere).
// OK answers "detailOpraEventTen" with srv0 (the rate as typed); CE answers
// "detailOpraEventcancle".

#include "view/operationview/OperationForm.h"

namespace views {

class OrderViewOperationViewTenForBatch : public OperationForm {
public:
    OrderViewOperationViewTenForBatch();
    void setIsFastFood(bool v) { m_isFastFood = v; }
    void setAmount(const QString& v) { m_amount = v; }
    QString amount() const { return m_amount; }

    widgets::ModeTitleTextInput* rateRow() const { return m_rate.get(); }

protected:
    void createChildren() override;

private:
    void submit();

    bool m_isFastFood = false;
    QString m_amount;
    std::shared_ptr<widgets::ModeTitleTextInput> m_rate;
};

} // namespace views
