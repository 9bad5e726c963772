#include "component/CusDropDownList.h"

#include "component/WidgetServices.h"
#include "ruvo/component/ItemRenderer.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"
#include "runtime/value/QueryRows.h"
#include "theme/Theme.h"

namespace widgets {

std::shared_ptr<rt::Array> codeRowsFromResult(const rt::Value& rows)
{
    auto out = rt::Array::make();
    for (const auto& row : rt::QueryRows::rows(rows)->items()) {
        const auto cells = rt::QueryRows::cells(row);
        auto o = rt::Object::make();
        o->set(QStringLiteral("code"), cells->at(0));
        o->set(QStringLiteral("descript"), cells->at(1));
        out->push(rt::Value(o));
    }
    return out;
}

QString entryLabel(const rt::Value& entry, const QString& labelField)
{
    if (auto o = entry.asObject(); o && o->has(labelField))
        return o->get(labelField).toString();
    if (entry.isNumeric())
        return rt::Value::numberToString(entry.asNumber());
    return entry.toString();
}

void fetchRows(const QString& sql, const std::shared_ptr<bool>& alive,
               std::function<void(const rt::Value&)> onRows)
{
    std::weak_ptr<bool> weak = alive;
    WidgetServices::get().getDataBySql(
        sql,
        [weak, onRows = std::move(onRows)](const rt::Value& rows) {
            if (auto a = weak.lock(); a && *a)
                onRows(rows);
        },
        {});
}

rt::Value entryAt(const std::shared_ptr<rt::Array>& data, int i)
{
    if (!data || i < 0 || i >= int(data->length()))
        return rt::Value();
    return data->at(std::size_t(i));
}

std::vector<rt::Value> entriesAt(const std::shared_ptr<rt::Array>& data, const ruvo::IndexVector& indices)
{
    std::vector<rt::Value> out;
    if (!data || !indices)
        return out;
    for (int i : *indices)
        if (i >= 0 && i < int(data->length()))
            out.push_back(data->at(std::size_t(i)));
    return out;
}

// ---------------------------------------------------------------- picker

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

// ---------------------------------------------------------------- field

CusDropDownList::CusDropDownList()
    : m_itemRendererClass(ruvo::ComponentClass::of<ruvo::DefaultItemRenderer>())
{
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { open(); });
}

CusDropDownList::~CusDropDownList()
{
    *m_alive = false;
    if (m_panel && m_panel->isPopUp())
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

void CusDropDownList::setSql(const QString& v)
{
    m_sql = v;
    if (v.isEmpty())
        return;
    // Only the answer to the latest query may replace the entries.
    const unsigned no = ++m_queryNo;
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
    initSelectItem = InitSelectItem{};
    if (m_dataProvider) {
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
        m_panel->setWidth(listWidth);
        m_panel->setHeight(listHeight);
    }
    callLater([this] { updateText(); }).descript = QStringLiteral("updateText");
}

void CusDropDownList::updateText()
{
    if (!m_dataProvider || !m_selectedIndices || m_selectedIndices->empty())
        return;
    QStringList labels;
    for (const auto& item : selectedItems())
        labels << entryLabel(item, m_labelField);
    setText(labels.join(QLatin1Char(',')));
}

void CusDropDownList::onPanelChange(rt::Event&)
{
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
