#pragma once
// The member pay-code payment: the member shows the card's pay code, the
// scanner types it into "扫码:". "扫码支付:" (the code's description),
// "金额:" (the amount due, two decimals), "扫码:" and "备注:". doOk (and
// Enter in "扫码:", after the checkout's posting rights) checks the amount,
// finds the card of the pay code with findCardInfoByCardPayCode and posts
// to it with updateCheckOutWithDto; a card with two accounts goes on to
// ModeVipRntViewTwo in the same navigator instead.
//
// The amount must be an unsigned decimal ("请输入合法的金额！"), the pay code
// must be scanned ("请扫码！"). One posting at a time: while a lookup or a
// posting is out, another doOk or Enter does nothing; a kept posting
// empties the pay code, so the same scan cannot post twice.

#include "view/checkoutview/member/MemberPayForm.h"

namespace views {

class ModeRcvScanViewOne : public MemberPayForm {
public:
    static inline const QString NO_CODE = QStringLiteral("请扫码！");
    static inline const QString NO_MEMBER = QStringLiteral("没有获取到相关会员信息，扣款不成功!");
    static inline const QString NO_MEMBER_TITLE = QStringLiteral("提示信息");

    ModeRcvScanViewOne();

    bool runOpenerOperation(const QString& name) override;
    // A new bill empties the remark.
    void setAccnt(const QString& accnt) override;

    // Empties the remark and the pay code and focuses the pay code.
    void initPage() override;
    void doOk() override;

    widgets::ModeTitleTextInput* codeRow() const { return m_codeRow.get(); }

protected:
    void createChildren() override;

private:
    struct Payment {
        QString amount, payCode;
    };
    void enter();
    void found(const Payment& p, const rt::Value& answer);
    void accountsFound(const Payment& p, const std::shared_ptr<rt::Object>& card, const rt::Value& answer);
    void post(const Payment& p, const std::shared_ptr<rt::Object>& card);
    void handToTwoAccounts(const std::shared_ptr<rt::Object>& card, const std::vector<rt::Value>& accounts);

    std::shared_ptr<widgets::ModeTitleTextInput> m_codeRow;
};

} // namespace views
