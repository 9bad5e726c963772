#pragma once
// The bank-terminal payment form: the code's caption, the amount and a
// remark. "入账" runs the terminal procedure (TerminalPayment): the
// purchase on the terminal, then the posting with the voucher number as
// reason text, answered with "checkOutEvent".

#include "ruvo/core/UIComponent.h"
#include "view/checkoutview/IModeView.h"

#include <QString>

#include <memory>

namespace widgets {
class ModeTitleLabel;
class ModeTitleTextArea;
class ModeTitleTextInput;
}

namespace views {

class TerminalPayment;

class ModeVyt2View : public ruvo::UIComponent, public IModeView, public ICheckOutForm {
public:
    ModeVyt2View();
    ~ModeVyt2View() override;

    void setAmount(const QString& amount) override;
    void setAccnts(const QString& accnts) override { m_accnts = accnts; }
    void setAccnt(const QString& accnt) override;
    void setTableNo(const QString& tableNo) override { m_tableNo = tableNo; }
    void setPm(const std::shared_ptr<model::PosMaster>& pm) override { m_pm = pm; }
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;

    void doOk() override;

    widgets::ModeTitleLabel* captionRow() const { return m_caption.get(); }
    widgets::ModeTitleTextInput* amountRow() const { return m_amountRow.get(); }
    widgets::ModeTitleTextArea* remarkRow() const { return m_remark.get(); }
    TerminalPayment& terminal() const { return *m_terminal; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    QString m_amount, m_accnts, m_accnt, m_tableNo;
    std::shared_ptr<model::PosMaster> m_pm;
    std::shared_ptr<model::CodeTransaction> m_ta;
    std::shared_ptr<widgets::ModeTitleLabel> m_caption;
    std::shared_ptr<widgets::ModeTitleTextInput> m_amountRow;
    std::shared_ptr<widgets::ModeTitleTextArea> m_remark;
    std::unique_ptr<TerminalPayment> m_terminal;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
