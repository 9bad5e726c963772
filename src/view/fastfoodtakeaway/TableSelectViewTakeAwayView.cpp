/*
 * Turns a pressed caption on the mall bill list into an action and keeps the button bar in step
 * with the selected row. Loads go through load, which queries with the status and outlet held at
 * that moment. New bills and settlements reach the order screen through openTakeAway, which shows
 * it, fills its named fields and then starts one of its operations; 点菜 only raises an event.
 * Callbacks that outlast a call test a weak copy of m_alive before they touch the view.
 */
#include "view/fastfoodtakeaway/TableSelectViewTakeAwayView.h"

#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "entity/PosMaster.h"
#include "event/TableFilterEvent.h"
#include "layout/MoreLayout2.h"
#include "renderer/TableListTakeAwayRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosMasterFacade.h"
#include "service/Service.h"
#include "shell/IOpenerFields.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"
#include "view/orderview/RightCheck.h"
#include "view/tableselectview/BillRevoke.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

#include <algorithm>

namespace views {

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kRightTitle = QStringLiteral("提示信息:");
// These captions are also the action keys: setButtons puts them on the bar and runAction compares
// against them, so both have to use the same constants.
const QString kNew = QStringLiteral("开新单");
const QString kOrder = QStringLiteral("点菜");
const QString kCheck = QStringLiteral("结账");
const QString kRevoke = QStringLiteral("消单");
const QString kRefresh = QStringLiteral("刷新");
const QString kOrderScreen = QStringLiteral("TakeAwayView");

using counterlist::cell;
using counterlist::listedState;

// A screen without IOpenerFields is skipped silently, and the result of setOpenerField is dropped,
// so a misspelt field name goes unnoticed here.
void setOpener(ruvo::UIComponent* v, const QString& name, const rt::Value& value)
{
    if (auto* f = dynamic_cast<IOpenerFields*>(v))
        f->setOpenerField(name, value);
}

} // namespace

TableSelectViewTakeAwayView::TableSelectViewTakeAwayView() = default;

TableSelectViewTakeAwayView::~TableSelectViewTakeAwayView() = default;

void TableSelectViewTakeAwayView::createChildren()
{
    CounterBillList::createChildren();

    // the first load, a moment after the list is made
    m_firstLoad = std::make_shared<rt::Timer>(300, 1);
    // The lambda holds a bare this, so it needs a weak copy to test; capturing m_alive itself
    // would keep the counter alive and the test would never fail.
    std::weak_ptr<int> alive = m_alive;
    m_firstLoad->addEventListener(QStringLiteral("timer"), [this, alive](rt::Event&) {
        if (!alive.expired())
            load();
    });
    m_firstLoad->start();
}

// ---- loading ----

void TableSelectViewTakeAwayView::initData()
{
    // Counts only reloads asked for through initData or reload; the first timer load, 刷新 and the
    // load after a void call load directly and are not counted.
    ++reloads;
    load();
}

void TableSelectViewTakeAwayView::load()
{
    query(m_status, m_outlet);
}

// ---- the button bar ----

void TableSelectViewTakeAwayView::setButtons()
{
    const auto row = selectedRow();
    QStringList labels{kNew};
    if (row && listedState(cell(rt::Value(row), 8)))
        labels << kOrder << kCheck << kRevoke;
    labels << kRefresh;
    // rowsShown leads here as well, so a load that ends in the same set of labels keeps the
    // existing buttons.
    if (labels != m_buttonLabels)
        makeButtons(labels);
}

void TableSelectViewTakeAwayView::runAction(const QString& label)
{
    if (label == kNew)
        newBill();
    else if (label == kOrder)
        order();
    else if (label == kCheck)
        checkOut();
    else if (label == kRevoke)
        revoke();
    else if (label == kRefresh)
        load();
}

void TableSelectViewTakeAwayView::openTakeAway(const QString& accnt, const QString& tableNo, const QString& pcCode,
                                               bool forCheckout)
{
    if (!ScreenRegistry::has(kOrderScreen))
        return;
    auto* v = LoginView::show(kOrderScreen);
    if (!v)
        return;
    // The fields go in before the operation runs: initPageForCo passes accnt and tableNo to the
    // checkout page at once, not on the next frame.
    setOpener(v, QStringLiteral("accnt"), rt::Value(accnt));
    setOpener(v, QStringLiteral("tableNo"), rt::Value(tableNo));
    setOpener(v, QStringLiteral("pcCode"), rt::Value(pcCode));
    // With false the order screen shows the table number given here; with true it would take the
    // one in the loaded bill.
    setOpener(v, QStringLiteral("isAddPosMaster"), rt::Value(false));
    if (auto* f = dynamic_cast<IOpenerFields*>(v))
        f->runOpenerOperation(forCheckout ? QStringLiteral("initPageForCo") : QStringLiteral("initPage"));
}

void TableSelectViewTakeAwayView::newBill()
{
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!create")))
        return;
    // A bill belongs to one outlet, so neither an empty choice nor "all" can open one.
    if (m_outlet.isEmpty() || m_outlet == QLatin1String("all")) {
        widgets::CusAlert::show(QStringLiteral("请先选择新单所属营业点"), kRightTitle);
        return;
    }
    // The flag blocks a second press only while Service::num is above zero, so a flag left set
    // cannot lock the button for good.
    if (m_opening && Service::num > 0)
        return;
    m_opening = true;
    // every bill from a header of its own
    auto request = model::PosMaster::fastFoodRequest(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                                     UserManager::bizDate(), UserManager::getCashier(), m_outlet,
                                                     UserManager::getUserCode(), true);
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::savePosMaster(
        request, UserManager::getWorkStationId(),
        [this, alive, request](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            m_opening = false;
            const QString answer = e.result().isNullOrUndefined() ? QString() : e.result().toString();
            const QString accnt = model::PosMaster::accntFromOpeningAnswer(answer);
            // Without an account number in the answer, the answer itself is the message for the
            // user.
            if (accnt.isEmpty()) {
                widgets::CusAlert::show(answer, kTitle);
                return;
            }
            request->setAccnt(accnt);
            dispatchEvent(std::make_shared<rt::Event>(OPEN_SUCCESS));
            // The last four characters of the account serve as table number: A100237 gives 0237,
            // and a shorter account is used whole.
            openTakeAway(accnt, accnt.right(4), request->pccode(), false);
        },
        [this, alive](rt::FaultEvent*) {
            if (!alive.expired())
                m_opening = false;
        });
}

void TableSelectViewTakeAwayView::order()
{
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!order")))
        return;
    dispatchEvent(std::make_shared<rt::Event>(TAKE_AWAY_EVENT));
}

void TableSelectViewTakeAwayView::checkOut()
{
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!checkOut")))
        return;
    const auto row = selectedRow();
    if (!row)
        return;
    // The cell numbers are positions in the server's row: 10 is the account, 6 the table number
    // and 2 the outlet code. A changed row layout has to be followed here, in revoke and in
    // setButtons.
    const rt::Value r(row);
    openTakeAway(cell(r, 10), cell(r, 6), cell(r, 2), true);
}

void TableSelectViewTakeAwayView::revoke()
{
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!revoke")))
        return;
    const auto row = selectedRow();
    if (!row)
        return;
    // m_alive goes along because the reload callback holds only a bare this.
    billrevoke::run(cell(rt::Value(row), 10), m_alive, [this] { load(); });
}

} // namespace views
