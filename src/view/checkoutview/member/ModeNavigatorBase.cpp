/*
 * Turns the setting of the amount into the start of a payment: the first step is shown, filled
 * from the stored fields and then initialised. The other setters must therefore run before
 * setAmount, or the step gets their old values.
 */
#include "view/checkoutview/member/ModeNavigatorBase.h"

#include "shell/ScreenRegistry.h"
#include "view/checkoutview/member/IModeStep.h"

namespace views {

ModeNavigatorBase::ModeNavigatorBase(QString firstStep) : m_firstStep(std::move(firstStep)) {}

void ModeNavigatorBase::setAmount(const QString& amount)
{
    m_amount = amount;
    auto* step = dynamic_cast<IModeStep*>(showStep(m_firstStep));
    if (!step)
        return;
    handTo(*step);
    step->initPage();
}

void ModeNavigatorBase::handTo(IModeStep& step)
{
    step.setAccnt(m_accnt);
    step.setAccnts(m_accnts);
    step.setAmount(m_amount);
    step.setTableNo(m_tableNo);
    step.setPm(m_pm);
    step.setTa(m_ta);
}

ruvo::UIComponent* ModeNavigatorBase::show(const ruvo::ComponentClass* viewClass)
{
    auto* view = widgets::AppViewNavigator::show(viewClass);
    // When nothing could be shown, the earlier step stays current and doOk still goes to it.
    if (view)
        m_current = view;
    return view;
}

ruvo::UIComponent* ModeNavigatorBase::showStep(const QString& className)
{
    const auto* cls = ScreenRegistry::find(className);
    return cls ? show(cls) : nullptr;
}

void ModeNavigatorBase::doOk()
{
    if (auto* form = dynamic_cast<IModeView*>(m_current))
        form->doOk();
}

// No further fields are known at this level; a navigator that takes one overrides this and returns
// true for its name.
bool ModeNavigatorBase::setOpenerField(const QString& name, const rt::Value& value)
{
    (void)name;
    (void)value;
    return false;
}

bool ModeNavigatorBase::runOpenerOperation(const QString& name)
{
    (void)name;
    return false;
}

} // namespace views
