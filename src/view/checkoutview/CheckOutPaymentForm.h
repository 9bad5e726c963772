#pragma once
// What the cash and bank-card forms share: the six fields the checkout screen
// sets, the caption, amount and remark rows, the amount check, the
// partial-payment flag and the posting through updateCheckOut, answered with
// "checkOutEvent". Each form adds its own rows between amount and remark.

#include "ruvo/core/UIComponent.h"
#include "view/checkoutview/IModeView.h"

#include <QString>
#include <memory>
#include <vector>

namespace widgets {
class ModeTitleLabel;
class ModeTitleTextArea;
class ModeTitleTextInput;
}

namespace views {

class TerminalPayment;

class CheckOutPaymentForm : public ruvo::UIComponent, public IModeView, public ICheckOutForm {
public:
    static inline const QString ILLEGAL_AMOUNT = QStringLiteral("请输入合法的金额！");

    ~CheckOutPaymentForm() override;

    void doOk() override;

    void setAmount(const QString& amount) override;
    void setAccnts(const QString& accnts) override { m_accnts = accnts; }
    void setAccnt(const QString& accnt) override;
    void setTableNo(const QString& tableNo) override { m_tableNo = tableNo; }
    void setPm(const std::shared_ptr<model::PosMaster>& pm) override { m_pm = pm; }
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;

    QString amount() const { return m_amount; }
    QString accnts() const { return m_accnts; }
    QString accnt() const { return m_accnt; }
    QString tableNo() const { return m_tableNo; }
    const std::shared_ptr<model::PosMaster>& pm() const { return m_pm; }
    const std::shared_ptr<model::CodeTransaction>& ta() const { return m_ta; }

    widgets::ModeTitleLabel* captionRow() const { return m_caption.get(); }
    widgets::ModeTitleTextInput* amountRow() const { return m_amountRow.get(); }
    widgets::ModeTitleTextArea* remarkRow() const { return m_remark.get(); }
    // The terminal procedure of the terminal codes (nullptr for a form
    // without one, and before the first terminal "入账").
    TerminalPayment* terminal() const { return m_terminal.get(); }

    // "0" when the entered amount equals the amount due as numbers, else "1".
    static QString partialFlag(const QString& amountDue, const QString& entered);

protected:
    // The caption shown until `ta` is set, the remark's height, and whether
    // the form hands terminal codes to the terminal procedure.
    CheckOutPaymentForm(QString defaultMode, double remarkHeight, bool terminalCodes);

    void createChildren() override;
    void updateDisplayList() override;

    // The rows a form adds under the amount row, top to bottom.
    virtual std::vector<std::shared_ptr<ruvo::UIComponent>> extraRows() { return {}; }
    // The reason text the posting carries: the terminal's voucher number
    // after a terminal approval, "" for a direct posting.
    virtual QString reasonText(const QString& voucherNo) const { return voucherNo; }

    // A bold, right-aligned amount row of the form.
    static std::shared_ptr<widgets::ModeTitleTextInput> amountStyleRow(const QString& caption, bool editable);
    void post(const QString& voucherNo);

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

private:
    void openTerminalProcedure();

    QString m_defaultMode;
    double m_remarkHeight;
    bool m_terminalCodes;
    QString m_voucherNo;
    std::unique_ptr<TerminalPayment> m_terminal;
    QString m_amount, m_accnts, m_accnt, m_tableNo;
    std::shared_ptr<model::PosMaster> m_pm;
    std::shared_ptr<model::CodeTransaction> m_ta;
    std::shared_ptr<widgets::ModeTitleLabel> m_caption;
    std::shared_ptr<widgets::ModeTitleTextInput> m_amountRow;
    std::shared_ptr<widgets::ModeTitleTextArea> m_remark;
    std::vector<std::shared_ptr<ruvo::UIComponent>> m_rows;
};

} // namespace views
