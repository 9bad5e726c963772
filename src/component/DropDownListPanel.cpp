#include "component/DropDownListPanel.h"

#include "component/DropDownData.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

namespace widgets {

DropDownListPanel::DropDownListPanel()
    : m_itemRendererClass(ruvo::ComponentClass::of<ruvo::DefaultItemRenderer>())
{
    setWidth(300);
    setHeight(400);
}

const ruvo::ComponentClass* DropDownListPanel::itemRendererClass() const
{
    return m_itemRendererClass ? m_itemRendererClass : ruvo::ComponentClass::of<ruvo::ItemRenderer>();
}

rt::Value DropDownListPanel::selectedItem() const
{
    return entryAt(m_dataProvider, m_selectedIndex);
}

std::vector<rt::Value> DropDownListPanel::selectedItems() const
{
    return entriesAt(m_dataProvider, m_selectedIndices);
}

void DropDownListPanel::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_list = rt::make<ruvo::List>();
    addChild(m_list);
    m_buttons = rt::make<ruvo::HGroup>();
    m_buttons->setHeight(80);
    m_buttons->setGap(10);
    m_buttons->setHorizontalAlgin(QStringLiteral("center"));
    m_buttons->setVerticalAlgin(QStringLiteral("middle"));
    m_ok = rt::make<YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        m_selectedIndex = m_list->selectedIndex();
        m_selectedIndices = m_list->selectedIndices();
        dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    });
    m_buttons->addChild(m_ok);
    m_cancel = rt::make<NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK,
                               [this](rt::Event&) { ruvo::PopUpManager::removePopUp(this); });
    m_buttons->addChild(m_cancel);
    addChild(m_buttons);
}

void DropDownListPanel::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    if (m_headerClass && !m_header) {
        m_header = m_headerClass->create();
        addChild(m_header);
        invalidateDisplayList();
    }
    if (!m_list)
        return;
    m_list->setDataProvider(m_dataProvider);
    m_list->setItemRendererClass(itemRendererClass());
    m_list->setSelectedIndex(m_selectedIndex);
    m_list->setSelectedIndices(m_selectedIndices);
    m_list->setAllowMultipleSelection(m_allowMultipleSelection);
    m_list->setLabelField(m_labelField);
}

void DropDownListPanel::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.lineStyle(2, Theme::THEME_COLOR_BLUE, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle();
    double top = 0;
    if (m_header) {
        m_header->setWidth(width());
        top = m_header->height();
    }
    if (m_list) {
        m_list->setY(top);
        m_list->setWidth(width());
        m_list->setHeight(height() - top - 80);
    }
    if (m_buttons) {
        m_buttons->setWidth(width());
        m_buttons->setY(height() - 80);
    }
}

} // namespace widgets
