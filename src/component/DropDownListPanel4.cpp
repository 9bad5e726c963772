/*
 * Lets the user type a remark, pick rows from a list, and confirm both as one comma-separated
 * text. setSql() starts a query and getResult() fills the list, dropping answers whose number is
 * not the current one. confirm() sends the joined text in a "remarksSure" event and then closes
 * the popup, while cancel closes it without an event.
 */
#include "component/DropDownListPanel4.h"

#include "component/DropDownData.h"
#include "event/ChangeTableEvent.h"
#include "ruvo/manager/PopUpManager.h"

namespace widgets {

namespace {
bool isNotEmpty(const QString& s)
{
    return !s.isNull() && s != QLatin1String("null") && !s.trimmed().isEmpty();
}
} // namespace

DropDownListPanel4::DropDownListPanel4()
{
    setWidth(400);
    setHeight(400);
}

// Writes through the shared pointer, so whoever still holds a copy of the flag sees that the panel
// is gone.
DropDownListPanel4::~DropDownListPanel4()
{
    *m_alive = false;
}

// Typed "a" with chosen b and c gives "a,b,c". Typed text that is blank or the literal "null" is
// dropped, giving "b,c"; otherwise it is kept untrimmed.
QString DropDownListPanel4::remarkText(const QString& typed, const QStringList& chosen)
{
    const QString part = chosen.join(QLatin1Char(','));
    if (isNotEmpty(typed))
        return chosen.isEmpty() ? typed : typed + QLatin1Char(',') + part;
    return part;
}

void DropDownListPanel4::setSql(const QString& v)
{
    query(this, v, m_queryNo, m_alive);
}

void DropDownListPanel4::getResult(const rt::Value& rows, unsigned queryNo)
{
    if (queryNo != m_queryNo)
        return;
    setDataProvider(codeRowsFromResult(rows));
    if (m_input)
        m_input->setFocus();
}

void DropDownListPanel4::createChildren()
{
    PagedPanelBase::createChildren();
    m_input = rt::make<ruvo::TextInput>();
    m_input->setFontSize(14);
    m_input->setText(QStringLiteral(""));
    addChild(m_input);
    m_ok = rt::make<YesButton>();
    addBandButton(m_ok, QStringLiteral("确定"), 90, [this] { confirm(); });
    m_cancel = rt::make<NoButton>();
    addBandButton(m_cancel, QStringLiteral("取消"), 90, [this] { ruvo::PopUpManager::removePopUp(this); });
}

void DropDownListPanel4::confirm()
{
    QStringList chosen;
    for (const auto& item : m_list->selectedItems())
        chosen << item.get(m_labelField).toString();
    auto ev = std::make_shared<model::ChangeTableEvent>(QStringLiteral("remarksSure"));
    ev->tableNo = remarkText(m_input->text(), chosen);
    // Keeps the panel alive if a listener releases it during the dispatch, since removePopUp()
    // still needs this.
    auto keep = sharedFromThis();
    dispatchEvent(ev);
    ruvo::PopUpManager::removePopUp(this);
}

void DropDownListPanel4::updateDisplayList()
{
    PagedPanelBase::updateDisplayList();
    const double cw = contentWidth(), ch = contentHeight();
    m_input->setX(10);
    m_input->setY(10);
    m_input->setWidth(380);
    m_input->setHeight(45);
    m_list->setY(60);
    placeListAndBand(ch - 130, 80);
    // The buttons are placed from the right edge, cancel first because ok is measured from it:
    // with cw 400 and widths of 90, cancel lands at 290 and ok at 190.
    m_cancel->setX(cw - 20 - m_cancel->width());
    m_cancel->setY((80 - m_cancel->height()) / 2);
    m_ok->setX(m_cancel->x() - 10 - m_ok->width());
    m_ok->setY((80 - m_ok->height()) / 2);
}

} // namespace widgets
