#pragma once
// The points payment of a member card: "付款方式:" (the code's description,
// "储值卡" until a code is set), "账号:" (the chosen card, read-only; a press
// goes back to the card search as it was left), "金额:", "积分:" and "备注:".
// Amount and points convert at the rate of option member/point_money_rate
// (points = amount × rate) when either field loses the focus or takes Enter.
// doOk posts the money amount with updateCheckOut; the points go with it
// only as the server works them out from the amount.
//
// doOk refuses: an amount that is not an unsigned decimal (empty and
// negative included: "请输入合法的金额！"), a missing rate (the amount
// cannot be valued in points: "请先设置积分兑换率!"), and more points than
// the card holds ("会员卡积分余额不足").

#include "runtime/value/Decimal.h"
#include "view/checkoutview/member/MemberPayForm.h"
#include "view/checkoutview/member/PointsRule.h"

namespace views {

class ModeVipRcpViewTwo : public MemberPayForm {
public:
    static inline const QString& NO_RATE = PointsRule::NO_RATE;
    static inline const QString NO_RATE_ON_KEY = QStringLiteral("请先设置积分兑换率！");
    static inline const QString& SHORT_OF_POINTS = PointsRule::SHORT_OF_POINTS;

    ModeVipRcpViewTwo();


    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;
    void setReason(const QString& reason);
    void setReasonCode(const QString& reasonCode) { m_reasonCode = reasonCode; }
    void setBalance(const QString& balance) { m_balance = balance; }
    void setPointBalance(const QString& pointBalance) { m_pointBalance = pointBalance; }

    void doOk() override;

    widgets::ModeTitleTextInput* accountRow() const { return m_accountRow.get(); }
    widgets::ModeTitleTextInput* pointsRow() const { return m_pointsRow.get(); }
    QString reason() const { return m_reason; }
    QString reasonCode() const { return m_reasonCode; }

protected:
    void createChildren() override;

private:
    // The rate as a positive number; NaN when it is not set.
    rt::Decimal rate() const;
    void amountToPoints();
    void pointsToAmount();
    void typed(const rt::Event& e, bool amountField);

    QString m_reason, m_reasonCode, m_balance, m_pointBalance, m_rate;
    std::shared_ptr<widgets::ModeTitleTextInput> m_accountRow, m_pointsRow;
};

} // namespace views
