#pragma once
// What the stored-value and the QC-card steps share: the fields the card
// search hands over (reason, reasonCode, balance, temporaryCard, cardInfo,
// by name or by their setters), the rows "付款方式:", "账号:" (a press goes
// back to the card search, which shows its last rows), "临时卡号:", the
// step's amount rows and "备注:", one under another, centred, 10 apart.

#include "shell/IOpenerFields.h"
#include "view/checkoutview/member/ModeStepBase.h"

#include <QString>

#include <memory>
#include <vector>

namespace widgets {
class ModeTitleLabel;
class ModeTitleTextArea;
class ModeTitleTextInput;
}

namespace views {

class ModeVipPayStep : public ModeStepBase, public IOpenerFields {
public:
    ~ModeVipPayStep() override;

    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;
    // Shows `reason` in the account row and `temporaryCard` in its row at the next refresh.
    void setReason(const QString& reason);
    void setReasonCode(const QString& reasonCode) { m_reasonCode = reasonCode; }
    void setBalance(const QString& balance) { m_balance = balance; }
    void setTemporaryCard(const QString& temporaryCard) { m_temporaryCard = temporaryCard; }
    // The remark shows it.
    void setCardInfo(const QString& cardInfo);

    QString reason() const { return m_reason; }
    QString reasonCode() const { return m_reasonCode; }
    QString balance() const { return m_balance; }
    QString temporaryCard() const { return m_temporaryCard; }
    QString cardInfo() const { return m_cardInfo; }

    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

    widgets::ModeTitleLabel* methodRow() const { return m_method.get(); }
    widgets::ModeTitleTextInput* accountRow() const { return m_account.get(); }
    widgets::ModeTitleTextInput* temporaryRow() const { return m_temporary.get(); }
    widgets::ModeTitleTextArea* remarkRow() const { return m_remark.get(); }

protected:
    explicit ModeVipPayStep(double remarkHeight);
    // The step's amount rows, between the temporary card and the remark.
    virtual std::vector<std::shared_ptr<widgets::ModeTitleTextInput>> amountRows() const = 0;
    static std::shared_ptr<widgets::ModeTitleTextInput> amountRow(const QString& label);
    static void show(widgets::ModeTitleTextInput& row, const QString& text);
    // "请输入合法的金额！" unless the text is a number not below zero.
    static bool lawful(const QString& amount);
    // The remark as the operator left it.
    QString remarkText() const;

    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

    QString m_reason, m_reasonCode, m_balance, m_temporaryCard, m_cardInfo;

private:
    double m_remarkHeight;
    bool m_refresh = false;
    std::shared_ptr<widgets::ModeTitleLabel> m_method;
    std::shared_ptr<widgets::ModeTitleTextInput> m_account;
    std::shared_ptr<widgets::ModeTitleTextInput> m_temporary;
    std::shared_ptr<widgets::ModeTitleTextArea> m_remark;
};

} // namespace views
