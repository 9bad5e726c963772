#include "view/historyview/SplitAmountSelectPanel.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/NoButton.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "entity/BillRules.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"

namespace views {

SplitAmountSelectPanel::SplitAmountSelectPanel()
{
    setWidth(400);
    setHeight(200);
    setTitle(QStringLiteral("请输入需要分出的金额"));
}

QString SplitAmountSelectPanel::refusal(const QString& typed, const QString& bound)
{
    const rt::Decimal v = model::bill::dec(typed);
    if (!(v > rt::Decimal(0)))
        return QStringLiteral("数量输入不正确,请修改或取消");
    if (v >= model::bill::dec(bound))
        return QStringLiteral("输入的金额不要大于等于原始金额!");
    return QString();
}

void SplitAmountSelectPanel::createChildren()
{
    widgets::CusPanel::createChildren();
    m_input = rt::make<widgets::TitleTextInput>();
    m_input->setLabel(QStringLiteral("金额:"));
    m_input->setUseSoftKeyBoard(false);
    m_input->setX(50);
    m_input->setY(40);
    addChild(m_input);
    m_input->textinput->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) { ok(); }, false, 0, this);
    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    for (auto* b : {m_ok.get(), m_cancel.get()}) {
        b->setWidth(80);
        b->setHeight(40);
        b->setY(105);
    }
    m_ok->setX(100);
    m_cancel->setX(220);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ok(); });
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ruvo::PopUpManager::removePopUp(this); });
    addChild(m_ok);
    addChild(m_cancel);
}

void SplitAmountSelectPanel::setFocus()
{
    if (!m_input)
        return;
    m_input->setText(QStringLiteral(""));
    m_input->setFocus();
    m_input->selectAll();
}

void SplitAmountSelectPanel::ok()
{
    const QString typed = m_input->text();
    const QString refused = refusal(typed, totleAmount);
    if (!refused.isEmpty()) {
        widgets::CusAlert::show(refused, QStringLiteral("提示"));
        return;
    }
    auto self = sharedFromThis();
    ruvo::PopUpManager::removePopUp(this);
    if (callBackFunction)
        callBackFunction(model::bill::fixed2(model::bill::dec(typed)));
}

} // namespace views
