#pragma once
// The treat form: "付款方式:" (the code's description, "款待" until a code is
// set), "优惠理由:" (read-only), "金额:" and "备注:". doOk checks the amount
// and posts with updateCheckOut. Under role discounts the amount is first
// held against the role's quota for the category ("ENT" quotaEnt, "DSC"
// quotaDsc) together with the earlier live payments of that category on the
// bill and its linked bills; over it, or with no limits, a supervisor must
// confirm (FunctionPasswordView, kind "3") and his code becomes the reason.
// The posting carries the amount, flag and remark of the moment doOk ran.

#include "runtime/value/Value.h"
#include "view/checkoutview/ModeTreatPage.h"

namespace widgets {
class ModeTitleLabel;
class ModeTitleTextArea;
class ModeTitleTextInput;
}

namespace views {

class FunctionPasswordView;

class ModeTreatViewTwo : public ModeTreatPage {
public:
    static inline const QString kBadAmount = QStringLiteral("请输入合法的金额！");
    static inline const QString kBadCode = QStringLiteral("传入付款码异常!");

    void setAmount(const QString& amount) override;
    void setAccnt(const QString& accnt) override;
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;
    // The reason shown and posted as its text, and its code.
    void setReason(const QString& reason, const QString& reasonCode);
    QString reason() const { return m_reason; }
    QString reasonCode() const { return m_reasonCode; }

    void doOk() override;

    // The sum of the earlier live payments of the category on these bills;
    // "" when an account, the category or the hotel ids cannot be written.
    static QString earlierSql(const QStringList& accnts, const QString& category);

    widgets::ModeTitleLabel* codeRow() const { return m_code.get(); }
    widgets::ModeTitleTextInput* reasonRow() const { return m_reasonRow.get(); }
    widgets::ModeTitleTextInput* amountRow() const { return m_amountRow.get(); }
    widgets::ModeTitleTextArea* remarkRow() const { return m_remark.get(); }
    FunctionPasswordView* supervisorCheck() const { return m_check.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    struct Posting {
        QString coi, amount, remark, category;
    };
    void quotaAnswered(const Posting& p, const rt::Value& answer);
    void askSupervisor(const Posting& p, const QString& earlier);
    void post(const Posting& p, const QString& reasonCode, const QString& reason);

    std::shared_ptr<widgets::ModeTitleLabel> m_code;
    std::shared_ptr<widgets::ModeTitleTextInput> m_reasonRow, m_amountRow;
    std::shared_ptr<widgets::ModeTitleTextArea> m_remark;
    std::shared_ptr<FunctionPasswordView> m_check;
    Posting m_waiting;   // the posting the supervisor check holds
    QString m_reason, m_reasonCode;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
