#pragma once
// What the scan and terminal payment forms share: the six fields the
// checkout screen sets and their effects (the amount row shows the amount
// with two decimals, a new bill empties the remark, the code's descript is
// the caption), the grey "付款方式:" caption, the bold right-aligned "金额:"
// row and the bold "备注:" area, laid out one under another, and the
// "checkOutEvent" a posting ends in.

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

class ModeFormBase : public ruvo::UIComponent, public IModeView, public ICheckOutForm {
public:
    ~ModeFormBase() override;

    void setAmount(const QString& amount) override;
    void setAccnts(const QString& accnts) override { m_accnts = accnts; }
    void setAccnt(const QString& accnt) override;
    void setTableNo(const QString& tableNo) override { m_tableNo = tableNo; }
    void setPm(const std::shared_ptr<model::PosMaster>& pm) override { m_pm = pm; }
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;

    widgets::ModeTitleLabel* captionRow() const { return m_caption.get(); }
    widgets::ModeTitleTextInput* amountRow() const { return m_amountRow.get(); }
    widgets::ModeTitleTextArea* remarkRow() const { return m_remark.get(); }

protected:
    // The caption until a code is set, and the remark's height.
    ModeFormBase(QString placeholder, double remarkHeight);

    // Makes the three rows; the form adds them in its order.
    void createChildren() override;
    // Every child one under another, full width unless stretched() says no
    // (those are centred).
    void updateDisplayList() override;
    virtual bool stretched(const ruvo::UIComponent* child) const { (void)child; return true; }

    static std::shared_ptr<widgets::ModeTitleTextInput> inputRow(const QString& label);
    // Empties a row at once, its inner input too.
    static void clear(widgets::ModeTitleTextInput& row);
    static void clear(widgets::ModeTitleTextArea& row);
    // "checkOutEvent" with the posting's answer.
    void checkedOut(const QString& billNo);

    QString m_amount, m_accnts, m_accnt, m_tableNo;
    std::shared_ptr<model::PosMaster> m_pm;
    std::shared_ptr<model::CodeTransaction> m_ta;
    std::shared_ptr<widgets::ModeTitleLabel> m_caption;
    std::shared_ptr<widgets::ModeTitleTextInput> m_amountRow;
    std::shared_ptr<widgets::ModeTitleTextArea> m_remark;
    // Expires with the form: answers that come later are dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

private:
    QString m_placeholder;
    double m_remarkHeight;
};

} // namespace views
