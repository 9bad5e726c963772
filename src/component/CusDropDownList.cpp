/*
 * Fills a text field from a list of entries chosen in a pop-up panel. Entries come from
 * setDataProvider or from a query through setSql; setters store values that commitProperties
 * passes to the panel. A pick travels back through onPanelChange, which copies the selection,
 * schedules the text, tells listeners and closes the panel.
 */
#include "component/CusDropDownList.h"

#include "component/DropDownData.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"

namespace widgets {

CusDropDownList::CusDropDownList()
    : m_itemRendererClass(ruvo::ComponentClass::of<ruvo::DefaultItemRenderer>())
{
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { open(); });
}

CusDropDownList::~CusDropDownList()
{
    *m_alive = false;
    // The pop-up manager may still be showing the panel, so it is taken down before the field lets
    // go of it.
    if (m_panel && m_panel->isPopUp())
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

void CusDropDownList::setSql(const QString& v)
{
    m_sql = v;
    // An empty query is stored but fetches nothing and leaves the present entries in place.
    if (v.isEmpty())
        return;
    // Only the answer to the latest query may replace the entries.
    const unsigned no = ++m_queryNo;
    // The number is captured by value: if query 2 starts while query 1 is pending, the answer to 1
    // arrives with 1, differs from m_queryNo and is dropped.
    fetchRows(v, m_alive, [this, no](const rt::Value& rows) { getResult(rows, no); });
}

void CusDropDownList::getResult(const rt::Value& rows, unsigned queryNo)
{
    if (queryNo != m_queryNo)
        return;
    setDataProvider(codeRowsFromResult(rows));
}

void CusDropDownList::setInitialValue(const QString& code)
{
    m_initialValue = code;
    // Reset first, so that a code that is not found leaves index "-1" and empty texts.
    initSelectItem = InitSelectItem{};
    if (m_dataProvider) {
        // The loop runs to the end, so the last of equal codes wins: for A, B, A the code A gives
        // index "2". The selection itself stays as it was.
        for (std::size_t i = 0; i < m_dataProvider->length(); ++i) {
            auto o = m_dataProvider->at(i).asObject();
            if (o && o->get(QStringLiteral("code")).toString() == code) {
                initSelectItem.index = QString::number(i);
                initSelectItem.code = o->get(QStringLiteral("code")).toString();
                initSelectItem.descript = o->get(QStringLiteral("descript")).toString();
            }
        }
    }
    invalidateProperties();
}

rt::Value CusDropDownList::selectedItem() const
{
    return entryAt(m_dataProvider, m_selectedIndex);
}

std::vector<rt::Value> CusDropDownList::selectedItems() const
{
    return entriesAt(m_dataProvider, m_selectedIndices);
}

void CusDropDownList::createChildren()
{
    CusTextInput::createChildren();
    m_panel = rt::make<DropDownListPanel>();
    m_panel->addEventListener(ruvo::UIEvent::CHANGE, this, &CusDropDownList::onPanelChange);
}

void CusDropDownList::commitProperties()
{
    CusTextInput::commitProperties();
    if (m_panel) {
        m_panel->setDataProvider(m_dataProvider);
        m_panel->setSelectedIndex(m_selectedIndex);
        m_panel->setItemRendererHeaderClass(m_headerClass);
        m_panel->setItemRendererClass(m_itemRendererClass);
        m_panel->setAllowMultipleSelection(m_allowMultipleSelection);
        m_panel->setSelectedIndices(m_selectedIndices);
        m_panel->setLabelField(m_labelField);
        m_panel->setWidth(m_listWidth);
        m_panel->setHeight(m_listHeight);
    }
    callLater([this] { updateText(); }).descript = QStringLiteral("updateText");
}

void CusDropDownList::updateText()
{
    // Without entries or chosen positions the text stays unchanged. Only the position list counts
    // here, not m_selectedIndex.
    if (!m_dataProvider || !m_selectedIndices || m_selectedIndices->empty())
        return;
    QStringList labels;
    for (const auto& item : selectedItems())
        labels << entryLabel(item, m_labelField);
    // Positions 0 and 2 with the labels Tea and Milk give "Tea,Milk".
    setText(labels.join(QLatin1Char(',')));
}

void CusDropDownList::onPanelChange(rt::Event&)
{
    // The selection is copied before CHANGE is dispatched, so listeners read the new one; the text
    // follows later through callLater.
    m_selectedIndex = m_panel->selectedIndex();
    m_selectedIndices = m_panel->selectedIndices();
    callLater([this] { updateText(); }).descript = QStringLiteral("updateText");
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    close();
}

void CusDropDownList::open()
{
    if (!m_panel)
        return;
    m_panel->setSelectedIndex(m_selectedIndex);
    // The panel gets its own copy, so opening does not hand out the field's list, and a null list
    // becomes an empty one.
    m_panel->setSelectedIndices(std::make_shared<std::vector<int>>(m_selectedIndices ? *m_selectedIndices
                                                                                     : std::vector<int>{}));
    ruvo::PopUpManager::addPopUp(m_panel, nullptr, true, false, 0x000000, 0.1);
    ruvo::PopUpManager::centerPopUp(m_panel);
}

void CusDropDownList::close()
{
    if (m_panel)
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

} // namespace widgets
