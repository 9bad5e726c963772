/*
 * Shows the reservation list with its footer actions: group query, detail, registration and
 * refresh. Every query goes through load, whose answer replaces m_loaded; show then puts either
 * all of those rows or the search matches into m_shown and the list. The tapped row's id is kept
 * in m_chosenId so that the selection can follow it when the rows are replaced. Answers, timers
 * and dialogs may finish after the view is gone, so their callbacks are tied to m_alive. Detail is
 * shown in an embedded panel that takes the place of the footer until infoClosed brings it back
 * and reloads.
 */
#include "view/tableselectview/pages/TableSelectViewReserveView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosRes.h"
#include "entity/ReservationRules.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Group.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "view/tableselectview/pages/GroupQueryView.h"
#include "view/tableselectview/pages/ReservationRegistration.h"
#include "view/tableselectview/pages/ReserveListColumns.h"
#include "view/tableselectview/pages/ReserveListData.h"
#include "view/tableselectview/pages/ReserveListParts.h"
#include "view/tableselectview/pages/TableSelectViewResTableView.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"

namespace views {

using namespace reservelist;

namespace {

constexpr double kHeaderH = 35, kRowH = 50, kBarH = 56;

const QString kRefused = QStringLiteral("提示信息:");

// An answer that is not an array gives no rows, so the list is emptied rather than left with the
// rows of the load before.
std::vector<rt::Value> rowsOf(const rt::Value& answer)
{
    std::vector<rt::Value> out;
    if (const auto a = answer.asArray())
        for (std::size_t i = 0; i < a->length(); ++i)
            out.push_back(a->at(i));
    return out;
}

// The registration values of a list row: the row's cells by role.
std::shared_ptr<model::PosRes> registrationValues(const rt::Value& row)
{
    auto values = std::make_shared<model::PosRes>();
    model::PosRes& r = *values;
    r.setSta(text(row, QStringLiteral("sta")));
    if (const auto o = row.asObject())
        {
            const rt::Value d = o->get(QStringLiteral("bizDate"));
            // Set only when the cell holds a real date; otherwise the business date keeps the
            // default of a new PosRes.
            if (d.isDate())
                r.setBizDate(businessDayAsLocal(d.asDate()));
        }
    r.setTableno(text(row, QStringLiteral("tableno")));
    // Shift and outlet cells pass through listCodeOf, because registration takes their codes; the
    // other cells are used as they stand.
    r.setShift(model::listCodeOf(text(row, QStringLiteral("shift"))));
    r.setPccode(model::listCodeOf(text(row, QStringLiteral("pccode"))));
    r.setAccnt(text(row, QStringLiteral("accnt")));
    return values;
}

} // namespace

TableSelectViewReserveView::TableSelectViewReserveView() : filterSql(defaultSql(currentSession())) {}

TableSelectViewReserveView::~TableSelectViewReserveView()
{
    // The query panel sits on the pop-up layer, not among this view's children, so it has to be
    // taken down here while it is still shown.
    if (m_group && m_group->parent())
        ruvo::PopUpManager::removePopUp(m_group.get());
}

void TableSelectViewReserveView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_header = rt::make<ReserveListHeaderRenderer>();
    m_header->setHeight(kHeaderH);
    addChild(m_header);

    m_list = makeRowList(kRows);
    m_list->setY(kHeaderH);
    m_list->setHeight(kRows * kRowH);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { listTapped(); });
    addChild(m_list);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);

    m_bar = addFooterBar(*this, m_buttons, {
        {QStringLiteral("组合查询"), [this] { groupQueryAction(); }},
        {QStringLiteral("详情"), [this] { detailAction(); }},
        {QStringLiteral("登记"), [this] { registerAction(); }},
        {QStringLiteral("刷新"), [this] {
             if (allowed(QStringLiteral("pos!posRes!resList")))
                 refresh();
         }},
    });

    // the detail panel, drawn over the list while shown
    m_info = embedDetailPanel(*this, m_alive, [this] { infoClosed(); });
    // filterSql is read when the delay ends, not now, so a filter set in the meantime is the one
    // that is loaded.
    loadAfter(kSelfLoadMs, m_alive, [this] { load(filterSql); });
}

void TableSelectViewReserveView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    paintGround(graphics(), w, h, kBarH);
    m_header->setWidth(w);
    m_list->setWidth(w);
    // The list takes what the footer and the header leave, up to its full rows. A height of 500
    // leaves 500 - 56 - 35 = 409; a height of 80 would give -11, which is raised to 0.
    m_list->setHeight(std::min(kRows * kRowH, std::max(0.0, h - kBarH - kHeaderH)));
    layOutFooter(*m_pager, m_buttons, *m_info, w, h, kBarH);
}

widgets::YesButton* TableSelectViewReserveView::button(const QString& label) const
{
    return buttonOf(m_buttons, label);
}

// ---- loads

void TableSelectViewReserveView::initPage() { load(filterSql); }

// Goes back to the default query, so a group query's narrowing is lost. initPage, by contrast,
// loads whatever filterSql holds.
void TableSelectViewReserveView::refresh()
{
    filterSql = defaultSql(currentSession());
    load(filterSql);
}

void TableSelectViewReserveView::load(const QString& sql)
{
    // a value that cannot be written into the text: nothing is sent
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("reservations: the list query cannot be written; nothing is sent"));
        return;
    }
    // Counts the queries sent; a call that stops at the empty text above is not counted.
    ++m_loads;
    std::weak_ptr<int> alive = m_alive;
    PosResFacade::getResList(sql, [this, alive](rt::ResultEvent& e) {
        if (!alive.expired())
            loadResult(e.result());
    });
}

void TableSelectViewReserveView::loadResult(const rt::Value& answer)
{
    m_loaded = rowsOf(answer);
    // m_loaded is passed by value and so stays complete for doSearch. A new answer shows all its
    // rows, even if a search was narrowing the list before.
    show(m_loaded);
}

void TableSelectViewReserveView::show(std::vector<rt::Value> rows)
{
    m_shown = std::move(rows);
    showFollowing(*m_list, m_shown, m_chosenId);
}

// Searches the rows already fetched, without a query. It starts from m_loaded and not from
// m_shown, so each key is matched against the full list and an empty key brings all rows back.
void TableSelectViewReserveView::doSearch(const QString& key)
{
    if (key.isEmpty()) {
        show(m_loaded);
        return;
    }
    if (m_loaded.empty())
        return;
    show(matching(m_loaded, key));
}

// ---- selection

std::shared_ptr<rt::Object> TableSelectViewReserveView::chosen() const
{
    if (!m_list)
        return nullptr;
    const rt::Value item = m_list->selectedItem();
    return item.isNullOrUndefined() ? nullptr : item.asObject();
}

void TableSelectViewReserveView::listTapped()
{
    const auto row = chosen();
    // Losing the selection clears the id too, so that the next show has no row to follow.
    m_chosenId = row ? text(rt::Value(row), QStringLiteral("id")) : QString();
    // A cell of blanks counts as no table: "  " is trimmed to "" and brings up the question.
    if (row && text(rt::Value(row), QStringLiteral("tableno")).trimmed().isEmpty())
        askForTable(row);
}

void TableSelectViewReserveView::askForTable(const std::shared_ptr<rt::Object>& row)
{
    std::weak_ptr<int> alive = m_alive;
    // The handler holds the row itself, so the table is chosen for the row that was tapped even if
    // the list is reloaded or the selection moves while the question is open.
    widgets::CusAlert::show(
        QStringLiteral("该预定未安排桌号,是否现在选择桌号?"), QStringLiteral("提示"),
        ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr, [this, alive, row](ruvo::UIEvent& close) {
            if (close.detail != ruvo::UIEvent::OK || alive.expired())
                return;
            auto picker = rt::make<TableSelectViewResTableView>();
            picker->data = row;
            // The picker is a separate pop-up and can outlive this view, so the token is tested
            // again here and not just when the question closes.
            picker->addEventListener(RES_TABLE_EVENT, [this, alive](rt::Event&) {
                if (!alive.expired())
                    refresh();
            });
            ruvo::PopUpManager::addPopUp(picker, this, false, true);
            ruvo::PopUpManager::centerPopUp(picker.get());
        });
}

// Tests one right and, when it is refused, shows the answer as the message. Callers need only
// return on false.
bool TableSelectViewReserveView::allowed(const QString& right) const
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(right);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, kRefused);
    return false;
}

// ---- actions

void TableSelectViewReserveView::groupQueryAction()
{
    if (!allowed(QStringLiteral("pos!posRes!resList")))
        return;
    openGroupQuery(*this, m_group, m_alive, [this](const QString& pccode, const QString& shift) {
        // Stored before loading, so that initPage repeats the narrowed query until refresh resets
        // it.
        filterSql = narrowedSql(currentSession(), pccode, shift);
        load(filterSql);
    });
}

void TableSelectViewReserveView::detailAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!res")))
        return;
    const auto row = chosen();
    if (!row)
        return;
    // The panel is shown only once the detail has arrived; until then the list and the footer stay
    // usable. Whatever is hidden here must be shown again in infoClosed.
    askDetail(rt::Value(row), m_alive, [this](const std::shared_ptr<model::PosRes>& res) {
        m_info->setPosRes(res);
        m_info->setVisible(true);
        m_bar->setVisible(false);
        m_pager->setVisible(false);
    });
}

void TableSelectViewReserveView::registerAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!resOpen")))
        return;
    const auto row = chosen();
    if (!row)
        return;
    std::weak_ptr<int> alive = m_alive;
    // The values object is a temporary that lives until this call returns. Only the second
    // callback is given; it reloads the list after a delay.
    registerReservation(*registrationValues(rt::Value(row)),
                        {{}, [this, alive] {
                             // The token is tested when the timer fires, because the view may go
                             // away during the delay.
                             rt::setTimeout([this, alive] {
                                 if (!alive.expired())
                                     refresh();
                             }, kReloadAfterNoMs);
                         }});
}

void TableSelectViewReserveView::infoClosed()
{
    m_info->setVisible(false);
    m_bar->setVisible(true);
    m_pager->setVisible(true);
    // Registration can be started from the panel, so the rows may be out of date when it closes;
    // the reload also returns to the default filter.
    refresh();
}

} // namespace views
