/*
 * Runs the button actions of the bill list and the reloads they need. load keeps at most one
 * follow-up step, which answered runs and failed drops. The batch void is a chain built on this:
 * batchVoid reloads, askBatchVoid asks, and voidRows sends the calls and reloads once more, with
 * m_voiding marking the stage. Living lists are also kept in one shared vector, through which
 * stopScreens reaches their screens.
 */
#include "view/fastfoodforauto/TableSelectViewFastFoodBase.h"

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
#include "runtime/time/Clock.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "shell/UserManager.h"
#include "view/fastfoodforauto/FastFoodViewAutoBase.h"
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"
#include "view/orderview/RightCheck.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

#include <algorithm>

namespace views {

namespace {

// The bar is built from these constants and runAction compares with them, so a changed wording
// keeps its action.
const QString kNew = QStringLiteral("开新单");
const QString kCheck = QStringLiteral("结账");
const QString kRefresh = QStringLiteral("刷新");
const QString kBatchFirst = QStringLiteral("一键消单");
const QString kBatch = QStringLiteral("批量消单");

constexpr double kQuestionDelay = 500;

using counterlist::cell;
using counterlist::listedState;

// Holds plain pointers and owns nothing: the constructor adds a list and the destructor takes it
// out. Without that removal stopScreens would call into a destroyed list.
std::vector<TableSelectViewFastFoodBase*>& liveLists()
{
    static std::vector<TableSelectViewFastFoodBase*> lists;
    return lists;
}

} // namespace

TableSelectViewFastFoodBase::TableSelectViewFastFoodBase(bool batchVoid) : m_batchVoid(batchVoid)
{
    liveLists().push_back(this);
}

TableSelectViewFastFoodBase::~TableSelectViewFastFoodBase()
{
    auto& lists = liveLists();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

void TableSelectViewFastFoodBase::opened(ruvo::UIComponent* screen)
{
    // A null screen empties the reference, so screenAlive turns false and the stored pointer is no
    // longer given out.
    m_screenRef = screen ? screen->sharedFromThis() : std::weak_ptr<rt::EventDispatcher>();
}

void TableSelectViewFastFoodBase::stopScreens()
{
    for (auto* list : liveLists())
        if (auto* s = list->screen())
            s->stopReading();
}

// ---- loading ----

static bool outletChosen(const QString& outlet) { return !outlet.isEmpty() && outlet != QLatin1String("all"); }

void TableSelectViewFastFoodBase::initData()
{
    // Neither an empty outlet nor "all" counts as chosen, and then nothing is sent and no message
    // appears.
    if (outletChosen(m_outlet))
        load();
}

void TableSelectViewFastFoodBase::getTheData(const QString& sta, const QString&, const QString& pcocde)
{
    query(sta, pcocde);
}

void TableSelectViewFastFoodBase::answered()
{
    // The step is taken out of the member before it runs. It can therefore call load with a step
    // of its own without losing it, and a second answer does not run it twice.
    if (auto then = std::exchange(m_afterLoad, {}))
        then();
}

// A reload that faulted runs nothing after it: a batch void waiting on it
// ends, so the next press asks again.
void TableSelectViewFastFoodBase::failed()
{
    m_afterLoad = {};
    m_voiding = 0;
}

void TableSelectViewFastFoodBase::load(std::function<void()> then)
{
    // Stored before the query is sent, so even an answer that comes at once finds its step.
    m_afterLoad = std::move(then);
    getTheData(m_status, m_type, m_outlet);
}

// A null array gives a new empty one. With a status the matches go into a new array and arr stays
// untouched, but with "" the caller shares arr itself.
std::shared_ptr<rt::Array> TableSelectViewFastFoodBase::filterArr(const std::shared_ptr<rt::Array>& arr, const QString& str)
{
    if (!arr)
        return rt::Array::make();
    if (str.isEmpty())
        return arr;
    auto out = rt::Array::make();
    for (const rt::Value& r : arr->items())
        if (cell(r, 8) == str)
            out->push(r);
    return out;
}

// ---- the button bar ----

void TableSelectViewFastFoodBase::setButtons()
{
    // An empty bar means it is being built for the first time, which only changes the wording of
    // the batch button; both wordings lead to batchVoid.
    const bool first = !m_bar->numChildren();
    const auto row = selectedRow();
    QStringList labels;
    if (m_batchVoid)
        labels << (first ? kBatchFirst : kBatch);
    labels << kNew;
    // A selected row is not enough for 结账: its status at position 8 must also pass listedState.
    if (row && listedState(cell(rt::Value(row), 8)))
        labels << kCheck;
    labels << kRefresh;
    makeButtons(labels);
}

void TableSelectViewFastFoodBase::runAction(const QString& label)
{
    if (label == kNew)
        newBill();
    else if (label == kCheck)
        checkOut();
    else if (label == kRefresh) {
        if (!outletChosen(m_outlet)) {
            widgets::CusAlert::show(QStringLiteral("请先选择新单所属营业点!"), QStringLiteral("提示"));
            return;
        }
        load();
    } else if (label == kBatch || label == kBatchFirst)
        batchVoid();
}

void TableSelectViewFastFoodBase::newBill()
{
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!create")))
        return;
    if (!outletChosen(m_outlet)) {
        widgets::CusAlert::show(QStringLiteral("请先选择新单所属营业点"), QStringLiteral("提示信息:"));
        return;
    }
    openNew(m_outlet);
}

void TableSelectViewFastFoodBase::checkOut()
{
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!checkOut")))
        return;
    const auto row = selectedRow();
    if (!row)
        return;
    const rt::Value r(row);
    if (cell(r, 2).isEmpty()) {
        widgets::CusAlert::show(QStringLiteral("单号营业点代码为空,请检查!"), QStringLiteral("提示"));
        return;
    }
    // The outlet comes from the row and not from the filter, so a bill can be opened while the
    // filter stands at "all". Positions 10, 6 and 2 fill accnt, tableNo and outlet in that order.
    openListed(cell(r, 10), cell(r, 6), cell(r, 2));
}

// ---- the batch void ----

// The question comes once the reload has answered, and not before 500 ms
// after it was sent, so OK voids the rows the operator sees now.
void TableSelectViewFastFoodBase::batchVoid()
{
    // one batch at a time: while its question is open, and while its calls
    // are under way
    if (m_voiding == 1 || (m_voiding == 2 && Service::num > 0))
        return;
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!revokeBat")))
        return;
    if (!outletChosen(m_outlet)) {
        widgets::CusAlert::show(QStringLiteral("批量消单只能针对一个营业点!"), QStringLiteral("提醒"));
        return;
    }
    // Set before the reload, so that failed can put it back to 0 if the reload faults.
    m_voiding = 1;
    const double sent = rt::Clock::now();
    std::weak_ptr<int> alive = m_alive;
    load([this, alive, sent] {
        // Only the rest of the 500 ms is waited. An answer after 180 ms delays the question by 320
        // ms; one after 700 ms gives a negative rest and the question opens at once.
        const double wait = kQuestionDelay - (rt::Clock::now() - sent);
        if (wait <= 0) {
            askBatchVoid();
            return;
        }
        rt::setTimeout(
            [this, alive] {
                if (!alive.expired())
                    askBatchVoid();
            },
            wait);
    });
}

void TableSelectViewFastFoodBase::askBatchVoid()
{
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(QStringLiteral("！！！批量消单将删除该界面上所有的单子，确定要进行批量消单操作吗？"),
                            QStringLiteral("提示"), 4 | 8, nullptr, [this, alive](ruvo::UIEvent& e) {
                                if (alive.expired())
                                    return;
                                // Every answer other than 4 ends the batch and frees the button
                                // for the next press.
                                if (e.detail == 4)
                                    voidRows();
                                else
                                    m_voiding = 0;
                            });
}

void TableSelectViewFastFoodBase::voidRows()
{
    const auto rows = tableList->dataProvider();
    const std::size_t n = rows ? rows->length() : 0;
    // An empty list goes straight back to idle, as no call would follow to reset the stage. Stage
    // 2 blocks a new press only while Service::num is above 0, so a last call that faults does not
    // lock the button.
    m_voiding = n == 0 ? 0 : 2;
    if (n == 0)
        return;
    std::weak_ptr<int> alive = m_alive;
    for (std::size_t i = 0; i < n; ++i) {
        const rt::Value r = rows->at(i);
        auto pm = std::make_shared<model::PosMaster>();
        pm->setAccnt(cell(r, 10));
        pm->setHotelGroupId(UserManager::getHotelGroupId());
        pm->setHotelId(UserManager::getHotelId());
        service::PosPluFacade::deletePosOrder(pm, cell(r, 6));
        // Only the last row's revoke carries a handler, so the batch leads to one reload: with
        // three rows it is the one sent at i = 2.
        const bool last = i + 1 == n;
        PosMasterFacade::updateMasterRevoke(
            true, cell(r, 10), UserManager::getCashier(), UserManager::getUserCode(), UserManager::getWorkStationId(),
            QStringLiteral("KC-批量消单"),
            last ? ResultHandler([this, alive](rt::ResultEvent&) {
                if (alive.expired())
                    return;
                // The stage returns to 0 only when this reload has answered, or through failed if
                // it faults.
                load([this, alive] {
                    if (!alive.expired())
                        m_voiding = 0;
                });
            })
                 : ResultHandler());
    }
}

} // namespace views
