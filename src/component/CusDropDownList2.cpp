#include "component/CusDropDownList2.h"

#include "component/CusDropDownList.h"
#include "component/CusPanel.h"
#include "component/WidgetServices.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Object.h"

namespace widgets {

// ---------------------------------------------------------------- picker

DropDownListPanel2::DropDownListPanel2()
{
    setWidth(300);
    setHeight(420);
}

DropDownListPanel2::~DropDownListPanel2()
{
    *m_alive = false;
    if (m_timer)
        rt::clearTimeout(m_timer);
}

void DropDownListPanel2::setColumnsAndPaddings(int cols, double pl, double pt, double pr, double pb, double gap)
{
    set(m_columns, cols);
    set(m_pl, pl);
    set(m_pt, pt);
    set(m_pr, pr);
    set(m_pb, pb);
    set(m_gap, gap);
}

void DropDownListPanel2::createChildren()
{
    PagedPanelBase::createChildren();
    m_cancel = rt::make<NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->setWidth(90);
    m_cancel->setHeight(35);
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
        leaveSearch();
        ruvo::PopUpManager::removePopUp(this);
    });
    m_bottom->addChild(m_cancel);
    m_ok = rt::make<YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->setWidth(90);
    m_ok->setHeight(35);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    m_bottom->addChild(m_ok);
    searchInput = rt::make<SearchTextInput>();
    searchInput->setHeight(30);
    searchInput->clearEnabled = false;
    searchInput->addEventListener(ruvo::UIEvent::CHANGE, this, &DropDownListPanel2::onSearchChange);
    // The box lies in the title band, above the content area.
    CusPanel::UIComponent::addChild(searchInput);
}

void DropDownListPanel2::commitProperties()
{
    PagedPanelBase::commitProperties();
    m_useSearch = false;
}

void DropDownListPanel2::updateDisplayList()
{
    PagedPanelBase::updateDisplayList();
    const double cw = contentWidth(), ch = contentHeight();
    placeListAndBand(ch - 80, 80);
    m_cancel->setX(cw - 20 - 90);
    m_cancel->setY((80 - 35) / 2);
    m_ok->setX(m_cancel->x() - 10 - 90);
    m_ok->setY((80 - 35) / 2);
    searchInput->setX((width() - searchInput->width()) / 2);
    searchInput->setY(headerHeight() - 35);
}

void DropDownListPanel2::onSearchChange(rt::Event&)
{
    if (m_timer)
        rt::clearTimeout(m_timer);
    std::weak_ptr<bool> alive = m_alive;
    m_timer = rt::setTimeout(
        [this, alive] {
            if (auto a = alive.lock(); a && *a) {
                m_timer = 0;
                search();
            }
        },
        200);
}

void DropDownListPanel2::search()
{
    const QString needle = searchInput->text();
    if (needle.isEmpty()) {
        m_list->setDataProvider(m_data);
        m_useSearch = false;
        return;
    }
    auto kept = rt::Array::make();
    if (m_data) {
        for (std::size_t i = 0; i < m_data->length(); ++i) {
            rt::Value copy = m_data->at(i).deepCopy();
            auto o = copy.asObject();
            if (!o)
                continue;
            o->set(QStringLiteral("realIndex"), rt::Value(int(i)));
            auto holds = [&](const QString& f) {
                if (!o->has(f))
                    return false;
                const QString v = o->get(f).toString();
                return !v.isEmpty() && v.contains(needle, Qt::CaseSensitive);
            };
            if (holds(m_labelField) || holds(QStringLiteral("code")) || holds(QStringLiteral("descript")))
                kept->push(copy);
        }
    }
    m_list->setDataProvider(kept);
    m_useSearch = true;
}

void DropDownListPanel2::leaveSearch()
{
    m_useSearch = false;
    if (m_timer)
        rt::clearTimeout(m_timer);
    m_timer = 0;
    searchInput->setText(QString());
}

void DropDownListPanel2::confirm()
{
    if (m_useSearch) {
        auto idx = std::make_shared<std::vector<int>>();
        for (const auto& item : m_list->selectedItems())
            if (auto o = item.asObject(); o && o->has(QStringLiteral("realIndex")))
                idx->push_back(o->get(QStringLiteral("realIndex")).toInt());
        m_pickedIndices = idx;
        m_pickedIndex = idx->empty() ? -1 : idx->front();
    } else {
        m_pickedIndex = m_list->selectedIndex();
        m_pickedIndices = m_list->selectedIndices();
    }
    leaveSearch();
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
}

// ---------------------------------------------------------------- field

CusDropDownList2::CusDropDownList2()
{
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
        if (isOpen)
            open();
    });
}

CusDropDownList2::~CusDropDownList2()
{
    *m_alive = false;
    if (m_panel && m_panel->isPopUp())
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

ruvo::IndexVector CusDropDownList2::selectedIndices() const
{
    if (!m_selectedIndices)
        m_selectedIndices = std::make_shared<std::vector<int>>();
    if (m_selectedIndex != -1 &&
        std::find(m_selectedIndices->begin(), m_selectedIndices->end(), m_selectedIndex) == m_selectedIndices->end())
        m_selectedIndices->push_back(m_selectedIndex);
    return m_selectedIndices;
}

void CusDropDownList2::setSql(const QString& v)
{
    m_sql = v;
    if (v.isEmpty())
        return;
    // Only the answer to the latest query may replace the entries.
    const unsigned no = ++m_queryNo;
    fetchRows(v, m_alive, [this, no](const rt::Value& rows) { getResult(rows, no); });
}

void CusDropDownList2::getResult(const rt::Value& rows, unsigned queryNo)
{
    if (queryNo != m_queryNo)
        return;
    setDataProvider(codeRowsFromResult(rows));
}

void CusDropDownList2::setInitialValue(const QString& code)
{
    initSelectItem = InitSelectItem{};
    if (m_data)
        for (std::size_t i = 0; i < m_data->length(); ++i) {
            auto o = m_data->at(i).asObject();
            if (o && o->get(QStringLiteral("code")).toString() == code) {
                initSelectItem.index = QString::number(i);
                initSelectItem.code = code;
                initSelectItem.descript = o->get(QStringLiteral("descript")).toString();
            }
        }
    invalidateProperties();
}

rt::Value CusDropDownList2::selectedItem() const
{
    return entryAt(m_data, m_selectedIndex);
}

std::vector<rt::Value> CusDropDownList2::selectedItems() const
{
    return entriesAt(m_data, selectedIndices());
}

void CusDropDownList2::createChildren()
{
    CusTextInput::createChildren();
    m_panel = rt::make<DropDownListPanel2>();
    m_panel->addEventListener(ruvo::UIEvent::CHANGE, this, &CusDropDownList2::onPanelChange);
}

void CusDropDownList2::commitProperties()
{
    CusTextInput::commitProperties();
    if (m_panel) {
        m_panel->setDataProvider(m_data);
        m_panel->setSelectedIndex(m_selectedIndex);
        if (m_cls)
            m_panel->setItemRendererClass(m_cls);
        m_panel->setAllowMultipleSelection(m_multi);
        m_panel->setSelectedIndices(selectedIndices());
        m_panel->setLabelField(m_labelField);
        m_panel->setWidth(listWidth);
        m_panel->setHeight(listHeight);
        m_panel->setColumnsAndPaddings(m_columns, m_pl, m_pt, m_pr, m_pb, m_gap);
        m_panel->setHeaderHeight(m_headerHeight);
        m_panel->setTitle(m_title);
    }
    callLater([this] { updateText(); }).descript = QStringLiteral("updateText");
}

void CusDropDownList2::updateText()
{
    if (!m_data || selectedIndices()->empty()) {
        if (m_selectedIndex == -1)
            setText(QStringLiteral(""));
        return;
    }
    QStringList labels;
    for (const auto& item : selectedItems())
        labels << entryLabel(item, m_labelField);
    const QString t = labels.join(QLatin1Char(','));
    if (!t.isEmpty())
        setText(t);
}

void CusDropDownList2::onPanelChange(rt::Event&)
{
    m_selectedIndex = m_panel->pickedIndex();
    m_selectedIndices = m_panel->pickedIndices();
    callLater([this] { updateText(); }).descript = QStringLiteral("updateText");
    dispatchEvent(std::make_shared<ruvo::UIEvent>(ruvo::UIEvent::CHANGE));
    close();
}

void CusDropDownList2::open()
{
    if (!m_panel)
        return;
    m_panel->setSelectedIndex(m_selectedIndex);
    m_panel->setSelectedIndices(std::make_shared<std::vector<int>>(*selectedIndices()));
    ruvo::PopUpManager::addPopUp(m_panel, nullptr, true, false, 0x000000, 0.1);
    ruvo::PopUpManager::centerPopUp(m_panel);
}

void CusDropDownList2::close()
{
    if (m_panel)
        ruvo::PopUpManager::removePopUp(m_panel.get());
}

void CusDropDownList3::createChildren()
{
    auto data = rt::Array::make();
    const rt::Value codes = WidgetServices::get().getCodeTranSaction();
    if (auto arr = codes.asArray())
        for (const auto& c : arr->items()) {
            auto o = rt::Object::make();
            o->set(QStringLiteral("code"), c.get(QStringLiteral("code")));
            o->set(QStringLiteral("descript"), c.get(QStringLiteral("descript")));
            data->push(rt::Value(o));
        }
    m_data = data;
    CusDropDownList2::createChildren();
}

} // namespace widgets
