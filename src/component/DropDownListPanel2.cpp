#include "component/DropDownListPanel2.h"

#include <algorithm>

#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/value/Object.h"

namespace widgets {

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
    addBandButton(m_cancel, QStringLiteral("取消"), 90, [this] {
        leaveSearch();
        ruvo::PopUpManager::removePopUp(this);
    });
    m_ok = rt::make<YesButton>();
    addBandButton(m_ok, QStringLiteral("确定"), 90, [this] { confirm(); });
    searchInput = rt::make<SearchTextInput>();
    searchInput->setHeight(30);
    searchInput->clearEnabled = false;
    searchInput->addEventListener(ruvo::UIEvent::CHANGE, this, &DropDownListPanel2::onSearchChange);
    // The box lies in the title band, above the content area.
    addOwnChild(searchInput);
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
    if (title().isEmpty()) {
        searchInput->setX((width() - searchInput->width()) / 2);
    } else {
        // a titled picker keeps its centred title readable: the box takes the
        // band's right part, clear of a title of up to six characters
        const double w = std::max(60.0, width() / 2 - 10 - 45);
        searchInput->setWidth(w);
        searchInput->setX(width() - 10 - w);
    }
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

} // namespace widgets
