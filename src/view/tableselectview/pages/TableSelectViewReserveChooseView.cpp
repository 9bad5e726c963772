/*
 * Lets the operator pick a reservation and hands it to the opener in an event. filterSql is the
 * query in force: refresh, the combined query and the closing of the detail panel replace it,
 * while initPage and the first load send it as it stands. Each answer goes through show(), which
 * binds the rows and follows the chosen id. Confirming sends RES_CHOOSE_EVENT and takes the pop-up
 * down; going back takes it down without an event.
 */
#include "view/tableselectview/pages/TableSelectViewReserveChooseView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosRes.h"
#include "event/QueryViewEvent.h"
#include "runtime/core/Make.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Group.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosResFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "view/tableselectview/pages/GroupQueryView.h"
#include "view/tableselectview/pages/ReserveListColumns.h"
#include "view/tableselectview/pages/ReserveListData.h"
#include "view/tableselectview/pages/ReserveListParts.h"
#include "view/tableselectview/pages/TableSelectViewReserveInfoView.h"

namespace views {

using namespace reservelist;

namespace {
constexpr double kHeaderH = 35, kRowH = 50, kBarH = 60, kPad = 10;
}

// The query is written here already, because the delayed load set up in createChildren and
// initPage both read it.
TableSelectViewReserveChooseView::TableSelectViewReserveChooseView()
    : filterSql(defaultSql(currentSession(), false))
{
    setWidth(1024);
    setHeight(738);
}

TableSelectViewReserveChooseView::~TableSelectViewReserveChooseView()
{
    // The combined-query pop-up is held by the pop-up manager, so it would outlast this view if it
    // were not taken down here.
    if (m_group && m_group->parent())
        ruvo::PopUpManager::removePopUp(m_group.get());
}

void TableSelectViewReserveChooseView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_header = rt::make<ReserveListHeaderRenderer>();
    addChild(m_header);
    m_list = makeRowList(kRows);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        // Remembers the id and not the position, since a reload may put the row elsewhere. With no
        // row selected the id becomes empty.
        const auto row = chosen();
        m_chosenId = row ? text(rt::Value(row), QStringLiteral("id")) : QString();
    });
    addChild(m_list);
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    addChild(m_pager);

    m_bar = addFooterBar(*this, m_buttons, {
        {QStringLiteral("刷新"), [this] { refreshAction(); }},
        {QStringLiteral("组合查询"), [this] { groupQueryAction(); }},
        {QStringLiteral("详情"), [this] { detailAction(); }},
        {QStringLiteral("确定"), [this] { confirmAction(); }},
        {QStringLiteral("返回"), [this] { backAction(); }},
    });

    m_info = embedDetailPanel(*this, m_alive, [this] { infoClosed(); });
    // filterSql is read when the delay ends and not now, so a query put in its place meanwhile is
    // the one sent.
    loadAfter(kSelfLoadMs, m_alive, [this] { load(filterSql); });
}

void TableSelectViewReserveChooseView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    paintGround(graphics(), w, h, kBarH);
    m_header->setX(kPad);
    m_header->setY(kPad);
    m_header->setWidth(w - 2 * kPad);
    m_header->setHeight(kHeaderH);
    m_list->setX(kPad);
    m_list->setY(kPad + kHeaderH);
    m_list->setWidth(w - 2 * kPad);
    // At the height of 738 the room is 738 - 60 - 35 - 10 = 633. The list takes its full rows of
    // 50 or that room, whichever is less, and on a very low view 0 instead of a negative height.
    m_list->setHeight(std::min(kRows * kRowH, std::max(0.0, h - kBarH - kHeaderH - kPad)));
    layOutFooter(*m_pager, m_buttons, *m_info, w, h, kBarH);
}

widgets::YesButton* TableSelectViewReserveChooseView::button(const QString& label) const
{
    return buttonOf(m_buttons, label);
}

// The opener asks for operations by name. Only "initPage" is known here, and false tells the
// caller that nothing was run.
bool TableSelectViewReserveChooseView::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("initPage"))
        return false;
    initPage();
    return true;
}

void TableSelectViewReserveChooseView::initPage() { load(filterSql); }

void TableSelectViewReserveChooseView::load(const QString& sql)
{
    // An empty text means that no query could be written; the rows on display stay.
    if (sql.isEmpty()) {
        rt::trace(QStringLiteral("reservation chooser: the list query cannot be written; nothing is sent"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosResFacade::getResList(sql, [this, alive](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // Starts empty, so an answer that is no array clears the list.
        std::vector<rt::Value> rows;
        if (const auto a = e.result().asArray())
            for (std::size_t i = 0; i < a->length(); ++i)
                rows.push_back(a->at(i));
        show(std::move(rows));
    });
}

void TableSelectViewReserveChooseView::show(std::vector<rt::Value> rows)
{
    m_rows = std::move(rows);
    showFollowing(*m_list, m_rows, m_chosenId);
}

std::shared_ptr<rt::Object> TableSelectViewReserveChooseView::chosen() const
{
    if (!m_list)
        return nullptr;
    const rt::Value item = m_list->selectedItem();
    return item.isNullOrUndefined() ? nullptr : item.asObject();
}

bool TableSelectViewReserveChooseView::allowed(const QString& right) const
{
    // The answer is "1" when the right is granted; otherwise it is itself the text shown to the
    // operator.
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(right);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, QStringLiteral("提示信息:"));
    return false;
}

void TableSelectViewReserveChooseView::refreshAction()
{
    if (!allowed(QStringLiteral("pos!posRes!resList")))
        return;
    // Goes back to the default query, so a narrowing by the combined query ends with a refresh.
    filterSql = defaultSql(currentSession(), false);
    load(filterSql);
}

void TableSelectViewReserveChooseView::groupQueryAction()
{
    if (!allowed(QStringLiteral("pos!posRes!resList")))
        return;
    openGroupQuery(*this, m_group, m_alive, [this](const QString& pccode, const QString& shift) {
        // Kept in filterSql and not just sent, so that a later initPage repeats the narrowed list.
        filterSql = narrowedSql(currentSession(), pccode, shift, false);
        load(filterSql);
    });
}

void TableSelectViewReserveChooseView::detailAction()
{
    if (!allowed(QStringLiteral("pos!posCashier!res")))
        return;
    const auto row = chosen();
    if (!row)
        return;
    // The panel opens only once the details have arrived. The footer bar is hidden with it, so its
    // actions cannot be pressed until infoClosed shows it again.
    askDetail(rt::Value(row), m_alive, [this](const std::shared_ptr<model::PosRes>& res) {
        m_info->setPosRes(res);
        m_info->setVisible(true);
        m_bar->setVisible(false);
    });
}

void TableSelectViewReserveChooseView::confirmAction()
{
    const auto row = chosen();
    if (!row) {
        widgets::CusAlert::show(QStringLiteral("请选择需要关联的预订单"), QStringLiteral("提示"));
        return;
    }
    const rt::Value v(row);
    // The event's general fields are put to use here: remark carries the reservation's id and
    // prefer its state. A listener has to read them that way.
    auto e = std::make_shared<model::QueryViewEvent>(RES_CHOOSE_EVENT);
    e->accnt = text(v, QStringLiteral("accnt"));
    e->remark = text(v, QStringLiteral("id"));
    e->prefer = text(v, QStringLiteral("sta"));
    // Sent before the pop-up is removed, so listeners run while the view is still on display.
    dispatchEvent(e);
    ruvo::PopUpManager::removePopUp(this);
}

void TableSelectViewReserveChooseView::backAction() { ruvo::PopUpManager::removePopUp(this); }

void TableSelectViewReserveChooseView::infoClosed()
{
    m_info->setVisible(false);
    m_bar->setVisible(true);
    // Closing the panel loads the default list, so the rows are fetched anew and a combined query
    // no longer applies. The choice stays on its reservation through m_chosenId if that is still
    // listed.
    filterSql = defaultSql(currentSession(), false);
    load(filterSql);
}

} // namespace views
