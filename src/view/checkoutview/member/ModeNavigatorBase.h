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
#include "view/checkoutview/CheckOutFormValues.h"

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
                          public CheckOutFormValues<ICheckOutForm>,
                          public IOpenerFields {
public:
    void setAmount(const QString& amount) override;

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
    ruvo::UIComponent* m_current = nullptr;
};

} // namespace views
