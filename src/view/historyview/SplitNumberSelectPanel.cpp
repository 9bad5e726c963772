#include "view/historyview/SplitNumberSelectPanel.h"

#include "component/CusAlert.h"
#include "component/CusTextInput.h"
#include "component/NoButton.h"
#include "component/TitleTextInput.h"
#include "component/YesButton.h"
#include "entity/BillRules.h"
#include "event/SplitNumEvent.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"

#include <QRegularExpression>

namespace views {

namespace {

// A plain decimal number (no sign, no exponent).
bool plainNumber(const QString& t)
{
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]*)?|\\.[0-9]+")));
    return plain.match(t.trimmed()).hasMatch();
}

} // namespace

SplitNumberSelectPanel::SplitNumberSelectPanel()
{
    setWidth(400);
    setHeight(200);
}

QString SplitNumberSelectPanel::refusal(const QString& snType, const QString& typed, const QString& pluNum)
{
    const QString wrong = QStringLiteral("数量输入不正确,请修改或取消");
    if (!plainNumber(typed))
        return wrong;
    const rt::Decimal v = model::bill::dec(typed);
    if (!(v > rt::Decimal(0)))
        return wrong;
    if (snType == MASTER) {
        // a count whose whole part is 0 would make no bill at all
        if (v.toLongLong() < 1)
            return wrong;
        if (v > rt::Decimal(10))
            return QStringLiteral("平均分单数量不建议超过10单!");
        return QString();
    }
    // a line holds its quantity to the cent: a finer part could not be left or moved
    if (v.round(2) != v)
        return wrong;
    if (v > model::bill::dec(pluNum))
        return QStringLiteral("菜品数量不能大于原始数量");
    return QString();
}

void SplitNumberSelectPanel::createChildren()
{
    widgets::CusPanel::createChildren();
    m_input = rt::make<widgets::TitleTextInput>();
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
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
    addChild(m_ok);
    addChild(m_cancel);
}

void SplitNumberSelectPanel::commitProperties()
{
    const bool master = snType == MASTER;
    setTitle(master ? QStringLiteral("请输入平分的单数") : QStringLiteral("请输入数量"));
    widgets::CusPanel::commitProperties();
    if (m_input)
        m_input->setLabel(master ? QStringLiteral("单数:") : QStringLiteral("数量:"));
}

void SplitNumberSelectPanel::setFocus()
{
    invalidateProperties();
    if (!m_input)
        return;
    m_input->setText(snType == MASTER ? QStringLiteral("") : pluNum);
    m_input->setFocus();
    m_input->selectAll();
}

void SplitNumberSelectPanel::ok()
{
    const QString typed = m_input->text();
    const QString refused = refusal(snType, typed, pluNum);
    if (!refused.isEmpty()) {
        widgets::CusAlert::show(refused, QStringLiteral("提示"));
        return;
    }
    send(snType, typed);
}

void SplitNumberSelectPanel::cancel() { send(QStringLiteral("cancel"), QStringLiteral("0")); }

void SplitNumberSelectPanel::send(const QString& type, const QString& num)
{
    auto self = sharedFromThis();   // the listener may drop the last reference
    ruvo::PopUpManager::removePopUp(this);
    auto e = std::make_shared<model::SplitNumEvent>(SPLIT_NUM_EVENT);
    e->snType = type;
    e->num = num;
    dispatchEvent(e);
}

} // namespace views
