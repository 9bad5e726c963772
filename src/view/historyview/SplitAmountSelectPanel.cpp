/*
 * Asks for the amount to split off and passes it on with two decimals. ok() puts the typed text
 * through refusal(): a refusal is shown as an alert and the pop-up stays open, otherwise the
 * pop-up is removed before the callback runs.
 */
#include "view/historyview/SplitAmountSelectPanel.h"

#include "component/CusAlert.h"
#include "component/TitleTextInput.h"
#include "entity/BillRules.h"
#include "ruvo/manager/PopUpManager.h"

namespace views {

SplitAmountSelectPanel::SplitAmountSelectPanel()
{
    setTitle(QStringLiteral("请输入需要分出的金额"));
}

QString SplitAmountSelectPanel::refusal(const QString& typed, const QString& bound)
{
    const rt::Decimal v = model::bill::dec(typed);
    if (!(v > rt::Decimal(0)))
        return QStringLiteral("数量输入不正确,请修改或取消");
    // The bound itself is refused: with 50.00, typing 50 fails and 49.50 passes.
    if (v >= model::bill::dec(bound))
        return QStringLiteral("输入的金额不要大于等于原始金额!");
    return QString();
}

void SplitAmountSelectPanel::createChildren()
{
    widgets::CusPanel::createChildren();
    addNumberInput(QStringLiteral("金额:"), 40);
    addButtons();
}

void SplitAmountSelectPanel::setFocus()
{
    offer(QStringLiteral(""));
}

void SplitAmountSelectPanel::ok()
{
    const QString typed = m_input->text();
    const QString refused = refusal(typed, totleAmount);
    if (!refused.isEmpty()) {
        widgets::CusAlert::show(refused, QStringLiteral("提示"));
        return;
    }
    // Keeps the panel alive past removePopUp(), because callBackFunction is a member read
    // afterwards.
    auto self = sharedFromThis();
    ruvo::PopUpManager::removePopUp(this);
    if (callBackFunction)
        callBackFunction(model::bill::fixed2(model::bill::dec(typed)));
}

} // namespace views
