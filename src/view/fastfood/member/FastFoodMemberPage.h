#pragma once
// What the counter's two member payment pages share: the card fields the
// search hands over (reason, reasonCode, balance, pointBalance), the rows
// "付款方式:", "账号:" (a press goes back to the card search) and the page's
// amount rows, the public remark ("备注:", which the search fills), and the
// posting: the whole amount due only, with coi "0", sent once, its answer
// raised as "KCcheckOutEvent" on the navigator.

#include "view/checkoutview/member/MemberPayForm.h"

namespace views {

class FastFoodMemberPage : public MemberPayForm {
public:
    static inline const QString NOT_IN_FULL = QStringLiteral("快餐模式下不允许部分结账");

    void setReason(const QString& reason);
    void setReasonCode(const QString& reasonCode) { m_reasonCode = reasonCode; }
    void setBalance(const QString& balance) { m_balance = balance; }
    virtual void setPointBalance(const QString& pointBalance) { m_pointBalance = pointBalance; }
    // The remark area's text.
    void setNote(const QString& text);

    QString reason() const { return m_reason; }
    QString reasonCode() const { return m_reasonCode; }
    QString balance() const { return m_balance; }
    QString pointBalance() const { return m_pointBalance; }
    QString note() const;
    widgets::ModeTitleTextInput* accountRow() const { return m_accountRow.get(); }

protected:
    FastFoodMemberPage(QString placeholder, double remarkHeight);
    void createChildren() override;
    // The page's rows between the account and the remark.
    virtual void addAmountRows();
    // The amount field is a number and the whole amount due; else the page's
    // message and false.
    bool inFull(const QString& pay) const;
    // updateCheckOut of the amount field with coi "0".
    void postInFull(const QString& pay);

    QString m_reason, m_reasonCode, m_balance, m_pointBalance;
    std::shared_ptr<widgets::ModeTitleTextInput> m_accountRow;
};

} // namespace views
