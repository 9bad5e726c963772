#pragma once
// The line service-charge form: rows "原价" (read-only), "服务" (the rate),
// "金额" (the line amount with its service charge), "折扣价" (mode "1" only)
// and the keypad; rate and amount are kept in step 600 ms after typing
// according to the service-charge mode (option "pos"/"discount_mode_flag",
// read when the form is made; empty is "0"). OK answers "detailOpraEventTen"
// with srv0 (the rate as typed) and srv (the service amount); CE answers
// "detailOpraEventcancle". The opener calls init, then sets isFastFood,
// flag1, amount, dsc and srv, which fills the rows.

#include "view/operationview/OperationForm.h"
#include "view/operationview/PendingRecompute.h"

#include "runtime/value/Decimal.h"

namespace views {

class OrderViewOperationViewTen : public OperationForm {
public:
    OrderViewOperationViewTen();
    void init();
    void setIsFastFood(bool v) { m_isFastFood = v; }
    void setFlag1(const QString& v) { m_flag1 = v; }
    void setAmount(const QString& v) { m_amount = v; }
    void setDsc(const QString& v) { m_dsc = v; }
    void setSrv(const QString& v);
    QString mode() const { return m_mode; }

    widgets::ModeTitleTextInput* rateRow() const { return m_rate.get(); }
    widgets::ModeTitleTextInput* amountRow() const { return m_total.get(); }
    widgets::ModeTitleTextInput* discountedRow() const { return m_discounted.get(); }

protected:
    void createChildren() override;

private:
    bool complimentary() const;
    // The amount the service charge is a rate of.
    rt::Decimal basis() const;
    void recompute(PendingRecompute::From from);
    void submit();
    bool knownMode() const;

    bool m_isFastFood = false;
    QString m_mode = QStringLiteral("0"), m_flag1, m_amount, m_dsc, m_srv;
    std::shared_ptr<widgets::ModeTitleTextInput> m_price, m_rate, m_total, m_discounted;
    PendingRecompute m_sync;
};

} // namespace views
