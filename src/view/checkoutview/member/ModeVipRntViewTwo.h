#pragma once
// The payment of a card that keeps its stored value in two accounts, the
// gift account ("TREAT") and the main account ("BASE"): "付款方式：" (the
// code's description and "总消费：" with the amount due), "账号：" (the card,
// read-only; a press goes back to the step that handed the card over), the
// gift row and the main row (each account's balance and the amount taken
// from it) and "备注:" (the card text). init() proposes the split by the
// charge model of option member/accntChargeModel, read when the form is
// made: "0" gift account first, "1" main account first, "2" by the card's
// proportion "main:gift", anything else both amounts typed. doOk posts one
// line per account that pays a part, the gift line first, in one
// updateCheckOutForVipTreat.
//
// Amounts are compared and split as decimals. A payment of nothing is not
// sent ("请输入合法的金额！"), nor one with an amount that is no decimal.

#include "view/checkoutview/member/MemberPayForm.h"

#include "runtime/value/Object.h"

namespace views {

class MemberAccountRow;

class ModeVipRntViewTwo : public MemberPayForm {
public:
    static inline const QString OVER_GIFT = QStringLiteral("赠送输入金额大于可赠送账户可用金额");
    static inline const QString OVER_MAIN = QStringLiteral("非赠送输入金额大于主账户可用金额");
    static inline const QString NEGATIVE = QStringLiteral("入账金额不能为负数");
    static inline const QString DSC_RIGHT = QStringLiteral("pos!posCashier!pluDsc");

    ModeVipRntViewTwo();

    bool runOpenerOperation(const QString& name) override;

    void setAmount(const QString& amount) override;
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;
    void setTreatCardInfo(const std::shared_ptr<rt::Object>& account);
    void setBaseCardInfo(const std::shared_ptr<rt::Object>& account);
    void setChargeProportion(const QString& v) { m_chargeProportion = v; }
    void setReason(const QString& reason);
    void setReasonCode(const QString& v) { m_reasonCode = v; }
    void setBalance(const QString& v) { m_balance = v; }
    void setCardInfo(const QString& cardInfo);
    void setIsScan(const QString& v) { m_isScan = v; }

    // Proposes the two amounts and which of them may be changed.
    void init();
    void doOk() override;

    QString chargeModel() const { return m_model; }
    widgets::ModeTitleTextInput* accountRow() const { return m_accountRow.get(); }
    MemberAccountRow* giftRow() const { return m_gift.get(); }
    MemberAccountRow* mainRow() const { return m_main.get(); }

protected:
    void createChildren() override;

private:
    void showCaption();
    void propose(const QString& gift, const QString& main, bool editable);
    static QString fieldOf(const std::shared_ptr<rt::Object>& account, const char* name);

    QString m_model, m_chargeProportion, m_reason, m_reasonCode, m_balance, m_cardInfo;
    QString m_isScan = QStringLiteral("F");
    std::shared_ptr<rt::Object> m_treat, m_base;
    std::shared_ptr<widgets::ModeTitleTextInput> m_accountRow;
    std::shared_ptr<MemberAccountRow> m_gift, m_main;
};

} // namespace views
