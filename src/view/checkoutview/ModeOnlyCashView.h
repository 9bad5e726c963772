#pragma once
// The cash form of the codes tagged "4000": amount, tendered, change and
// remark. Tendered and change are for the operator only; the amount row is
// what is posted.

#include "view/checkoutview/CheckOutPaymentForm.h"

namespace views {

class ModeOnlyCashView : public CheckOutPaymentForm {
public:
    ModeOnlyCashView() : CheckOutPaymentForm(QStringLiteral("人民币现金"), 140, true) {}

    void setAmount(const QString& amount) override;

    widgets::ModeTitleTextInput* tenderedRow() const { return m_tendered.get(); }
    widgets::ModeTitleTextInput* changeRow() const { return m_change.get(); }

    // Tendered minus the amount, two decimals, exactly; "" when either is not
    // a legal amount.
    static QString change(const QString& tendered, const QString& amount);

protected:
    std::vector<std::shared_ptr<ruvo::UIComponent>> extraRows() override;

private:
    void showChange();

    std::shared_ptr<widgets::ModeTitleTextInput> m_tendered, m_change;
};

} // namespace views
