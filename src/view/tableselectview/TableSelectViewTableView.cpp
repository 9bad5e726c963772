/*
 * Shows the tables as a paged map of tiles, with state tabs and a filter above it and a footer
 * whose buttons follow the selected table. Tabs, filter, 刷新 and the timer all end in load(); its
 * answer reaches rowsLoaded(), which counts it for the tabs, narrows it to the chosen tab and
 * keeps it in m_current. A search narrows what is shown from m_current without a new load. The
 * selection is remembered as table and bill, not as an index, so that it can be found again
 * whenever the rows are replaced.
 */
#include "view/tableselectview/TableSelectViewTableView.h"

#include "posInterface/BillUtil.h"

#include "component/PageBar.h"
#include "component/WidgetServices.h"
#include "component/YesButton.h"
#include "event/TableFilterEvent.h"
#include "layout/MoreLayout2.h"
#include "renderer/TableListRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/TableMapQuery.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/StaticVar.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"
#include "view/tableselectview/TableSelectViewFilterView.h"

#include <QLocale>

using model::TableMapRow;

namespace views {

namespace {

// Heights of the tab band and the footer; the tiles get the rest, so a view 700 high leaves them
// 600.
constexpr double kBand = 40;
constexpr double kFooter = 60;

// The value is what m_tab holds, the place in kTabs is the index of the tab button; tabPosition()
// and tabChanged() translate between the two.
struct TabDef {
    const char* label;
    int value;
};
// left to right
const TabDef kTabs[] = {{"所有", TableSelectViewTableView::AllTab},      {"空闲", TableSelectViewTableView::FreeTab},
                        {"使用", TableSelectViewTableView::InUseTab},    {"预定", TableSelectViewTableView::ReservedTab},
                        {"预警", TableSelectViewTableView::WarningTab}, {"微信", TableSelectViewTableView::WeChatTab}};

int tabPosition(int value)
{
    for (int i = 0; i < 6; ++i)
        if (kTabs[i].value == value)
            return i;
    // A value without a tab falls back to the first one, 所有.
    return 0;
}

// Warning and WeChat order are independent of the state: an occupied table with a warning is on 使用
// and on 预警.
bool onTab(const TableMapRow& row, int tab)
{
    switch (tab) {
    case TableSelectViewTableView::FreeTab: return row.state() == TableMapRow::kFree;
    case TableSelectViewTableView::InUseTab: return row.state() == TableMapRow::kInUse;
    case TableSelectViewTableView::ReservedTab: return row.state() == TableMapRow::kReserved;
    case TableSelectViewTableView::WarningTab: return row.hasWarning();
    case TableSelectViewTableView::WeChatTab: return row.hasWeChatOrder();
    default: return true;
    }
}

TableMapSession session()
{
    // The business date passes through text to become a plain day without a time. The pattern must
    // match what formatDate() returns, since fromString() gives an invalid date otherwise.
    const QDate day = QDate::fromString(DateUtils::formatDate(UserManager::bizDate()), QStringLiteral("yyyy-MM-dd"));
    return TableMapSession{UserManager::getHotelGroupId(), UserManager::getHotelId(), day, UserManager::getCashier()};
}

// Keeps the order, so a tile's index is also its index in the rows passed in. The cells can be
// wrapped in a TableMapRow again, as selectedRow() and followSelection() do.
std::shared_ptr<rt::Array> cellsOf(const std::vector<TableMapRow>& rows)
{
    std::vector<rt::Value> items;
    items.reserve(rows.size());
    for (const auto& r : rows)
        items.emplace_back(r.cells());
    return rt::Array::make(std::move(items));
}

} // namespace

TableSelectViewTableView::PrintBill TableSelectViewTableView::printBill;
// Shared by all instances: a change marked once is picked up by the next shownAgain() and cleared
// by the next load().
bool TableSelectViewTableView::s_tablesChanged = false;

// Puts back the default printing through BillUtil and forgets a marked change.
void TableSelectViewTableView::reset()
{
    s_tablesChanged = false;
    printBill = [](int copies, const QString& billDataId, const QString& billCode,
                   const std::shared_ptr<rt::Object>& params, const QString& language) {
        BillUtil::print(copies, billDataId, billCode, QString(), QString(), params, language);
    };
}

TableSelectViewTableView::TableSelectViewTableView()
{
    // Only an empty printBill is filled, so a function set beforehand survives the creation of
    // further views.
    if (!printBill)
        reset();
}

TableSelectViewTableView::~TableSelectViewTableView() = default;

void TableSelectViewTableView::createChildren()
{
    ruvo::UIComponent::createChildren();

    tableList->setItemRendererClass(ruvo::ComponentClass::of<TableListRenderer>());
    tableList->setColumns(COLUMNS);
    tableList->setRows(ROWS);
    tableList->setPaddingLeft(20);
    tableList->setPaddingRight(20);
    tableList->setPaddingTop(20);
    tableList->setGap(12);
    tableList->setDataProvider(rt::Array::make());
    // Needed for tileDoubleClicked() to be reached.
    tableList->setDoubleClickEnabled(true);
    tableList->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { selectionChanged(); });
    tableList->addEventListener(rt::MouseEvent::DOUBLE_CLICK, this, &TableSelectViewTableView::tileDoubleClicked);
    addChild(tableList);

    m_tabData = rt::Array::make();
    for (const auto& t : kTabs) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(QString::fromUtf8(t.label)));
        o->set(QStringLiteral("status"), rt::Value(t.value));
        // The count on the tab; rowsLoaded() later writes into these same objects.
        o->set(QStringLiteral("tip"), rt::Value(0));
        m_tabData->push(rt::Value(o));
    }
    m_tabs = rt::make<ruvo::ButtonGroup>();
    m_tabs->setItemRendererClass(ruvo::ComponentClass::of<TableSelectViewButtonBarButton>());
    m_tabs->setRequestSelection(true);
    m_tabs->setDataProvider(m_tabData);
    // Selected before the listener is added, so that this does not start a load; the first one
    // comes from the timeout at the end.
    m_tabs->setSelectedIndex(0);
    m_tabs->setHeight(kBand);
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tabChanged(); });
    addChild(m_tabs);

    m_footer = rt::make<ruvo::Group>();
    m_footerLayout = std::make_shared<widgets::MoreLayout2>();
    // Keeps the left of the footer free for the pager, which updateDisplayList() lays over it from
    // x 20.
    m_footerLayout->setPaddingLeft(140);
    m_footerLayout->setPaddingRight(20);
    m_footerLayout->setGap(10);
    m_footer->setLayout(m_footerLayout);
    addChild(m_footer);
    // Needs m_footer and its layout in place. Until a table is selected, refreshing is the one
    // action offered.
    setFooter({QStringLiteral("刷新")});

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(tableList);
    addChild(m_pager);

    m_filter = rt::make<TableSelectViewFilterView>();
    m_filter->addEventListener(TableSelectViewFilterView::FILTER_EVENT, [this](rt::Event& e) {
        auto* f = dynamic_cast<model::TableFilterEvent*>(&e);
        if (!f)
            return;
        // Kept in members, so that later loads by tab, button or timer still use the filter.
        m_pccode = f->pccode;
        m_typecode = f->typecode;
        load();
    });
    addChild(m_filter);

    // the refresh timer, armed once by the settings of this moment
    if (EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::TPMAP_AUTO_REFRESH) == QLatin1String("T")) {
        bool ok = false;
        const double seconds = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::TPMAP_REFRESH_TIME).toDouble(&ok);
        // The setting is in seconds: "30" gives 30000 ms. A missing, unreadable, zero or negative
        // one gives 60000 ms.
        m_timer = std::make_shared<rt::Timer>(ok && seconds > 0 ? seconds * 1000 : 60000, 0);
        m_timer->addEventListener(QStringLiteral("timer"), [this](rt::Event&) { refreshTick(); });
        m_timer->start();
    }

    // The view may be gone before the 300 ms are over; the token then stops the callback from
    // touching it.
    std::weak_ptr<int> alive = m_alive;
    rt::setTimeout([this, alive] {
        if (!alive.expired())
            load();
    }, 300);
}

void TableSelectViewTableView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    g.beginFill(0xF2F2F2, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(0xFFFFFF, 1);
    g.drawRect(0, 0, w, kBand);
    g.drawRect(0, h - kFooter, w, kFooter);
    g.endFill();

    m_tabs->setX(0);
    m_tabs->setY(0);
    m_filter->setX(w - TableSelectViewFilterView::WIDTH - 10);
    m_filter->setY(0);
    tableList->setX(0);
    tableList->setY(kBand);
    tableList->setWidth(w);
    tableList->setHeight(std::max(0.0, h - kBand - kFooter));
    m_footer->setX(0);
    m_footer->setY(h - kFooter);
    m_footer->setWidth(w);
    m_footer->setHeight(kFooter);
    m_pager->setX(20);
    // Placed by its bottom edge, 5 above that of the view, so its height may change without moving
    // it out of the footer.
    m_pager->setY(h - 5 - m_pager->height());
}

// 0 means that automatic refresh was off when the children were created.
double TableSelectViewTableView::refreshInterval() const { return m_timer ? m_timer->delay() : 0; }

std::optional<TableMapRow> TableSelectViewTableView::selectedRow() const
{
    if (!tableList)
        return std::nullopt;
    const rt::Value item = tableList->selectedItem();
    if (item.isNullOrUndefined())
        return std::nullopt;
    return TableMapRow(item);
}

// ---- loading

void TableSelectViewTableView::rf()
{
    // Counts the reloads asked for by 刷新 or shownAgain(); loads by tab, filter or timer go
    // straight to load() and are not counted.
    ++reloads;
    load();
}

void TableSelectViewTableView::shownAgain()
{
    if (s_tablesChanged)
        rf();
}

void TableSelectViewTableView::load()
{
    // Cleared when asking, not when answered, so a change marked while the request is under way
    // still causes a reload at the next shownAgain().
    s_tablesChanged = false;
    // The outlet codes are joined by commas and empty parts are skipped: "A,B," gives A and B.
    // kAll gives an empty list.
    const QStringList outlets = m_pccode == TableMapQuery::kAll
                                    ? QStringList()
                                    : m_pccode.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The answer can come after the view has been destroyed, and is then dropped.
    std::weak_ptr<int> alive = m_alive;
    auto answered = [this, alive](std::vector<TableMapRow> rows) {
        if (!alive.expired())
            rowsLoaded(std::move(rows));
    };
    const TableMapQuery q = TableMapQuery::forTableMap(session(), outlets, m_status, m_typecode);
    // A loadRows that has been set takes the place of the normal query and gets the same query and
    // callback.
    if (loadRows)
        loadRows(q, std::move(answered));
    else
        TableMapQuery::load(q, std::move(answered));
}

void TableSelectViewTableView::rowsLoaded(std::vector<TableMapRow> rows)
{
    // In the order of kTabs, because the loop below writes the counts to the tabs by position.
    std::vector<int> counts(6, 0);
    for (const auto& r : rows) {
        // Counted before the tab narrows the rows. A free table and an occupied one with a warning
        // give 2, 1, 1, 0, 1, 0.
        ++counts[0];
        if (r.state() == TableMapRow::kFree)
            ++counts[1];
        else if (r.state() == TableMapRow::kInUse)
            ++counts[2];
        else if (r.state() == TableMapRow::kReserved)
            ++counts[3];
        if (r.hasWarning())
            ++counts[4];
        if (r.hasWeChatOrder())
            ++counts[5];
    }
    m_counts = counts;
    if (m_tabs) {
        for (int i = 0; i < 6; ++i)
            m_tabData->at(std::size_t(i)).asObject()->set(QStringLiteral("tip"), rt::Value(counts[std::size_t(i)]));
        // The counts were written into plain objects, so the tab buttons in use are told to read
        // them again.
        for (const auto& cell : *m_tabs->helper().usedItemRenderers)
            if (auto* tab = dynamic_cast<TableSelectViewButtonBarButton*>(cell.get()))
                tab->recordChanged();
    }
    // The matching rows are moved out, so the counting has to be finished by now and rows is not
    // to be read afterwards.
    std::vector<TableMapRow> shown;
    shown.reserve(rows.size());
    for (auto& r : rows)
        if (onTab(r, m_tab))
            shown.push_back(std::move(r));
    m_current = std::move(shown);
    // New rows end a search: the whole tab is shown again.
    m_search.clear();
    showRows(m_current);
}

void TableSelectViewTableView::showRows(const std::vector<TableMapRow>& rows)
{
    if (!tableList)
        return;
    // The old indices mean nothing in the new data, which is why the selection is looked up again
    // right after.
    tableList->setDataProvider(cellsOf(rows));
    followSelection();
}

// The selected table keeps its selection where it now stands; without a
// row of the same table and bill nothing stays selected.
void TableSelectViewTableView::followSelection()
{
    if (!m_selected) {
        if (tableList->selectedIndex() != -1)
            tableList->setSelectedIndex(-1);
        return;
    }
    int found = -1;
    const auto data = tableList->dataProvider();
    for (std::size_t i = 0; data && i < data->length(); ++i) {
        const TableMapRow r(data->at(i));
        // The bill must match as well: if table A1 had bill 100 and now has 101, it counts as
        // another party and the selection is dropped.
        if (r.tableCode() == m_selected->table && r.accnt() == m_selected->accnt) {
            found = int(i);
            break;
        }
    }
    // The list comes first, because selectRow() reads the row from the list's own selection.
    tableList->setSelectedIndex(found);
    selectRow(found);
}

void TableSelectViewTableView::tabChanged()
{
    const int pos = m_tabs->selectedIndex();
    if (pos < 0 || pos >= 6)
        return;
    // m_tab narrows the answer in rowsLoaded(), m_status goes into the query. They can differ: 预警
    // chosen after 使用 still asks with kInUse.
    m_tab = kTabs[pos].value;
    switch (m_tab) {
    case AllTab: m_status = QString(); break;
    case FreeTab: m_status = TableMapRow::kFree; break;
    case InUseTab: m_status = TableMapRow::kInUse; break;
    case ReservedTab: m_status = TableMapRow::kReserved; break;
    default: break; // 预警 and 微信 keep the last state asked for
    }
    load();
}

void TableSelectViewTableView::chooseTab(Tab tab)
{
    // The tab's handler is called directly below, so choosing a tab from code loads even when it
    // was already selected.
    m_tabs->setSelectedIndex(tabPosition(tab));
    tabChanged();
}

void TableSelectViewTableView::doSearch(const QString& key)
{
    m_search = key;
    if (key.isEmpty()) {
        // m_current still holds the full tab, so ending a search needs no load.
        showRows(m_current);
        return;
    }
    if (m_current.empty())
        return;
    const QLocale locale;
    // Key and texts are lowered by the same locale, so "a1" finds table "A12"; a hit in either the
    // code or the description is enough.
    const QString k = locale.toLower(key);
    std::vector<TableMapRow> hits;
    for (const auto& r : m_current)
        if (locale.toLower(r.tableCode()).contains(k) || locale.toLower(r.tableDescript()).contains(k))
            hits.push_back(r);
    // The hits are copies and leave m_current whole for the next key. If the selected table is not
    // among them its selection is forgotten, and does not return when the search is cleared.
    showRows(hits);
}

// ---- selection

void TableSelectViewTableView::selectionChanged()
{
    const int index = tableList->selectedIndex();
    const auto row = selectedRow();
    // Remembered before selectRow() runs, so that a later reload can find this table again.
    if (row)
        m_selected = Key{row->tableCode(), row->accnt()};
    else
        m_selected.reset();
    selectRow(row ? index : -1);
}

// The index only tells whether there is a selection; the row itself comes from the list, so
// callers set the list's selection first.
void TableSelectViewTableView::selectRow(int index)
{
    const auto row = index >= 0 ? selectedRow() : std::nullopt;
    if (!row)
        m_selected.reset();
    // Without a row the group becomes empty, so that the group of the table selected before is not
    // left behind.
    StaticVar::pcrec = row ? row->linkGroup() : QString();
    if (row)
        rebuildFooter(*row);
    redrawLinkGroupLater();
}

// Works on the tiles in use when the 500 ms are over, not on those of the moment of the call.
// Quick changes of selection start several timers, which merely repeat the redraw.
void TableSelectViewTableView::redrawLinkGroupLater()
{
    std::weak_ptr<int> alive = m_alive;
    rt::setTimeout([this, alive] {
        if (alive.expired() || !tableList)
            return;
        for (const auto& cell : *tableList->helper().usedItemRenderers)
            if (auto* tile = dynamic_cast<TableListRenderer*>(cell.get()))
                tile->linkGroupChanged();
    }, 500);
}

void TableSelectViewTableView::tileDoubleClicked(rt::Event& e)
{
    TableListRenderer* tile = nullptr;
    // The event's target may be a part inside a tile, so the parents are climbed until the tile
    // itself is found.
    for (auto* n = dynamic_cast<rt::DisplayObject*>(e.target()); n && !tile; n = n->parent())
        tile = dynamic_cast<TableListRenderer*>(n);
    // A double click beside the tiles or on an empty one does nothing.
    if (!tile || tile->data().isNullOrUndefined())
        return;
    tableList->setSelectedIndex(tile->index());
    // Called directly, so that the remembered table, StaticVar::pcrec and the footer fit this tile
    // before the action below runs.
    selectionChanged();
    const TableMapRow row = tile->row();
    if (row.isFree())
        openTableAction();
    else if (row.isInUse())
        orderAction();
    else if (row.isReserved())
        detailAction();
}

// ---- footer

void TableSelectViewTableView::rebuildFooter(const TableMapRow& row)
{
    QStringList labels;
    if (row.isFree()) {
        labels = {QStringLiteral("开台"), QStringLiteral("刷新")};
    } else if (row.isInUse()) {
        // An occupied table has these seven and 刷新 at the end, with up to three more between: with
        // a warning alone there are nine buttons, 取消预警 being the eighth.
        labels = {QStringLiteral("点菜"), QStringLiteral("结账"), QStringLiteral("打印"), QStringLiteral("联单"),
                  QStringLiteral("换桌"), QStringLiteral("消单"), QStringLiteral("厨房消息")};
        if (SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("open_table_repeat")) ==
            QLatin1String("T"))
            labels << QStringLiteral("复制台");
        if (row.orderMarker() == TableMapRow::OrderMarker::Green)
            labels << QStringLiteral("分单");
        if (row.hasWarning())
            labels << QStringLiteral("取消预警");
        labels << QStringLiteral("刷新");
    } else if (row.isReserved()) {
        labels = {QStringLiteral("详情"), QStringLiteral("刷新")};
    } else {
        // For another state the footer keeps the buttons it has.
        return;
    }
    setFooter(labels);
}

void TableSelectViewTableView::setFooter(const QStringList& labels)
{
    // Each reload with a selected table comes through here, so without this the buttons would be
    // replaced at every timer tick, even under a press.
    if (labels == m_footerLabels)
        return;
    m_footerLabels = labels;
    // the layout's list of buttons behind "更多..." must not outlive them
    m_footerLayout->hideButtons.clear();
    m_footer->removeAllChild();
    for (const QString& label : labels) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        b->setWidth(80);
        // The label is captured by value, because the loop variable refers into the list passed
        // in.
        b->addEventListener(rt::MouseEvent::CLICK, [this, label](rt::Event&) { runAction(label); });
        m_footer->addChild(b);
    }
}

QStringList TableSelectViewTableView::footerLabels() const { return m_footerLabels; }

// Passes over the layout's own "更多..." button. The pointer is good until setFooter() next replaces
// the buttons.
widgets::YesButton* TableSelectViewTableView::footerButton(const QString& label) const
{
    if (!m_footer)
        return nullptr;
    for (int i = 0; i < m_footer->numChildren(); ++i)
        if (auto* b = dynamic_cast<widgets::YesButton*>(m_footer->getChildAt(i).get()))
            if (b != m_footerLayout->moreButton.get() && b->label() == label)
                return b;
    return nullptr;
}

void TableSelectViewTableView::runAction(const QString& label)
{
    using Action = void (TableSelectViewTableView::*)();
    // The names must equal the labels set in rebuildFooter() character for character; a label not
    // found here does nothing.
    static const std::pair<const char*, Action> actions[] = {
        {"开台", &TableSelectViewTableView::openTableAction},     {"点菜", &TableSelectViewTableView::orderAction},
        {"结账", &TableSelectViewTableView::checkOutAction},      {"分单", &TableSelectViewTableView::splitAction},
        {"打印", &TableSelectViewTableView::printAction},         {"联单", &TableSelectViewTableView::linkAction},
        {"换桌", &TableSelectViewTableView::changeTableAction},   {"消单", &TableSelectViewTableView::revokeAction},
        {"厨房消息", &TableSelectViewTableView::kitchenMessageAction},
        {"复制台", &TableSelectViewTableView::copyTableAction},
        {"取消预警", &TableSelectViewTableView::cancelWarningAction},
        {"详情", &TableSelectViewTableView::detailAction},        {"刷新", &TableSelectViewTableView::rf},
    };
    for (const auto& [name, action] : actions)
        if (label == QString::fromUtf8(name)) {
            (this->*action)();
            // The label belongs to the clicked button's handler, and an action may lead to a new
            // footer, so it is not read again after the call.
            return;
        }
}

// ---- refresh timer

bool TableSelectViewTableView::shownOnStage() const
{
    // A view taken off the stage can still have its visible flag set.
    if (!stage())
        return false;
    // A hidden ancestor hides this view too, whatever its own flag says.
    for (const rt::DisplayObject* n = this; n; n = n->parent())
        if (!n->visible())
            return false;
    return true;
}

void TableSelectViewTableView::refreshTick()
{
    // The timer keeps running while the view is hidden; the tick is just skipped, and the next one
    // after it reappears loads again.
    if (shownOnStage())
        load();
}

} // namespace views
