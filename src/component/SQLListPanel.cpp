/*
 * Runs a query and shows its rows as a selectable code list under a header. setSql starts the
 * query, getResult turns the answer into rows and finds the row for selCode, and the next commit
 * hands both to the inner list. A query number and a shared alive flag tie an answer to the panel
 * that asked for it.
 */
#include "component/SQLListPanel.h"

#include "component/DropDownData.h"
#include "renderer/CodeListHeaderRenderer.h"
#include "renderer/CodeListRenderer.h"
#include "ruvo/event/UIEvent.h"

namespace widgets {

SQLListPanel::SQLListPanel()
    : m_headerClass(ruvo::ComponentClass::of<CodeListHeaderRenderer>())
{
    setWidth(300);
    setHeight(420);
}

SQLListPanel::~SQLListPanel()
{
    *m_alive = false;
}

void SQLListPanel::setSql(const QString& v)
{
    query(this, v, m_queryNo, m_alive);
}

void SQLListPanel::getResult(const rt::Value& rows, unsigned queryNo)
{
    // Only the answer to the current query counts: with m_queryNo at 2, a result numbered 1 is
    // dropped.
    if (queryNo != m_queryNo)
        return;
    auto data = codeRowsFromResult(rows);
    // Stays -1, no selection, when selCode is empty or matches no row. If several rows carry the
    // code, the last one is selected.
    int sel = -1;
    if (!selCode.isEmpty())
        for (std::size_t i = 0; i < data->length(); ++i)
            if (data->at(i).get(QStringLiteral("code")).toString() == selCode)
                sel = int(i);
    setDataProvider(data);
    setSelectedIndex(sel);
}

void SQLListPanel::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_list = rt::make<ruvo::List>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<CodeListRenderer>());
    // Repeats the list's change as the panel's own event, so users of the panel need not reach
    // into the list.
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    });
    addChild(m_list);
}

void SQLListPanel::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    // The header is created once, at the first commit that has a class; a class set later does not
    // replace it.
    if (m_headerClass && !m_header) {
        m_header = m_headerClass->create();
        addChild(m_header);
    }
    m_list->setDataProvider(m_data);
    m_list->setSelectedIndex(m_selectedIndex);
    auto idx = std::make_shared<std::vector<int>>();
    if (m_selectedIndex >= 0)
        idx->push_back(m_selectedIndex);
    m_list->setSelectedIndices(idx);
    // A header added above moves the list down, so the layout has to run again.
    invalidateDisplayList();
}

void SQLListPanel::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    double top = 0;
    if (m_header) {
        m_header->setWidth(width());
        // Without a header the list starts at 0. With one 40 high, a panel of 420 leaves the list
        // 380.
        top = m_header->height();
    }
    m_list->setY(top);
    m_list->setWidth(width());
    m_list->setHeight(height() - top);
}

} // namespace widgets
