#pragma once
// What the member-card payment steps of points, coupons, pay codes and
// two-account cards share: the fields of the member navigators' steps, the
// grey "付款方式:" caption, the bold right-aligned "金额:" row and the bold
// "备注:" area, laid out one under another with the step's own rows. The
// step sits in a member navigator (its parent) and moves to another step
// with that navigator's show, by registered class name; the posting's
// answer goes out as "checkOutEvent" on the navigator, where the checkout
// listens. The handing step sets the fields through the setters or by name
// (IOpenerFields).
//
// A posting is sent once: while one is out, doOk does nothing; the answer
// or a fault ends it.

#include "ruvo/core/UIComponent.h"
#include "shell/IOpenerFields.h"
#include "view/checkoutview/member/IModeStep.h"
#include "view/operationview/OpenerFieldTable.h"

#include <QString>

#include <functional>
#include <memory>

namespace rt {
class FaultEvent;
class ResultEvent;
}
namespace widgets {
class AppViewNavigator;
class ModeTitleLabel;
class ModeTitleTextArea;
class ModeTitleTextInput;
}

namespace views {

class MemberPayForm : public ruvo::UIComponent, public IModeStep, public IOpenerFields {
public:
    // The amount check of the member payments: an unsigned decimal with at
    // least one digit ("12", "12.", ".5", "12.50").
    static bool isPayAmount(const QString& text);
    static inline const QString ILLEGAL_AMOUNT = QStringLiteral("请输入合法的金额！");
    static inline const QString TITLE = QStringLiteral("提示");

    ~MemberPayForm() override;

    // The amount due; the amount row shows it with two decimals.
    void setAmount(const QString& amount) override;
    void setAccnts(const QString& accnts) override { m_accnts = accnts; }
    // The remark stays between payments: a new bill does not empty it.
    void setAccnt(const QString& accnt) override { m_accnt = accnt; }
    void setTableNo(const QString& tableNo) override { m_tableNo = tableNo; }
    void setPm(const std::shared_ptr<model::PosMaster>& pm) override { m_pm = pm; }
    // The code's description becomes the caption.
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override;
    void initPage() override {}

    bool setOpenerField(const QString& name, const rt::Value& value) override { return m_opener.set(name, value); }
    bool runOpenerOperation(const QString& name) override;

    QString amount() const { return m_amount; }
    bool posting() const { return m_posting; }
    widgets::ModeTitleLabel* captionRow() const { return m_caption.get(); }
    widgets::ModeTitleTextInput* amountRow() const { return m_amountRow.get(); }
    widgets::ModeTitleTextArea* remarkRow() const { return m_remark.get(); }

protected:
    // The caption until a code is set, and the remark's height.
    MemberPayForm(QString placeholder, double remarkHeight);

    // Makes the three rows; the step adds them in its order.
    void createChildren() override;
    // Every child one under another, full width.
    void updateDisplayList() override;

    static std::shared_ptr<widgets::ModeTitleTextInput> inputRow(const QString& label);
    // A row the operator cannot type in, left-aligned; a press on it shows
    // the step the function names at that moment (or that fixed step).
    std::shared_ptr<widgets::ModeTitleTextInput> pickerRow(const QString& label, std::function<QString()> step);
    std::shared_ptr<widgets::ModeTitleTextInput> pickerRow(const QString& label, const QString& step)
    {
        return pickerRow(label, [step] { return step; });
    }
    // Sets a row's text at once, its inner input too.
    static void write(widgets::ModeTitleTextInput& row, const QString& text);
    static void write(widgets::ModeTitleTextArea& row, const QString& text);

    // The navigator that holds the step (nullptr while it stands alone).
    widgets::AppViewNavigator* navigator() const;
    // Shows the step registered under that name in the same navigator.
    ruvo::UIComponent* showStep(const QString& className);
    // "checkOutEvent" with the posting's answer, on the navigator.
    void postedOnNavigator(const QString& billNo);
    // Starts a posting; false when one is already out.
    bool beginPosting();
    void endPosting() { m_posting = false; }
    // A posting's answer: ends the posting, then reports it.
    std::function<void(rt::ResultEvent&)> answered();
    // A fault ends the posting and shows the general error notice.
    std::function<void(rt::FaultEvent*)> failed();

    static QString textOf(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

    QString m_amount, m_accnts, m_accnt, m_tableNo;
    std::shared_ptr<model::PosMaster> m_pm;
    std::shared_ptr<model::CodeTransaction> m_ta;
    std::shared_ptr<widgets::ModeTitleLabel> m_caption;
    std::shared_ptr<widgets::ModeTitleTextInput> m_amountRow;
    std::shared_ptr<widgets::ModeTitleTextArea> m_remark;
    // The fields by name: the bill's, and those each step adds in its constructor.
    OpenerFieldTable m_opener;
    // Expires with the step: answers that come later are dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

private:
    QString m_placeholder;
    double m_remarkHeight;
    bool m_posting = false;
};

} // namespace views
