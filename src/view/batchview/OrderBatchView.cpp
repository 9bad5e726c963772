/*
 * Runs the screen on which lines of one bill are chosen and worked on together: lists, totals,
 * tabs and selection buttons on the left, the operation panel on the right. initBtn drops what
 * belongs to another bill and calls getMaster; the answer passes through loadResult into m_dto,
 * from which showRows fills the selected tab's list. New rows reach a list through setRows, which
 * carries the selection over by line id. The panel shares the list and tab objects, reads the
 * selection from them and answers with events that lead back to getMaster. Summary rows may
 * replace the placed lines; m_summaryLines then keeps the ids behind each row, so that linesBehind
 * can hand the panel real lines. accnt and tableNo must be set before initBtn, because the request
 * is built from them.
 */
#include "view/batchview/OrderBatchView.h"

#include "component/AppSearchTextInput.h"
#include "component/AppViewNavigator.h"
#include "component/WidgetServices.h"
#include "component/YesButton.h"
#include "dto/PosMasterDto.h"
#include "entity/BillLine.h"
#include "entity/PosMaster.h"
#include "renderer/HandListRenderer8.h"
#include "renderer/HaveOrderListHeaderRenderer.h"
#include "renderer/HaveOrderListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "service/PosMasterFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/LoginView.h"
#include "shell/UserManager.h"
#include "theme/Theme.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/ScreenHandover.h"
#include "view/batchview/BatchLines.h"
#include "view/batchview/OrderBatchOperationView.h"
#include "view/orderview/BillColumnParts.h"
#include "view/orderview/OrderViewTableHeader.h"

#include <algorithm>

namespace views {

namespace {

// Fixed heights of the left column's bands; updateDisplayList gives the lists what is left between
// them.
constexpr double kHeaderH = 100;
constexpr double kListHeaderH = 35;
constexpr double kSumH = 36;
constexpr double kTabH = 48;
constexpr double kBarH = 60;

std::shared_ptr<rt::Array> arrayOf(const std::vector<std::shared_ptr<rt::Object>>& rows)
{
    auto out = rt::Array::make();
    out->items().reserve(rows.size());
    for (const auto& r : rows)
        out->push(rt::Value(r));
    return out;
}

// Views typed lines as plain objects in the same order. The static cast needs L to derive from
// rt::Object.
template <class L> std::vector<std::shared_ptr<rt::Object>> objects(const std::vector<std::shared_ptr<L>>& lines)
{
    std::vector<std::shared_ptr<rt::Object>> out;
    out.reserve(lines.size());
    for (const auto& l : lines)
        out.push_back(std::static_pointer_cast<rt::Object>(l));
    return out;
}

// Null data gives no rows, and entries that are not objects are skipped, so a position in the
// result matches the list's position only when every entry is an object.
std::vector<std::shared_ptr<rt::Object>> rowsOf(const std::shared_ptr<rt::Array>& data)
{
    std::vector<std::shared_ptr<rt::Object>> out;
    if (!data)
        return out;
    for (const rt::Value& v : data->items())
        if (auto o = v.asObject())
            out.push_back(o);
    return out;
}

// A page button: the picture on a clear area that takes the pointer.
std::shared_ptr<ruvo::UIComponent> pageButton(const QString& picture)
{
    auto holder = rt::make<ruvo::UIComponent>();
    holder->setWidth(40);
    holder->setHeight(30);
    // The fill has alpha 0: it shows nothing but gives the holder a 40 by 30 area to hit, even
    // where the picture is smaller.
    holder->graphics().beginFill(widgets::Theme::DEFAULT_COLOR_BLACK, 0);
    holder->graphics().drawRect(0, 0, 40, 30);
    holder->graphics().endFill();
    auto image = rt::make<ruvo::Image>();
    image->setSource(widgets::WidgetServices::get().getFileUrl(picture));
    // The picture ignores the pointer, so the click belongs to the holder that carries the
    // listener.
    image->setMouseEnabled(false);
    holder->addChild(image);
    return holder;
}

} // namespace

OrderBatchView::OrderBatchView() = default;
OrderBatchView::~OrderBatchView() = default;

void OrderBatchView::createChildren()
{
    ruvo::UIComponent::createChildren();

    m_header = rt::make<OrderViewTableHeader>();
    m_header->setWidth(LEFT_WIDTH);
    m_header->setHeight(kHeaderH);
    addChild(m_header);

    m_listHeader = rt::make<widgets::HaveOrderListHeaderRenderer>();
    m_listHeader->setY(kHeaderH);
    m_listHeader->setWidth(LEFT_WIDTH);
    m_listHeader->setHeight(kListHeaderH);
    m_listHeader->addEventListener(widgets::HaveOrderListHeaderRenderer::SORT_PLU_ID,
                                   [this](rt::Event&) { sortPlaced(false); });
    m_listHeader->addEventListener(widgets::HaveOrderListHeaderRenderer::SORT_PLU_DESCRIPT,
                                   [this](rt::Event&) { sortPlaced(true); });
    // every tap on the header turns the direction after its own sorting
    m_listHeader->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { m_descending = !m_descending; });
    addChild(m_listHeader);

    // The loop runs over the addresses of the two members, so the assignment fills the members
    // themselves. Both lists lie on the same spot and only one is visible at a time; their height
    // comes from updateDisplayList.
    for (auto* list : {&m_placed, &m_unplaced}) {
        *list = rt::make<widgets::ListWithMouseWheel>();
        (*list)->setItemRendererClass(ruvo::ComponentClass::of<widgets::HaveOrderListRenderer>());
        (*list)->setColumns(1);
        (*list)->setAllowMultipleSelection(true);
        (*list)->setDataProvider(rt::Array::make());
        (*list)->setY(kHeaderH + kListHeaderH);
        (*list)->setWidth(LEFT_WIDTH);
        addChild(*list);
    }
    m_unplaced->setVisible(false);

    m_up = pageButton(QStringLiteral("pagebar_pre.png"));
    m_up->setX(10);
    m_up->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { page(-1); });
    addChild(m_up);
    m_down = pageButton(QStringLiteral("pagebar_next.png"));
    m_down->setX(70);
    m_down->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { page(1); });
    addChild(m_down);
    auto sumLabel = [this](const QString& text, double x, double w, bool bold) {
        auto l = totalsLabel(text, x, w, bold);
        addChild(l);
        return l;
    };
    m_sumLabel = sumLabel(QStringLiteral("合计"), 135, 40, true);
    m_sumLabel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { summaryClick(); });
    m_sumQuantity = sumLabel(QStringLiteral("0"), 175, 50, false);
    m_sumAmount = sumLabel(QStringLiteral("0"), 225, 70, false);
    m_sumAmount->setColor(0xFF0000);

    m_tabs = rt::make<ruvo::ButtonGroup>();
    auto row = std::make_shared<ruvo::TileLayout>();
    row->setColumns(2);
    row->setGap(20);
    m_tabs->setLayout(row);
    m_tabs->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer8>());
    m_tabs->setRequestSelection(true);
    auto tabs = rt::Array::make();
    auto entry = [](const QString& label, int status) {
        auto o = rt::Object::make();
        o->set(QStringLiteral("label"), rt::Value(label));
        o->set(QStringLiteral("status"), rt::Value(status));
        return rt::Value(o);
    };
    // The status values are what unplacedTab reads: -1 means unplaced, anything else placed. The
    // placed tab must stay at index 0, because initBtn selects it by position.
    tabs->push(entry(kPlaced, 0));
    tabs->push(entry(kUnplaced, -1));
    m_tabs->setDataProvider(tabs);
    m_tabs->setSelectedIndex(0);
    m_tabs->setX(40);
    m_tabs->setWidth(220);
    m_tabs->setHeight(40);
    // Added after the first selection, which therefore cannot run tabChanged while the navigator
    // and the panel do not exist yet.
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { tabChanged(); });
    addChild(m_tabs);

    for (const QString& label : {QStringLiteral("全选"), QStringLiteral("反选"), QStringLiteral("返回")}) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        b->setWidth(90);
        b->setHeight(42);
        addChild(b);
        m_buttons.push_back(b);
    }
    // The buttons are wired by position, so these indices must follow the order of the labels in
    // the loop above.
    m_buttons[0]->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { selectAll(false); });
    m_buttons[1]->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { selectAll(true); });
    m_buttons[2]->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { back(); });

    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(LEFT_WIDTH);
    addChild(m_nav);
    m_panel = m_nav->show<OrderBatchOperationView>();
    if (m_panel) {
        // The panel holds the same list objects as the screen. Later code may change their data
        // and selection but must not replace the lists, or the panel would go on reading the old
        // ones.
        m_panel->orderList = m_placed;
        m_panel->orderList2 = m_unplaced;
        m_panel->orderListbuttonBar = m_tabs;
        m_panel->addEventListener(OrderBatchOperationView::DEAL_BACK_BATCH, [this](rt::Event&) { dealBackBatch(); });
        m_panel->addEventListener(OrderBatchOperationView::NO_POS_DISH, [this](rt::Event&) { setHeld(true); });
        m_panel->addEventListener(OrderBatchOperationView::RECOVER_POS_DISH, [this](rt::Event&) { setHeld(false); });
        m_panel->linesOf = [this](const std::shared_ptr<rt::Object>& row) { return linesBehind(row); };
        // Comes last, because initPage picks its buttons by the tab bar handed over above.
        m_panel->initPage();
    }
}

void OrderBatchView::setVisible(bool visible)
{
    ruvo::UIComponent::setVisible(visible);
    // a screen left by any way (返回, the breadcrumb, the home frame) leaves
    // no form open on its lines
    if (!visible && m_panel)
        m_panel->closeForms();
}

void OrderBatchView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    drawBillColumn(graphics(), LEFT_WIDTH, h, kBarH);

    const double listTop = kHeaderH + kListHeaderH;
    // Counted up from the bottom edge. With a height of 729 the totals row starts at 729 - 60 - 48
    // - 36 = 585 and the lists, starting at 135, get 450. On a very low screen the maximum keeps
    // the list height at 0 instead of letting it turn negative.
    const double sumTop = std::max(listTop, h - kBarH - kTabH - kSumH);
    for (auto* list : {m_placed.get(), m_unplaced.get()})
        list->setHeight(sumTop - listTop);
    m_up->setY(sumTop + (kSumH - 30) / 2);
    m_down->setY(sumTop + (kSumH - 30) / 2);
    for (auto* l : {m_sumLabel.get(), m_sumQuantity.get(), m_sumAmount.get()})
        l->setY(sumTop + (kSumH - 20) / 2);
    m_tabs->setY(sumTop + kSumH + (kTabH - 40) / 2);
    // Three buttons of 90 leave four equal gaps. A column 300 wide gives gaps of 7.5 and buttons
    // at 7.5, 105 and 202.5.
    const double gap = (LEFT_WIDTH - 3 * 90) / 4;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setX(gap + double(i) * (90 + gap));
        m_buttons[i]->setY(h - kBarH + (kBarH - 42) / 2);
    }
    m_nav->setWidth(std::max(0.0, w - LEFT_WIDTH));
    m_nav->setHeight(h);
}

// ---- what it shows ----

bool OrderBatchView::unplacedTab() const
{
    // Compared as text. Without a tab bar or a status the answer is the placed tab, so shownList
    // has a default.
    const rt::Value status = m_tabs ? m_tabs->selectedItem().get(QStringLiteral("status")) : rt::Value();
    return !status.isNullOrUndefined() && status.toString() == QLatin1String("-1");
}

ruvo::List* OrderBatchView::shownList() const { return unplacedTab() ? m_unplaced.get() : m_placed.get(); }

QString OrderBatchView::totalQuantityText() const { return m_sumQuantity ? m_sumQuantity->text() : QString(); }
QString OrderBatchView::totalAmountText() const { return m_sumAmount ? m_sumAmount->text() : QString(); }

widgets::YesButton* OrderBatchView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

// Resets both the single index and the set of indices, since the code here reads the set while the
// list keeps the two separately. A null list is ignored.
void OrderBatchView::clearSelection(ruvo::List* list)
{
    if (!list)
        return;
    list->setSelectedIndex(-1);
    list->setSelectedIndices(std::make_shared<std::vector<int>>());
}

// ---- opening and loading ----

void OrderBatchView::initBtn()
{
    // another bill: nothing chosen on the last one reaches it
    if (accnt != m_shownAccnt) {
        // Dropping m_dto keeps a tab change before the new answer from showing the last bill's
        // lines, and dropping m_pm makes back() fall back to the screen's own table and outlet.
        // When the same bill is opened again this block is skipped and its rows stay until the new
        // answer replaces them.
        clearSelection(m_placed.get());
        clearSelection(m_unplaced.get());
        m_summary = false;
        m_summaryRows = false;
        m_summaryLines.clear();
        m_dto.reset();
        m_pm.reset();
        m_placed->setDataProvider(rt::Array::make());
        m_unplaced->setDataProvider(rt::Array::make());
        m_shownAccnt = accnt;
        if (m_panel)
            m_panel->closeForms();
    }
    // the placed lines' tab, without a change notice: the selections of the
    // same bill stay for the lines still there
    m_tabs->setSelectedIndex(0);
    // This vector is one element of value 0, the first tab, and not the two elements 1 and 0.
    m_tabs->setSelectedIndices(std::make_shared<std::vector<int>>(1, 0));
    m_placed->setVisible(true);
    m_unplaced->setVisible(false);
    if (m_panel)
        m_panel->initPage();
    getMaster();
    if (EncryptedLocalStoreUtil::getItem(QStringLiteral("IS_TOUCH_ORDER")) != QLatin1String("T"))
        if (auto* s = widgets::AppSearchTextInput::getInstance()) {
            // Emptied and focused so that typing goes straight into the search field; skipped when
            // the stored setting is "T".
            s->setText(QString());
            s->setFocus();
        }
}

// The callback holds only a weak reference to m_alive, so an answer that arrives after the screen
// is destroyed does not touch it.
void OrderBatchView::getMaster()
{
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), [this, alive](rt::ResultEvent& e) {
        if (!alive.expired())
            loadResult(e.result());
    });
}

// An answer of another type leaves the bill and its rows as they are; only the totals are worked
// out again. The panel gets its bill data before showRows changes the list it works on.
void OrderBatchView::loadResult(const rt::Value& answer)
{
    auto dto = answer.as<model::PosMasterDto>();
    if (dto) {
        m_dto = dto;
        m_pm = dto->posMaster();
        if (m_panel) {
            m_panel->pm = m_pm;
            m_panel->accnt = accnt;
            m_panel->tableNo = tableNo;
        }
        if (m_pm)
            m_header->setPosMaster(m_pm);
        m_header->setTableNo(tableNo);
        m_header->setTableNos(dto->tablenos());
        showRows();
    }
    refreshTotals();
}

// The rows of the selected tab from the loaded bill, in the default order;
// that tab's list shown, the other hidden.
void OrderBatchView::showRows()
{
    // Without a loaded bill only the visibility changes and the lists keep their rows.
    const bool unplaced = unplacedTab();
    if (m_dto) {
        Rows rows = unplaced ? objects(m_dto->unplacedLines()) : objects(m_dto->placedLines());
        batch::sortDefault(rows);
        ruvo::List* list = unplaced ? m_unplaced.get() : m_placed.get();
        setRows(list, rows);
        // Cleared only after setRows, which still needs the map to turn chosen summary rows into
        // the ids of their lines. On the unplaced tab the map stays, because the placed list may
        // still hold summary rows.
        if (!unplaced) {
            m_summaryRows = false;
            m_summaryLines.clear();
        }
    }
    m_unplaced->setVisible(unplaced);
    m_placed->setVisible(!unplaced);
}

// The ids a row stands for: those recorded for a summary row, otherwise its own. A summary row for
// which no lines were found yields an empty list, and a null row does too.
QStringList OrderBatchView::lineIdsOf(const std::shared_ptr<rt::Object>& row) const
{
    if (!row)
        return {};
    if (auto it = m_summaryLines.find(row.get()); it != m_summaryLines.end())
        return it->second;
    return {batch::field(row, QStringLiteral("id"))};
}

// A plain row is its own line and a null row has none. For a summary row the loaded placed lines
// with the recorded ids are collected and their quantities added. A row of quantity 5 over lines
// of 2 and 3 returns both; if the loaded lines now hold 2 and 2, the sum 4 differs and nothing is
// returned, which makes the panel refuse the operation.
OrderBatchView::Rows OrderBatchView::linesBehind(const std::shared_ptr<rt::Object>& row) const
{
    auto it = row ? m_summaryLines.find(row.get()) : m_summaryLines.end();
    if (it == m_summaryLines.end())
        return row ? Rows{row} : Rows{};
    Rows out;
    rt::Decimal quantity(0);
    if (m_dto)
        for (const auto& l : objects(m_dto->placedLines()))
            if (it->second.contains(batch::field(l, QStringLiteral("id")))) {
                out.push_back(l);
                quantity += model::bill::dec(batch::field(l, QStringLiteral("number")));
            }
    // a summary newer than the loaded lines names lines the screen does not know
    if (quantity != model::bill::dec(batch::field(row, QStringLiteral("number"))))
        return {};
    return out;
}

// Replaces the rows and restores the selection by id, as positions lose their meaning with the new
// order. If ids 7 and then 3 were chosen and the new rows are 3, 5, 7, the kept pairs are (1, 0)
// and (0, 2); sorted by time of choosing they give positions 2, 0. m_summaryLines must already
// know any new summary rows when this is called.
void OrderBatchView::setRows(ruvo::List* list, const Rows& rows)
{
    // the lines chosen, in the order of choosing
    QStringList chosenIds;
    // Has to be read before the data provider changes, because the indices refer to the old rows.
    if (const auto indices = list->selectedIndices())
        for (const auto& r : batch::chosen(list->dataProvider(), *indices))
            for (const QString& id : lineIdsOf(r))
                if (!chosenIds.contains(id))
                    chosenIds << id;
    // the list keeps its scroll position
    list->setDataProvider(arrayOf(rows));
    // a row stays chosen when every line it stands for was chosen
    std::vector<std::pair<qsizetype, int>> kept;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QStringList ids = lineIdsOf(rows[i]);
        if (ids.isEmpty())
            continue;
        // Starts one past the last possible place, so the first id found always lowers it. A
        // summary row thus takes the place of its earliest chosen line.
        qsizetype first = chosenIds.size();
        bool all = true;
        for (const QString& id : ids) {
            const qsizetype at = chosenIds.indexOf(id);
            if (at < 0) {
                all = false;
                break;
            }
            first = std::min(first, at);
        }
        if (all)
            kept.push_back({first, int(i)});
    }
    // Stable, so rows with the same earliest place keep their list order.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto positions = std::make_shared<std::vector<int>>();
    for (const auto& k : kept)
        positions->push_back(k.second);
    // The row chosen last becomes the single selected index, or -1 when no choice survived.
    list->setSelectedIndex(positions->empty() ? -1 : positions->back());
    list->setSelectedIndices(positions);
}

// Sums all rows of the shown list, chosen or not. The flag tells totalsOf whether they are placed
// lines.
void OrderBatchView::refreshTotals()
{
    ruvo::List* list = shownList();
    const batch::Totals t = batch::totalsOf(rowsOf(list->dataProvider()), !unplacedTab());
    m_sumQuantity->setText(t.quantity);
    m_sumAmount->setText(t.amount);
}

void OrderBatchView::tabChanged()
{
    // Cleared before showRows, since setRows would otherwise carry the placed selection over to
    // the fresh rows. The unplaced selection is left alone and survives a change of tab.
    clearSelection(m_placed.get());
    showRows();
    refreshTotals();
    if (m_panel)
        m_panel->initPage();
}

// The key goes to the view the navigator currently shows; if there is none, or it is not an
// ISearchView, the key is dropped.
void OrderBatchView::doSearch(const QString& key)
{
    if (auto* s = dynamic_cast<ISearchView*>(m_nav ? m_nav->currentView() : nullptr))
        s->doSearch(key);
}

// ---- the left column's controls ----

void OrderBatchView::sortPlaced(bool byCategory)
{
    // Sorts the rows now in the placed list, summary rows included, rather than reading the bill
    // again. Only the category order uses m_descending; the default order has one direction.
    Rows rows = rowsOf(m_placed->dataProvider());
    if (byCategory)
        batch::sortByCategory(rows, m_descending);
    else
        batch::sortDefault(rows);
    setRows(m_placed.get(), rows);
}

// Builds the new selection in list order, so the earlier order of choosing is lost. With four rows
// and 1 and 3 chosen, inverting gives 0 and 2; with all of them chosen it gives an empty set and
// index -1.
void OrderBatchView::selectAll(bool invert)
{
    ruvo::List* list = shownList();
    const int n = list->dataLength();
    if (n == 0)
        return;
    const auto current = list->selectedIndices();
    auto chosen = std::make_shared<std::vector<int>>();
    for (int i = 0; i < n; ++i) {
        const bool was = current && std::find(current->begin(), current->end(), i) != current->end();
        if (!invert || !was)
            chosen->push_back(i);
    }
    list->setSelectedIndex(chosen->empty() ? -1 : chosen->back());
    list->setSelectedIndices(chosen);
}

void OrderBatchView::page(int direction)
{
    ruvo::List* list = shownList();
    const double step = list->height();
    const double top = list->minVerticalScrollPosition();
    // std::clamp needs its lower bound not to exceed the upper one, which this maximum ensures.
    // With a height of 450 and a range of 0 to 600, paging down from 0 stops at 450 and then at
    // 600, and paging up from there leads to 150.
    const double end = std::max(top, list->maxVerticalScrollPosition());
    list->setVerticalScrollPosition(std::clamp(list->verticalScrollPosition() + direction * step, top, end));
}

// Switches between summary and single lines. Switching back just loads the bill again, and
// showRows then puts the lines back and forgets the summary.
void OrderBatchView::summaryClick()
{
    if (m_summary) {
        getMaster();
        m_summary = false;
        return;
    }
    m_summary = true;
    std::weak_ptr<int> alive = m_alive;
    // Copied, because accnt may name another bill by the time the answer arrives; such an answer
    // is dropped.
    const QString bill = accnt;
    PosMasterFacade::getPosDetailTotalList(accnt, [this, alive, bill](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        const Rows rows = rowsOf(e.result().asArray());
        // the totals stay as they were
        if (rows.empty() || bill != accnt)
            return;
        // the lines each summary row sums
        const Rows lines = m_dto ? objects(m_dto->placedLines()) : Rows{};
        // Filled before setRows, which looks up the ids of the new rows here. The keys are the
        // addresses of the row objects, so a lookup works only with the very objects put into the
        // list.
        m_summaryLines.clear();
        for (const auto& r : rows)
            m_summaryLines[r.get()] = batch::idsOf(batch::summedLines(r, lines));
        m_summaryRows = true;
        setRows(m_placed.get(), rows);
    });
}

// The no-kitchen-ticket flag (flag1 position 7) of the chosen unplaced lines,
// one statement per line.
void OrderBatchView::setHeld(bool held)
{
    // The chosen rows are gathered before any statement is sent, so the first answer clearing the
    // selection does not shorten the loop. Without a selection nothing is sent.
    const auto indices = m_unplaced->selectedIndices();
    const Rows rows = batch::chosen(m_unplaced->dataProvider(), indices ? *indices : std::vector<int>{});
    std::weak_ptr<int> alive = m_alive;
    for (const auto& r : rows) {
        const QString sql =
            batch::heldFlagSql(batch::field(r, QStringLiteral("id")),
                               model::bill::withNoTicket(batch::field(r, QStringLiteral("flag1")), held));
        if (sql.isEmpty())
            continue;
        // Each answer clears the selection and loads the bill, so three changed lines lead to
        // three loads.
        PosSystemFacade::updateDataBySql(sql, [this, alive](rt::ResultEvent&) {
            if (alive.expired())
                return;
            clearSelection(m_unplaced.get());
            getMaster();
        });
    }
}

void OrderBatchView::dealBackBatch()
{
    // Both selections go before the reload, so setRows finds no ids to carry over to the changed
    // lines.
    clearSelection(m_placed.get());
    clearSelection(m_unplaced.get());
    PosMasterFacade::updateGetPosMasterDtoForCo(accnt, QString(), UserManager::bizDate());
    getMaster();
}

void OrderBatchView::back()
{
    BillHandover bill;
    bill.accnt = accnt;
    // before the first load has answered the screen's own table and outlet
    bill.tableNo = m_pm ? m_pm->tableno() : tableNo;
    bill.pcCode = m_pm ? m_pm->pccode() : pcCode;
    ScreenHandover::handBill(QStringLiteral("OrderView"), LoginView::show(QStringLiteral("OrderView")), bill);
    // Dispatched on the panel itself, not on this screen, so only listeners reached through the
    // panel get it.
    if (m_panel)
        m_panel->dispatchEvent(std::make_shared<rt::Event>(OrderBatchOperationView::CLOSE_POP_MSG));
}

} // namespace views
