#pragma once
// The member-coupon posting: "付款方式:" (the code's description, "抵价券"
// until a code is set), "券号:" (the chosen coupon, read-only; a press goes
// back to the coupon search as it was left), "金额:" (the amount due at
// first) and "备注:". doOk posts the amount with updateCheckOut, the coupon
// number as reason text and the holder's card number.
//
// doOk refuses an amount that is not an unsigned decimal (empty and
// negative included: "请输入合法的金额！") and one above the coupon's value.

#include "view/checkoutview/member/MemberPayForm.h"

namespace views {

class ModeCahViewTwo : public MemberPayForm {
public:
    ModeCahViewTwo();


    void setCouponNo(const QString& couponNo);
    void setPresentValue(const QString& v) { m_presentValue = v; }
    void setCardNo(const QString& v) { m_cardNo = v; }
    QString couponNo() const { return m_couponNo; }

    void doOk() override;

    widgets::ModeTitleTextInput* couponRow() const { return m_couponRow.get(); }
    // "可抵用的费用为" + value + ",抵用金额不能大余它"
    static QString overValue(const QString& presentValue);

protected:
    void createChildren() override;

private:
    QString m_couponNo, m_presentValue, m_cardNo;
    std::shared_ptr<widgets::ModeTitleTextInput> m_couponRow;
};

} // namespace views
