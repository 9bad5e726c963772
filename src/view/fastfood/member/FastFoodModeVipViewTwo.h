#pragma once
// The counter's stored-value payment of a member card: "付款方式:",
// "账号:", "金额:" (the amount due) and "备注:". doOk refuses an amount that
// is no unsigned decimal ("请输入合法的金额！"), more than the card's balance
// ("会员卡余额不足"), and anything but the whole amount due ("快餐模式下不允
// 许部分结账"); else it posts the amount with coi "0".

#include "view/fastfood/member/FastFoodMemberPage.h"

namespace views {

class FastFoodModeVipViewTwo : public FastFoodMemberPage {
public:
    static inline const QString SHORT_OF_MONEY = QStringLiteral("会员卡余额不足");

    FastFoodModeVipViewTwo() : FastFoodMemberPage(QStringLiteral("储值卡"), 135) {}

    void doOk() override;
};

} // namespace views
