#pragma once
// The counter's points payment of a member card: "付款方式:", "账号:",
// "金额:" (the amount due), "积分:" and "备注:". Amount and points convert at
// the rate of option member/point_money_rate (points = amount × rate) when
// either field is left or takes Enter. doOk refuses an amount that is no
// unsigned decimal, a missing rate ("请先设置积分兑换率!"), more points than
// the card holds ("会员卡积分余额不足", before the next rule), and anything
// but the whole amount due ("快餐模式下不允许部分结账"); else it posts the
// money amount with coi "0".

#include "runtime/value/Decimal.h"
#include "view/checkoutview/member/PointsRule.h"
#include "view/fastfood/member/FastFoodMemberPage.h"

namespace views {

class FastFoodModeVipRcpViewTwo : public FastFoodMemberPage {
public:
    static inline const QString& NO_RATE = PointsRule::NO_RATE;
    static inline const QString& SHORT_OF_POINTS = PointsRule::SHORT_OF_POINTS;

    FastFoodModeVipRcpViewTwo() : FastFoodMemberPage(QStringLiteral("储值卡"), 100) {}

    void setAmount(const QString& amount) override;
    void doOk() override;

    widgets::ModeTitleTextInput* pointsRow() const { return m_pointsRow.get(); }

protected:
    void addAmountRows() override;

private:
    // The rate as a positive number; NaN when it is not set.
    rt::Decimal rate() const;
    void amountToPoints();
    void pointsToAmount();

    std::shared_ptr<widgets::ModeTitleTextInput> m_pointsRow;
};

} // namespace views
