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

#include <functional>
#include <memory>

namespace widgets {
class ModeTitleLabel;
class ModeTitleTextArea;
class ModeTitleTextInput;
}

namespace views {

// The rows and the layout the payment forms of the checkout and of the
// member steps are built from.
namespace payform {
// The amount with two decimals; the text itself when it is no number.
QString twoDecimals(const QString& amount);
// A bold row with its content bold and right-aligned.
std::shared_ptr<widgets::ModeTitleTextInput> inputRow(const QString& label);
// The grey "付款方式:" caption showing the placeholder.
std::shared_ptr<widgets::ModeTitleLabel> captionRow(const QString& placeholder);
// The bold "备注:" area of that height.
std::shared_ptr<widgets::ModeTitleTextArea> remarkRow(double height);
// Every child of the form one under another, full width unless stretched
// says no (those are centred); no predicate stretches them all.
void stackRows(ruvo::UIComponent& form, const std::function<bool(const ruvo::UIComponent*)>& stretched = {});
// Sets a row's text at once, its inner input too.
void write(widgets::ModeTitleTextInput& row, const QString& text);
void write(widgets::ModeTitleTextArea& row, const QString& text);
} // namespace payform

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

    static std::shared_ptr<widgets::ModeTitleTextInput> inputRow(const QString& label) { return payform::inputRow(label); }
    // Empties a row at once, its inner input too.
    static void clear(widgets::ModeTitleTextInput& row) { payform::write(row, QString("")); }
    static void clear(widgets::ModeTitleTextArea& row) { payform::write(row, QString("")); }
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
