#pragma once
// One account of a two-account card on the payment form: the account's
// balance (read-only, captioned) and, beside it, the amount the payment
// takes from the account (digits and "." only).

#include "ruvo/core/UIComponent.h"

#include <memory>

namespace widgets {
class ModeTitleTextInput;
}

namespace views {

class MemberAccountRow : public ruvo::UIComponent {
public:
    explicit MemberAccountRow(QString caption);

    void setBalance(const QString& balance);
    QString balance() const;
    void setAmount(const QString& amount);
    QString amount() const;
    void setAmountEditable(bool editable);
    bool amountEditable() const;
    void focusAmount();

    widgets::ModeTitleTextInput* balanceRow() const { return m_balance.get(); }
    widgets::ModeTitleTextInput* amountRow() const { return m_amount.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    QString m_caption;
    std::shared_ptr<widgets::ModeTitleTextInput> m_balance, m_amount;
};

} // namespace views
