#pragma once
// The stored-value payment of a member card, a step of ModeVipView. The
// amount row shows the amount due and may be changed; "入账" posts it from
// the card with updateCheckOut (coi "0" when it equals the amount due as a
// number, else "1"), unless it is more than the card's balance ("会员卡余额
// 不足"). An amount that is empty, negative or no number would credit the
// card or post nothing sensible: it is refused with "请输入合法的金额！".

#include "view/checkoutview/member/ModeVipPayStep.h"

namespace views {

class ModeVipViewTwo : public ModeVipPayStep {
public:
    ModeVipViewTwo();
    ~ModeVipViewTwo() override;

    void setAmount(const QString& amount) override;
    void doOk() override;

    widgets::ModeTitleTextInput* amountInput() const { return m_amountRow.get(); }

protected:
    std::vector<std::shared_ptr<widgets::ModeTitleTextInput>> amountRows() const override;
    void createChildren() override;

private:
    std::shared_ptr<widgets::ModeTitleTextInput> m_amountRow;
};

} // namespace views
