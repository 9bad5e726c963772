#pragma once
// What the steps of the payment-form navigators share: the bill's fields
// as the navigator or the step before hands them over, the navigator that
// holds the step (to show another step and to raise "checkOutEvent" on),
// and an empty initPage.

#include "ruvo/core/UIComponent.h"
#include "view/checkoutview/CheckOutFormValues.h"
#include "view/checkoutview/member/IModeStep.h"

#include <QString>

#include <memory>

namespace views {

class ModeNavigatorBase;

class ModeStepBase : public ruvo::UIComponent, public CheckOutFormValues<IModeStep> {
public:
    void initPage() override {}
    void doOk() override {}

    // The navigator the step is shown in (its parent); null before.
    ModeNavigatorBase* navigator() const;

protected:
    // "checkOutEvent" with the posting's answer, on the navigator.
    void checkedOut(const QString& billNo);

    // Expires with the step: answers that come later are dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
