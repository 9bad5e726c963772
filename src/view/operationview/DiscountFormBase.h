#pragma once
// The one-line discount forms: rows "原价" (read-only), "折扣" (the payable
// rate) and "金额" (the amount after discount), kept in step 600 ms after
// typing, and the keypad typing into the row that took the focus last. The
// opener sets isFastFood, amount and then dec, which fills the rows.

#include "view/operationview/OperationForm.h"
#include "view/operationview/PendingRecompute.h"

namespace views {

class DiscountFormBase : public OperationForm {
public:
    bool isFastFood() const { return m_isFastFood; }
    void setIsFastFood(bool v) { m_isFastFood = v; }
    void setAmount(const QString& v) { m_amount = v; }
    void setDec(const QString& v);
    void setSelCode(const QString& v) { m_selCode = v; }

    widgets::ModeTitleTextInput* priceRow() const { return m_price.get(); }
    widgets::ModeTitleTextInput* rateRow() const { return m_rate.get(); }
    widgets::ModeTitleTextInput* amountRow() const { return m_after.get(); }

protected:
    DiscountFormBase();
    // Adds the caption "折扣", the three rows and the keypad.
    void addRateRows();
    // OK on the keypad, after a pending recompute has been carried out.
    virtual void submit() = 0;
    // "原价" − "金额" with two decimals.
    QString discountAmount() const;

    bool m_isFastFood = false;
    QString m_amount, m_dec, m_selCode;
    std::shared_ptr<widgets::ModeTitleTextInput> m_price, m_rate, m_after;

private:
    void recompute(PendingRecompute::From from);
    PendingRecompute m_sync;
};

} // namespace views
