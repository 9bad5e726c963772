#pragma once
// The bank-card form of the codes whose catDept is "T": amount, card number
// and remark. The card number travels as the posting's reason text; the form
// always posts at once.

#include "view/checkoutview/CheckOutPaymentForm.h"

namespace views {

class ModeCardView : public CheckOutPaymentForm {
public:
    ModeCardView() : CheckOutPaymentForm(QStringLiteral("银行卡"), 140, false) {}

    void setAccnt(const QString& accnt) override;
    widgets::ModeTitleTextInput* cardRow() const { return m_card.get(); }

protected:
    std::vector<std::shared_ptr<ruvo::UIComponent>> extraRows() override;
    QString reasonText(const QString& voucherNo) const override;

private:
    std::shared_ptr<widgets::ModeTitleTextInput> m_card;
};

} // namespace views
