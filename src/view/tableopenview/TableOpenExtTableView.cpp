/*
 * Fills a paged tile list with the tables a query returns, narrows it by a typed key and hands
 * back the chosen codes in one event. load() keeps the answer in m_all; search() filters that
 * copy, and show() puts the hits into m_shown and the list. The choice lives in m_chosen as codes:
 * markChosen() writes it into the list and listChanged() reads it back, while m_marking stops the
 * first from setting off the second.
 */
#include "view/tableopenview/TableOpenExtTableView.h"

#include "component/AppPageList.h"
#include "component/NoButton.h"
#include "component/PageBar.h"
#include "component/SearchTextInput.h"
#include "component/YesButton.h"
#include "event/ChangeTableEvent.h"
#include "renderer/ExtTableRenderer.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "service/TableMapQuery.h"
#include "shell/UserManager.h"

namespace views {

TableOpenExtTableView::TableOpenExtTableView()
{
    setWidth(640);
    setHeight(550);
}

TableOpenExtTableView::~TableOpenExtTableView() = default;

void TableOpenExtTableView::createChildren()
{
    widgets::CusPanel::createChildren();
    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::ExtTableRenderer>());
    m_list->setColumns(5);
    m_list->setRows(4);
    m_list->setPaddingLeft(20);
    m_list->setPaddingRight(20);
    m_list->setPaddingTop(20);
    m_list->setGap(12);
    // Several tiles can be chosen at once, which is why markChosen() and listChanged() work with
    // an index list and not with one index.
    m_list->setAllowMultipleSelection(true);
    m_list->setDataProvider(rt::Array::make());
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { listChanged(); });
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);

    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    addChild(m_ok);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK,
                               [this](rt::Event&) { ruvo::PopUpManager::removePopUp(this); });
    addChild(m_cancel);

    // the search box stands in the header band
    m_search = rt::make<widgets::SearchTextInput>();
    m_search->setPrompt(QStringLiteral("输入桌号"));
    m_search->setWidth(250);
    m_search->setHeight(30);
    m_search->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& e) {
        // Key code 13 is Enter: the filter runs then and not on each keystroke.
        if (static_cast<rt::KeyboardEvent&>(e).keyCode == 13)
            search(m_search->text());
    });
    addOwnChild(m_search);
    m_search->setFocus();

    // Comes last because the answer ends in show(), which needs m_list to exist.
    load();
}

void TableOpenExtTableView::updateDisplayList()
{
    widgets::CusPanel::updateDisplayList();
    // The lowest 100 units of the content area belong to the controls: the pager runs from ch - 95
    // to ch - 55, the buttons start at ch - 50.
    const double cw = contentWidth(), ch = contentHeight();
    m_list->setWidth(cw);
    m_list->setHeight(ch - 100);
    m_pager->setX((cw - 200) / 2);
    m_pager->setY(ch - 95);
    m_pager->setWidth(200);
    m_pager->setHeight(40);
    m_ok->setX(cw - 210);
    m_ok->setY(ch - 50);
    m_cancel->setX(cw - 110);
    m_cancel->setY(ch - 50);
    // Placed by the panel's full width and header height, not by the content size used above,
    // because the box stands in the header.
    m_search->setX((width() - m_search->width()) / 2);
    m_search->setY((headerHeight() - m_search->height()) / 2);
}

void TableOpenExtTableView::load()
{
    TableMapSession s;
    s.hotelGroupId = UserManager::getHotelGroupId();
    s.hotelId = UserManager::getHotelId();
    s.bizDate = UserManager::bizDate().toLocalTime().date();
    s.shift = UserManager::getCashier();
    const TableMapQuery q = TableMapQuery::forAuxiliaryTables(s, currentPccode, tableno);
    // m_alive dies with this view, so an expired pointer tells a late answer that `this` is gone;
    // the test has to come before any member is touched.
    std::weak_ptr<int> alive = m_alive;
    TableMapQuery::load(q, [this, alive, q](std::vector<model::TableMapRow> rows) {
        if (alive.expired())
            return;
        // The query object is copied into the callback because its kept() picks the rows to keep
        // after the answer has come.
        m_all = q.kept(std::move(rows));
        show(m_all);
    });
}

// Each search starts from m_all, not from the rows on show, so a shorter or different key can
// bring rows back. An empty key shows all of them.
void TableOpenExtTableView::search(const QString& key)
{
    if (key.isEmpty()) {
        show(m_all);
        return;
    }
    if (m_all.empty())
        return;
    std::vector<model::TableMapRow> hits;
    for (const auto& r : m_all)
        if (r.tableCode().contains(key, Qt::CaseInsensitive) || r.tableDescript().contains(key, Qt::CaseInsensitive))
            hits.push_back(r);
    show(hits);
}

void TableOpenExtTableView::show(const std::vector<model::TableMapRow>& rows)
{
    // Must hold the same rows in the same order as the list's data: markChosen() and listChanged()
    // take list position i to be m_shown[i].
    m_shown = rows;
    auto data = rt::Array::make();
    for (const auto& r : rows)
        data->push(rt::Value(r.cells()));
    m_list->setDataProvider(data);
    markChosen();
}

// The list's positions follow the chosen codes (in the order chosen).
void TableOpenExtTableView::markChosen()
{
    // Chosen A3, A1 with A1, A2, A3 on show gives the positions 2, 0. A chosen code that is
    // filtered out adds no position but stays in m_chosen.
    auto indices = std::make_shared<std::vector<int>>();
    for (const QString& code : m_chosen)
        for (std::size_t i = 0; i < m_shown.size(); ++i)
            if (m_shown[i].tableCode() == code)
                indices->push_back(int(i));
    // Setting the selection may raise CHANGE; without the flag listChanged() would take a half-set
    // selection for the user's choice and rewrite m_chosen.
    m_marking = true;
    m_list->setSelectedIndices(indices);
    m_list->setSelectedIndex(indices->empty() ? -1 : indices->back());
    m_marking = false;
}

// Merges the list's selection into m_chosen without losing choices the filter hides. With A1, B2
// chosen and only A1, A2 on show, dropping A1 and tapping A2 gives B2, A2: B2 stays because it is
// not shown.
void TableOpenExtTableView::listChanged()
{
    if (m_marking)
        return;
    QStringList shownChosen;
    // A null index list counts as nothing selected, and positions outside m_shown are skipped.
    if (auto indices = m_list->selectedIndices())
        for (int i : *indices)
            if (i >= 0 && std::size_t(i) < m_shown.size())
                shownChosen << m_shown[std::size_t(i)].tableCode();
    // codes no longer chosen among the shown rows leave; new ones join at the end
    QStringList next;
    for (const QString& code : m_chosen) {
        bool shown = false;
        for (const auto& r : m_shown)
            shown = shown || r.tableCode() == code;
        if (!shown || shownChosen.contains(code))
            next << code;
    }
    for (const QString& code : shownChosen)
        if (!next.contains(code))
            next << code;
    m_chosen = next;
}

// With nothing chosen the event still goes out with an empty text, which clears the form's field.
// The cancel button closes without an event, so the field keeps its text.
void TableOpenExtTableView::confirm()
{
    auto e = std::make_shared<model::ChangeTableEvent>(EXT_TABLE_EVENT);
    e->tableNo = m_chosen.join(QLatin1Char(','));
    dispatchEvent(e);
    ruvo::PopUpManager::removePopUp(this);
}

} // namespace views
