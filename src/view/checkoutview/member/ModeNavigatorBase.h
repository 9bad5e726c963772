#pragma once
// The navigators of the multi-step payments (member cards, member coupons,
// member pay codes, room and city-ledger transfers). The checkout screen
// shows one in its form area, sets its fields and the amount due last.
// Setting the amount shows the family's first step, looked up by class name
// in the ScreenRegistry (a first step not registered shows nothing), hands it
// the fields and runs its initPage; every other setter only stores. The
// steps replace each other with show(); doOk goes to the step shown last;
// the step that posts raises "checkOutEvent" on the navigator.

#include "component/AppViewNavigator.h"
#include "shell/IOpenerFields.h"
#include "view/checkoutview/IModeView.h"

#include <QString>

#include <memory>

namespace model {
class CodeTransaction;
class PosMaster;
}

namespace views {

class IModeStep;

class ModeNavigatorBase : public widgets::AppViewNavigator,
                          public IModeView,
                          public ICheckOutForm,
                          public IOpenerFields {
public:
    void setAmount(const QString& amount) override;
    void setAccnts(const QString& accnts) override { m_accnts = accnts; }
    void setAccnt(const QString& accnt) override { m_accnt = accnt; }
    void setTableNo(const QString& tableNo) override { m_tableNo = tableNo; }
    void setPm(const std::shared_ptr<model::PosMaster>& pm) override { m_pm = pm; }
    void setTa(const std::shared_ptr<model::CodeTransaction>& ta) override { m_ta = ta; }

    QString amount() const { return m_amount; }
    QString accnts() const { return m_accnts; }
    QString accnt() const { return m_accnt; }
    QString tableNo() const { return m_tableNo; }
    std::shared_ptr<model::PosMaster> pm() const { return m_pm; }
    std::shared_ptr<model::CodeTransaction> ta() const { return m_ta; }

    // The class name of the first step.
    const QString& firstStep() const { return m_firstStep; }

    // AppViewNavigator's show; the step returned becomes currentDisplayObject.
    ruvo::UIComponent* show(const ruvo::ComponentClass* viewClass) override;
    using widgets::AppViewNavigator::show;
    // The step registered under this class name; nothing when none is.
    ruvo::UIComponent* showStep(const QString& className);
    ruvo::UIComponent* currentDisplayObject() const { return m_current; }

    // doOk of the step shown last when it is a payment form; else nothing.
    void doOk() override;

    // IOpenerFields: the further fields the checkout sets by name.
    bool setOpenerField(const QString& name, const rt::Value& value) override;
    bool runOpenerOperation(const QString& name) override;

protected:
    explicit ModeNavigatorBase(QString firstStep);
    // Hands the fields to the first step in the family's order (accnt,
    // accnts, amount, tableNo, pm, ta by default).
    virtual void handTo(IModeStep& step);

private:
    QString m_firstStep;
    QString m_amount, m_accnts, m_accnt, m_tableNo;
    std::shared_ptr<model::PosMaster> m_pm;
    std::shared_ptr<model::CodeTransaction> m_ta;
    ruvo::UIComponent* m_current = nullptr;
};

} // namespace views
