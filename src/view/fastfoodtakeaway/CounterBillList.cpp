/*
 * Shows the open bills as a paged tile grid and keeps tabs, counts, search and selection in step
 * with it. A tab press or a filter event stores the new status or outlet and then calls
 * loadList(), which the derived list supplies. query() numbers its requests, so the latest answer
 * alone reaches loaded() and, through it, showRows(). The rows kept for the current tab stay in
 * m_base, and doSearch() filters that array without asking the server again. A bill is found again
 * by its account number, because its position can change from load to load.
 */
#include "view/fastfoodtakeaway/CounterBillList.h"

#include "component/PageBar.h"
#include "component/YesButton.h"
#include "event/TableFilterEvent.h"
#include "layout/MoreLayout2.h"
#include "renderer/TableListTakeAwayRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosMasterFacade.h"
#include "shell/ExceptUtil.h"
#include "shell/UserManager.h"
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/pages/RailPageParts.h"

#include <algorithm>

namespace views {

namespace {

// Heights of the tab strip on top and of the button bar below. The grid gets what remains: a view
// 600 high leaves 600 - 50 - 60 = 490.
constexpr double kBand = 50;
constexpr double kBarH = 60;

} // namespace

namespace counterlist {

QString cell(const rt::Value& row, std::size_t i)
{
    // A value that is no array reads like a short row, as empty text, so callers need no check of
    // their own.
    const auto a = row.asArray();
    if (!a || i >= a->length())
        return QString();
    const rt::Value v = a->at(i);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

bool cellIs(const rt::Array& row, std::size_t i, QStringView text)
{
    const auto& items = row.items();
    // A missing position equals the empty text and nothing else, in line with what cell() returns
    // for it.
    if (i >= items.size())
        return text.isEmpty();
    const rt::Value& v = items[i];
    if (v.isString())
        return v.asString() == text;
    return v.isNullOrUndefined() ? text.isEmpty() : v.toString() == text;
}

bool listedState(const QString& s) { return s == QLatin1String("2") || s == QLatin1String("3"); }

} // namespace counterlist

using counterlist::cell;
using counterlist::cellIs;

// m_base is an empty array rather than null, so that a search before the first load can read its
// length.
CounterBillList::CounterBillList() : m_base(rt::Array::make()) {}

CounterBillList::~CounterBillList() = default;

void CounterBillList::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_tabData = rt::Array::make();
    // The order counts: loaded() fills and filters by tab position (0, 1, 2), while tabChanged()
    // goes by the status stored here. Moving or adding a tab means changing loaded() too. The
    // status -1 stands for no restriction and is turned into "" for the query.
    for (const auto& [label, status] : {std::pair{"所有", -1}, std::pair{"点菜下单", 2}, std::pair{"撤销未结", 3}}) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(label)));
        o->set(QStringLiteral("status"), rt::Value(status));
        o->set(QStringLiteral("tip"), rt::Value(0));
        m_tabData->push(rt::Value(o));
    }
    m_tabs = railpage::makeTabs(m_tabData, kBand);
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tabChanged(); });
    addChild(m_tabs);

    tableList = rt::make<ruvo::PageList>();
    tableList->setItemRendererClass(ruvo::ComponentClass::of<TableListTakeAwayRenderer>());
    tableList->setColumns(6);
    tableList->setRows(5);
    tableList->setGap(8);
    tableList->setPaddingLeft(10);
    tableList->setPaddingTop(6);
    tableList->setPaddingRight(10);
    tableList->setY(kBand);
    tableList->setDataProvider(rt::Array::make());
    tableList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { selectionChanged(); });
    addChild(tableList);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(tableList);
    addChild(m_pager);

    m_bar = rt::make<ruvo::Group>();
    auto layout = std::make_shared<widgets::MoreLayout2>();
    layout->setPaddingLeft(10);
    layout->setPaddingRight(20);
    layout->setGap(10);
    m_bar->setLayout(layout);
    addChild(m_bar);

    m_filter = rt::make<TableSelectViewFilterViewTakeAway>();
    m_filter->addEventListener(TableSelectViewFilterViewTakeAway::FILTER_EVENT, [this](rt::Event& e) {
        auto* f = dynamic_cast<model::TableFilterEvent*>(&e);
        if (!f)
            return;
        // Both values are stored before loadList(), since query() sends m_type by itself and a
        // derived list reads the outlet from the member.
        m_outlet = f->pccode;
        m_type = f->typecode;
        loadList();
    });
    addChild(m_filter);
    // Comes last because makeButtons() fills m_bar, which must exist by then.
    setButtons();
}

void CounterBillList::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    // The filter takes the right 380 pixels and the tabs the rest: at width 1000 the tabs are 620
    // wide and the filter starts at 620. On a narrower view the width stops at 0 instead of going
    // negative.
    m_tabs->setWidth(std::max(0.0, w - 380));
    m_filter->setX(std::max(0.0, w - 380));
    tableList->setWidth(w);
    tableList->setHeight(std::max(0.0, h - kBand - kBarH));
    m_pager->setX(10);
    m_pager->setY(h - kBarH + 12);
    m_pager->setWidth(130);
    m_pager->setHeight(36);
    // The pager ends at 10 + 130 = 140, so the bar starts at 150 to stay clear of it.
    m_bar->setX(150);
    m_bar->setY(h - kBarH);
    m_bar->setWidth(std::max(0.0, w - 150));
    m_bar->setHeight(kBarH);
    auto& g = graphics();
    g.clear();
    g.beginFill(0xF2F2F2, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
}

// ---- loading ----

void CounterBillList::query(const QString& status, const QString& outlet)
{
    // Each request takes its own number, and its handlers compare it with the newest. If request 5
    // is sent while 4 is still open, the answer to 4 finds m_loadSeq at 5 and is dropped.
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getTableMapTakeAway(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                         UserManager::bizDate().toString(QStringLiteral("yyyy-MM-dd")),
                                         UserManager::getCashier(), outlet, status, m_type, QStringLiteral("WM"),
                                         [this, alive, seq](rt::ResultEvent& e) {
                                             // alive is tested first: once the list is destroyed,
                                             // even reading m_loadSeq would touch freed memory.
                                             if (alive.expired() || seq != m_loadSeq)
                                                 return;
                                             // The rows are in place before answered() runs, so an
                                             // override sees the new counts and selection.
                                             loaded(e.result());
                                             answered();
                                         },
                                         [this, alive, seq](rt::FaultEvent* f) {
                                             if (alive.expired() || seq != m_loadSeq)
                                                 return;
                                             // the cashier is told why, as of any fault of the server
                                             if (f && f->errorMessage())
                                                 ExceptUtil::routeAsUnhandled(
                                                     f->errorMessage(),
                                                     std::static_pointer_cast<rt::FaultEvent>(f->clone()));
                                             failed();
                                         });
}

void CounterBillList::loaded(const rt::Value& answer)
{
    // An answer that is not an array ends as an empty list with all counts at 0.
    std::vector<int> counts{0, 0, 0};
    auto kept = rt::Array::make();
    const int tab = m_tabs ? m_tabs->selectedIndex() : 0;
    if (const auto rows = answer.asArray())
        for (const rt::Value& r : rows->items()) {
            const auto row = r.asArray();
            if (!row)
                continue;
            // A row counts towards at most one of the two states, while the first count takes
            // every row. States 2, 3, 2 and 5 give the counts 4, 2 and 1.
            const bool ordered = cellIs(*row, 8, u"2");
            const bool revoked = !ordered && cellIs(*row, 8, u"3");
            ++counts[0];
            counts[1] += ordered;
            counts[2] += revoked;
            // A selected index of -1 (no tab chosen) is treated like the first tab and keeps every
            // row.
            if (tab <= 0 || (tab == 1 && ordered) || (tab == 2 && revoked))
                kept->push(r);
        }
    m_counts = counts;
    for (std::size_t i = 0; i < 3; ++i)
        m_tabData->at(i).asObject()->set(QStringLiteral("tip"), rt::Value(counts[i]));
    // The tips were changed inside objects the tabs already hold, so each tab in use is told that
    // its record changed.
    for (const auto& c : *m_tabs->helper().usedItemRenderers)
        if (auto* t = dynamic_cast<TableSelectViewButtonBarButton*>(c.get()))
            t->recordChanged();
    m_base = kept;
    showRows(kept);
}

// The rows shown; the selection stays on the bill it was on, or goes.
void CounterBillList::showRows(const std::shared_ptr<rt::Array>& rows)
{
    // Read before the index is cleared, or rowsShown() could not learn that a selection was lost.
    const bool had = tableList->selectedIndex() >= 0;
    tableList->setSelectedIndex(-1);
    tableList->setDataProvider(rows);
    int found = -1;
    if (!m_selectedAccnt.isEmpty())
        for (std::size_t i = 0; i < rows->length(); ++i)
            if (const auto row = rows->items()[i].asArray(); row && cellIs(*row, 10, m_selectedAccnt)) {
                found = int(i);
                break;
            }
    if (found >= 0)
        tableList->setSelectedIndex(found);
    else
        m_selectedAccnt.clear();
    // A search that hides the selected bill also forgets its account number, so emptying the
    // search afterwards does not select it again.
    rowsShown(had || found >= 0);
}

void CounterBillList::doSearch(const QString& key)
{
    if (!tableList)
        return;
    if (key.isEmpty()) {
        showRows(m_base);
        return;
    }
    // nothing loaded: the list stays empty
    if (m_base->length() == 0)
        return;
    // Both sides are lowered, so "a12" finds bill "A123". The hits are not written to m_base, so
    // the next search starts from the whole tab again.
    const QString k = key.toLower();
    auto hits = rt::Array::make();
    for (const rt::Value& r : m_base->items())
        if (cell(r, 6).toLower().contains(k) || cell(r, 7).toLower().contains(k))
            hits->push(r);
    showRows(hits);
}

void CounterBillList::tabChanged()
{
    const rt::Value tab = m_tabs->selectedItem();
    // Without a selected tab object the status falls back to -1, which asks for every state.
    const int status = tab.isObject() ? int(tab.get(QStringLiteral("status")).toNumber()) : -1;
    m_status = status < 0 ? QStringLiteral("") : QString::number(status);
    loadList();
}

std::shared_ptr<rt::Array> CounterBillList::selectedRow() const
{
    return tableList ? tableList->selectedItem().asArray() : nullptr;
}

void CounterBillList::selectionChanged()
{
    const auto row = selectedRow();
    // The account number is updated before setButtons(), which may choose the buttons by it.
    m_selectedAccnt = row ? cell(rt::Value(row), 10) : QString();
    setButtons();
}

// ---- the button bar ----

void CounterBillList::makeButtons(const QStringList& labels)
{
    m_buttonLabels = labels;
    // The old buttons leave both the bar and m_buttons, so button() cannot return one that is no
    // longer shown.
    m_bar->removeAllChild();
    m_buttons.clear();
    for (const QString& label : labels) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        b->setWidth(80);
        b->setHeight(40);
        // The label is captured by value, so a click does not depend on the list passed in still
        // existing.
        b->addEventListener(rt::MouseEvent::CLICK, [this, label](rt::Event&) { runAction(label); });
        m_bar->addChild(b);
        m_buttons.push_back(b);
    }
}

// The pointer is borrowed from m_buttons. Look it up again after makeButtons(), which drops the
// old buttons.
widgets::YesButton* CounterBillList::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

} // namespace views
