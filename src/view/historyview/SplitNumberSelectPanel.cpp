/*
 * Checks a typed number and sends it to the split-bill screen as an event. The caller sets snType
 * and pluNum first, then setFocus fills the input from them. ok passes the text through refusal
 * and stays open with an alert when it is refused; an accepted value and a cancel both leave
 * through send, which closes the panel.
 */
#include "view/historyview/SplitNumberSelectPanel.h"

#include "component/CusAlert.h"
#include "component/TitleTextInput.h"
#include "entity/BillRules.h"
#include "event/SplitNumEvent.h"
#include "ruvo/manager/PopUpManager.h"

#include <QRegularExpression>

namespace views {

namespace {

// A plain decimal number (no sign, no exponent).
bool plainNumber(const QString& t)
{
    // Accepts "5", "5.", ".5" and "1.25", but not "", "-1" or "1e3". The pattern is built once and
    // shared by all panels.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]*)?|\\.[0-9]+")));
    return plain.match(t.trimmed()).hasMatch();
}

} // namespace

SplitNumberSelectPanel::SplitNumberSelectPanel() = default;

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
        // Compares the full value, so 10 passes and 10.5 is refused.
        if (v > rt::Decimal(10))
            return QStringLiteral("平均分单数量不建议超过10单!");
        return QString();
    }
    // a line holds its quantity to the cent: a finer part could not be left or moved
    if (v.round(2) != v)
        return wrong;
    // An equal quantity is allowed and moves the whole line.
    if (v > model::bill::dec(pluNum))
        return QStringLiteral("菜品数量不能大于原始数量");
    return QString();
}

void SplitNumberSelectPanel::createChildren()
{
    widgets::CusPanel::createChildren();
    addNumberInput(QString(), 40);
    addButtons();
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
    // snType is set after construction, so title and label have to be worked out again.
    invalidateProperties();
    offer(snType == MASTER ? QStringLiteral("") : pluNum);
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
    // Closing comes before the event, so a pop-up opened by a listener does not meet this one
    // still open.
    ruvo::PopUpManager::removePopUp(this);
    auto e = std::make_shared<model::SplitNumEvent>(SPLIT_NUM_EVENT);
    e->snType = type;
    e->num = num;
    dispatchEvent(e);
}

} // namespace views
