/*
 * Runs the batch operations of a panel with a column of buttons and an area for forms. A tapped
 * label picks an operation on the rows selected in the current tab's list. Some operations call
 * the service directly or raise an event for the owner; others open a form, whose answer event
 * comes back to a handler here that sends the call with the rows kept in m_rows. Success raises
 * DEAL_BACK_BATCH, and the callbacks touch the panel only while m_alive still exists.
 */
#include "view/batchview/OrderBatchOperationView.h"

#include "component/AppSearchTextInput.h"
#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "entity/BillLine.h"
#include "entity/PosConddtl.h"
#include "entity/PosMaster.h"
#include "event/DetailOpraEventNine.h"
#include "event/DetailOpraEventSeven.h"
#include "event/DetailOpraEventSix.h"
#include "event/DetailOpraEventTen.h"
#include "event/DetailOpraEventTwo.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/List.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "util/config/StaticVar.h"
#include "view/batchview/BatchLines.h"
#include "view/operationview/OperationPanelParts.h"
#include "view/operationview/OrderViewOperationViewKitchMsgForBatch.h"
#include "view/operationview/OrderViewOperationViewNineBatch.h"
#include "view/operationview/OrderViewOperationViewRevokePluBatch.h"
#include "view/operationview/OrderViewOperationViewSevenForBatch.h"
#include "view/operationview/OrderViewOperationViewSixForBatch.h"
#include "view/operationview/OrderViewOperationViewTenForBatch.h"

#include <map>

namespace views {

using service::PosPluFacade;
using batch::field;
using panelparts::focusSearch;
using panelparts::kPluDsc;
using panelparts::kStaS;

namespace {

const QString kTitle = QStringLiteral("提示");
const QString kNothingChosen = QStringLiteral("请选择要批量处理的菜项！");

// An operation button: the standard picker cell, 120 x 45.
class BatchButton : public widgets::HandListRenderer {
public:
    BatchButton()
    {
        setWidth(OrderBatchOperationView::kButtonWidth);
        setHeight(45);
    }
};

void alert(const QString& text, const QString& title = kTitle) { widgets::CusAlert::show(text, title); }

std::shared_ptr<rt::Array> recordsArray(const std::vector<std::shared_ptr<rt::Object>>& rows)
{
    auto out = rt::Array::make();
    for (const auto& r : rows)
        out->push(rt::Value(r));
    return out;
}

} // namespace

OrderBatchOperationView::OrderBatchOperationView()
{
    setWidth(kWidth);
    setHeight(kHeight);
}

OrderBatchOperationView::~OrderBatchOperationView() = default;

void OrderBatchOperationView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_forms = panelparts::formArea(kWidth, kHeight, kButtonWidth, kFormWidth);
    addChild(m_forms);

    m_buttons = panelparts::buttonColumn<BatchButton>(kWidth, kHeight, kButtonWidth);
    m_buttons->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event& e) {
        if (auto* u = dynamic_cast<ruvo::UIEvent*>(&e))
            onButton(u->newIndex);
    });
    addChild(m_buttons);

    addEventListener(CLOSE_POP_MSG, [this](rt::Event&) { closePopMsg(); });
    // a tap on the panel's own background gives the search box the focus
    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) {
        // Clicks that bubble up from a child have another target and leave the focus alone.
        if (e.target() == this)
            focusSearch();
    });
}

void OrderBatchOperationView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    panelparts::drawBackground(graphics(), width(), height(), kButtonWidth);
    // The form area exists only once createChildren() has run, and from then on it follows the
    // panel's height.
    if (m_forms)
        m_forms->setHeight(height());
}

// ---- the tab and its rows ----

bool OrderBatchOperationView::unplacedTab() const
{
    // Without a tab bar the panel behaves as on the placed tab, so tabList() falls back to
    // orderList.
    if (!orderListbuttonBar)
        return false;
    const rt::Value entry = orderListbuttonBar->selectedItem();
    const rt::Value status = entry.get(QStringLiteral("status"));
    return !status.isNullOrUndefined() && status.toString() == QLatin1String("-1");
}

ruvo::List* OrderBatchOperationView::tabList() const { return unplacedTab() ? orderList2.get() : orderList.get(); }

// Maps the selected positions of the current tab to rows each time it is called, so the result
// follows the list as it is now. Without a list or a selection it is empty.
OrderBatchOperationView::Rows OrderBatchOperationView::selectedRows() const
{
    ruvo::List* list = tabList();
    if (!list)
        return {};
    const auto indices = list->selectedIndices();
    return batch::chosen(list->dataProvider(), indices ? *indices : std::vector<int>{});
}

// Gives the rows an operation works on. When linesOf is set, each selected row is replaced by the
// lines behind it; otherwise the selected rows are used as they are. It is all or nothing: one row
// without lines empties the result, shows a message and returns false. An empty selection still
// returns true, so callers test for empty rows themselves.
bool OrderBatchOperationView::takeLines(Rows& out)
{
    out.clear();
    const Rows rows = selectedRows();
    if (!linesOf) {
        out = rows;
        return true;
    }
    for (const auto& r : rows) {
        const Rows lines = linesOf(r);
        if (lines.empty()) {
            // Callers may pass m_rows itself, so lines gathered before the failure must not stay
            // behind for a later form answer.
            out.clear();
            alert(QStringLiteral("请在明细中选择菜品"));
            clearHighlight();
            return false;
        }
        // Two selected rows can lead to the same line; comparing the pointers keeps a line from
        // being sent twice.
        for (const auto& l : lines)
            if (std::find(out.begin(), out.end(), l) == out.end())
                out.push_back(l);
    }
    return true;
}

// True when the event comes from, or was listened to on, the form now visible. Answers of a hidden
// or replaced form are ignored, because m_rows may by then belong to another operation.
bool OrderBatchOperationView::shownForm(const rt::Event& e) const
{
    ruvo::UIComponent* f = currentForm();
    return f && (e.currentTarget() == f || e.target() == f);
}

void OrderBatchOperationView::closeForms()
{
    // Replacing the token expires the weak pointer a running write-off check holds, so its late
    // answer no longer opens a form.
    m_opening = std::make_shared<int>(0);
    for (auto* f : {m_cooking, m_transfer, m_discount, m_service, m_kitchen, m_writeOff})
        hide(f);
    if (m_forms)
        if (auto* f = m_forms->currentView())
            hide(f);
    m_rows.clear();
    m_numbers.clear();
    m_codes.clear();
    m_chosenByCode.clear();
    // closeForms() may run before the buttons exist, and clearHighlight() uses them without a
    // check.
    if (m_buttons)
        clearHighlight();
}

void OrderBatchOperationView::initPage()
{
    if (!m_buttons)
        return;
    // These texts are both the captions and the keys onButton() dispatches on, and a button's
    // position is its index in this list. A caption changed only here would leave its button
    // without effect. Call this again after a tab change, or the labels still belong to the other
    // tab.
    m_labels = unplacedTab()
                   ? QStringList{"+1", "-1", "做法", "删除", "加菜", "不出单", "恢复出单"}
                   : QStringList{"转菜", "折扣", "收服务费", "免服务费", "厨房消息", "加菜", "冲销菜品"};
    auto data = rt::Array::make();
    for (const QString& l : m_labels)
        data->push(rt::Value(l));
    // the highlight stays on its position
    m_buttons->setDataProvider(data);
}

// The navigator keeps a hidden form as its current view, so visibility is tested too and a hidden
// form counts as none.
ruvo::UIComponent* OrderBatchOperationView::currentForm() const
{
    ruvo::UIComponent* f = m_forms ? m_forms->currentView() : nullptr;
    return f && f->visible() ? f : nullptr;
}

QString OrderBatchOperationView::highlighted() const
{
    const int i = m_buttons ? m_buttons->selectedIndex() : -1;
    return i >= 0 && i < m_labels.size() ? m_labels.at(i) : QString();
}

// ---- checks ----

bool OrderBatchOperationView::hasRight(const QString& code) const { return RightCheck::granted(code); }

bool OrderBatchOperationView::mayChangeDiscounts() const { return panelparts::mayChangeDiscounts(pm); }

// Resets the single index and the index list together so that neither keeps a button marked. Needs
// m_buttons, so it must not run before createChildren().
void OrderBatchOperationView::clearHighlight()
{
    m_buttons->setSelectedIndex(-1);
    m_buttons->setSelectedIndices(std::make_shared<std::vector<int>>());
}

// Only the placed list loses its selection; rows chosen in orderList2 stay chosen.
void OrderBatchOperationView::clearPlacedSelection()
{
    if (!orderList)
        return;
    orderList->setSelectedIndex(-1);
    orderList->setSelectedIndices(std::make_shared<std::vector<int>>());
}

// ---- forms ----

template <class F> F* OrderBatchOperationView::showForm()
{
    // Shows the form of type F and connects it to the answer handlers. It returns null when the
    // navigator gives no form, so callers store the pointer and test it before use.
    F* f = m_forms->show<F>();
    if (!f)
        return nullptr;
    // a form hidden earlier stays hidden when the navigator shows it again
    f->setVisible(true);
    wire(f);
    return f;
}

void OrderBatchOperationView::hide(ruvo::UIComponent* form)
{
    // Null is accepted, so closing code can name forms that were never opened.
    if (form)
        form->setVisible(false);
}

void OrderBatchOperationView::wire(ruvo::UIComponent* form)
{
    // insert() reports false for a form seen before. Without this guard each reopening would add
    // another set of listeners, and one answer would be sent to the server several times.
    if (!form || !m_wired.insert(form).second)
        return;
    // Every form gets all the handlers, whichever events it raises; the event's type, shownForm()
    // and the cast in each handler sort out what applies.
    auto on = [this, form](const char* type, void (OrderBatchOperationView::*handler)(rt::Event&)) {
        form->addEventListener(QString::fromUtf8(type), [this, handler](rt::Event& e) { (this->*handler)(e); });
    };
    on("detailOpraEventSeven", &OrderBatchOperationView::onCooking);
    on("detailOpraEventNine", &OrderBatchOperationView::onTransfer);
    on("detailOpraEventSix", &OrderBatchOperationView::onDiscount);
    on("detailOpraEventTen", &OrderBatchOperationView::onServiceCharge);
    on("detailOpraEventRevokePlu", &OrderBatchOperationView::onWriteOff);
    // The form is captured so that cancelling hides the one that raised the event, even if another
    // is current by then.
    form->addEventListener(QStringLiteral("detailOpraEventcancle"), [this, form](rt::Event&) { cancel(form); });
    form->addEventListener(OrderViewOperationViewKitchMsgForBatch::CANCEL_BATCH,
                           [this, form](rt::Event&) { cancel(form); });
}

// ---- the buttons ----

void OrderBatchOperationView::onButton(int newIndex)
{
    // a tap on the highlighted button only takes the highlight away
    if (newIndex < 0 || newIndex >= m_labels.size()) {
        // Of the forms, only the kitchen message goes away together with its highlight; the others
        // stay open.
        if (m_kitchen && m_kitchen->visible())
            hide(m_kitchen);
        return;
    }
    ruvo::List* list = tabList();
    const auto indices = list ? list->selectedIndices() : nullptr;
    // Every operation needs at least one selected row, so this is settled before the label is
    // looked at.
    if (!indices || indices->empty()) {
        alert(kNothingChosen);
        clearHighlight();
        return;
    }
    // writeOff() adds to whatever these two lists hold, so the quantities of an earlier tap have
    // to go first.
    m_codes.clear();
    m_chosenByCode.clear();
    static const std::map<QString, Op> ops{
        {QStringLiteral("做法"), &OrderBatchOperationView::cooking},
        {QStringLiteral("删除"), &OrderBatchOperationView::remove},
        {QStringLiteral("加菜"), &OrderBatchOperationView::addAgain},
        {QStringLiteral("转菜"), &OrderBatchOperationView::transfer},
        {QStringLiteral("折扣"), &OrderBatchOperationView::discount},
        {QStringLiteral("收服务费"), &OrderBatchOperationView::serviceCharge},
        {QStringLiteral("免服务费"), &OrderBatchOperationView::waiveServiceCharge},
        {QStringLiteral("厨房消息"), &OrderBatchOperationView::kitchenMessage},
        {QStringLiteral("冲销菜品"), &OrderBatchOperationView::writeOff},
    };
    // The same index means different things per tab: 2 is 做法 and runs cooking() on the unplaced
    // tab, but 收服务费 and runs serviceCharge() on the placed one.
    const QString label = m_labels.at(newIndex);
    if (label == QLatin1String("+1") || label == QLatin1String("-1")) {
        step(label == QLatin1String("+1"));
        return;
    }
    if (label == QStringLiteral("不出单") || label == QStringLiteral("恢复出单")) {
        // Only an event is raised here; the highlight stays and no service call is made.
        raise(label == QStringLiteral("不出单") ? NO_POS_DISH : RECOVER_POS_DISH);
        return;
    }
    if (auto it = ops.find(label); it != ops.end())
        (this->*(it->second))();
}

void OrderBatchOperationView::step(bool add)
{
    const Rows rows = selectedRows();
    // One main line of a set menu refuses the whole batch before anything is sent, so no part of
    // the selection is changed. The highlight stays in this case.
    for (const auto& r : rows)
        if (model::bill::flagOn(field(r, QStringLiteral("flag")), model::bill::F_SET_MAIN)) {
            alert(QStringLiteral("套餐修改数量请使用'数量'功能按钮！"), QString());
            return;
        }
    clearHighlight();
    if (rows.empty()) {
        alert(kNothingChosen);
        return;
    }
    // The ids and the bill number are copied now because the answer comes later, when the
    // selection or the bill may have changed.
    const QStringList ids = batch::idsOf(rows);
    const QString bill = pm ? pm->accnt() : accnt;
    std::weak_ptr<int> alive = m_alive;
    PosPluFacade::updateDealNumBatch(pm, tableNo, QStringLiteral("1"), ids,
                                     add ? QStringLiteral("ADD") : QStringLiteral("SUB"),
                                     [this, alive, bill, ids](rt::ResultEvent&) {
                                         // This follow-up stands outside the m_alive test on
                                         // purpose of order: it uses only captured copies, so it
                                         // still runs when the panel has gone; raising the event
                                         // needs the panel.
                                         PosPluFacade::updateKitchenInputDishcardBatch(bill, ids, QStringLiteral("1"));
                                         if (!alive.expired())
                                             raise(DEAL_BACK_BATCH);
                                     });
}

void OrderBatchOperationView::cooking()
{
    // The rows are taken straight from the selection, without linesOf, as this button is offered
    // only on the unplaced tab. They stay in m_rows until onCooking() sends them.
    m_rows = selectedRows();
    if (m_rows.empty()) {
        alert(kNothingChosen);
        clearHighlight();
        return;
    }
    auto* f = showForm<OrderViewOperationViewSevenForBatch>();
    m_cooking = f;
    if (f)
        f->runOpenerOperation(QStringLiteral("getCondDate"));
}

void OrderBatchOperationView::remove()
{
    clearHighlight();
    const Rows rows = selectedRows();
    if (rows.empty()) {
        alert(QStringLiteral("请选择要处理的菜项"), UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    // There is no form and no question here: the call goes out at once for all selected ids.
    PosPluFacade::updateCanclePluBatch(pm, tableNo, QStringLiteral("1"), batch::idsOf(rows), QString(),
                                       QStringLiteral("0"), success());
}

// Orders the selected dishes again by their codes, after checking the right, the bill's state and
// the lines. A single timed dish refuses the whole batch.
void OrderBatchOperationView::addAgain()
{
    clearHighlight();
    if (!hasRight(QStringLiteral("pos!posOrder!order")))
        return;
    const QString sta = pm ? pm->sta() : QString();
    if (sta != QLatin1String("I") && sta != QLatin1String("S")) {
        alert(QStringLiteral("非有效状态，不能入账！"));
        return;
    }
    Rows rows;
    if (!takeLines(rows))
        return;
    // The two tabs hold records of different shape, and the dish code has another field name in
    // each.
    const QString codeField = unplacedTab() ? QStringLiteral("pluCode") : QStringLiteral("code");
    QStringList codes;
    for (const auto& r : rows) {
        if (model::bill::flagOn(field(r, QStringLiteral("flag")), model::bill::F_TIMED)) {
            alert(QStringLiteral("加菜时，请不要对计时菜进行操作！"));
            return;
        }
        // A dish selected on two lines puts its code in the list twice; codes are not merged here.
        codes << field(r, codeField);
    }
    if (codes.isEmpty()) {
        alert(kNothingChosen);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    PosPluFacade::savePosOrderBatch(pm, tableNo, codes, [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            raise(DEAL_BACK_BATCH);
    });
}

// Keeps the chosen lines and their quantities, then opens the transfer form; the call itself is
// sent by onTransfer() once the form has answered.
void OrderBatchOperationView::transfer()
{
    if (!takeLines(m_rows))
        return;
    if (m_rows.empty()) {
        alert(kNothingChosen);
        clearHighlight();
        return;
    }
    // m_numbers must stay parallel to m_rows, since ids and quantities are sent as two lists
    // matched by position.
    m_numbers.clear();
    for (const auto& r : m_rows)
        m_numbers << field(r, QStringLiteral("number"));
    auto* f = showForm<OrderViewOperationViewNineBatch>();
    m_transfer = f;
    if (!f)
        return;
    // The form is given the total before initPage runs: lines of 2 and 1.5 give 3.5.
    f->setOpenerField(QStringLiteral("num"), rt::Value(batch::sumOf(m_rows, QStringLiteral("number"))));
    f->runOpenerOperation(QStringLiteral("initPage"));
}

void OrderBatchOperationView::discount()
{
    // Refusals of the right, of an empty selection and of the role setting below leave the button
    // highlighted.
    if (!mayChangeDiscounts())
        return;
    if (!takeLines(m_rows))
        return;
    if (m_rows.empty()) {
        alert(QStringLiteral("请选择要操作的菜项"), UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    if (StaticVar::roleDiscounts == QLatin1String("T")) {
        alert(QStringLiteral("启用折扣优惠权限不能进行批量折扣操作！"), UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    auto* f = showForm<OrderViewOperationViewSixForBatch>();
    m_discount = f;
    if (!f)
        return;
    // The form is prefilled from the first row even when several are chosen; setFlagForOne() tells
    // it whether that row is the only one.
    const auto& first = m_rows.front();
    f->setIsFastFood(false);
    f->setAmount(field(first, QStringLiteral("amount")));
    f->setFlagForOne(m_rows.size() == 1);
    f->setDec(field(first, QStringLiteral("dsc")));
    f->setSelCode(field(first, QStringLiteral("reason")));
}

void OrderBatchOperationView::serviceCharge()
{
    if (!mayChangeDiscounts())
        return;
    if (!takeLines(m_rows))
        return;
    if (m_rows.empty()) {
        alert(kNothingChosen);
        clearHighlight();
        return;
    }
    auto* f = showForm<OrderViewOperationViewTenForBatch>();
    m_service = f;
    if (!f)
        return;
    f->setIsFastFood(isFastFood);
    // The form gets the unrounded sum of the amounts of all chosen lines, not just the first
    // one's.
    f->setAmount(batch::sumOf(m_rows, QStringLiteral("amount")));
}

// Waives the service charge of the chosen lines or takes an earlier waiver back, depending on the
// flag they already carry. It asks first and sends the call only after OK.
void OrderBatchOperationView::waiveServiceCharge()
{
    if (!hasRight(kPluDsc)) {
        clearHighlight();
        return;
    }
    // a refusal of the hung-bill right keeps the highlight
    if (pm && pm->sta() == QLatin1String("S") && !hasRight(kStaS))
        return;
    clearHighlight();
    Rows rows;
    if (!takeLines(rows))
        return;
    if (rows.empty()) {
        alert(kNothingChosen);
        return;
    }
    // The first row sets the direction. One call carries one reason for all ids, so a selection
    // that mixes both states is refused.
    const QChar own = model::bill::flagAt(field(rows.front(), QStringLiteral("flag1")), model::bill::F1_OWN_SRV);
    for (const auto& r : rows)
        if (model::bill::flagAt(field(r, QStringLiteral("flag1")), model::bill::F1_OWN_SRV) != own) {
            alert(QStringLiteral("请不要同时选择已经免服务费和未免服务费的菜品!"), QString());
            return;
        }
    // With '0' on every row the reason is "FreeSrv"; with any other common value it is
    // "revokeFreeSrv", and the question changes with it.
    const bool waive = own == QLatin1Char('0');
    const QString reason = waive ? QStringLiteral("FreeSrv") : QStringLiteral("revokeFreeSrv");
    const QString question =
        waive ? QStringLiteral("是否确认选中的菜品免服务费?") : QStringLiteral("是否撤销选中菜品的单菜免服务费");
    const QStringList ids = batch::idsOf(rows);
    std::weak_ptr<int> alive = m_alive;
    // show() returns before the user has answered. The reason and ids are fixed by capture, while
    // pm and tableNo are read only when OK arrives.
    auto box = widgets::CusAlert::show(question, kTitle, ruvo::Alert::OK | ruvo::Alert::CANCEL, nullptr,
                                       [this, alive, reason, ids](ruvo::UIEvent& e) {
                                           if (alive.expired() || e.detail != int(ruvo::Alert::OK))
                                               return;
                                           PosPluFacade::updateDecPluArray(pm, tableNo, QStringLiteral("srv"), ids,
                                                                           reason, QStringLiteral("0"),
                                                                           QStringLiteral("0"), success());
                                       });
    if (box) {
        box->setOkLabel(QStringLiteral("是"));
        box->setCancelLabel(QStringLiteral("否"));
    }
}

// Hands the bill, the table and the line ids to the kitchen message form. The rows stay local, so
// m_rows is not changed and no answer handler here relies on it for this form.
void OrderBatchOperationView::kitchenMessage()
{
    Rows rows;
    if (!takeLines(rows))
        return;
    if (rows.empty()) {
        alert(kNothingChosen);
        clearHighlight();
        return;
    }
    auto* f = showForm<OrderViewOperationViewKitchMsgForBatch>();
    m_kitchen = f;
    if (!f)
        return;
    f->setOpenerField(QStringLiteral("accnt"), rt::Value(pm ? pm->accnt() : accnt));
    f->setOpenerField(QStringLiteral("tableno"), rt::Value(pm ? pm->tableno() : tableNo));
    auto ids = rt::Array::make();
    for (const QString& id : batch::idsOf(rows))
        ids->push(rt::Value(id));
    f->setOpenerField(QStringLiteral("detailIdArray"), rt::Value(ids));
    // The operation runs last, after the three fields it may need have been set.
    f->runOpenerOperation(QStringLiteral("getCondDate"));
}

// Opens the write-off form only after the server's figures allow the chosen quantities. The
// quantities are summed per dish, a query fetches what the bill holds, and its answer either shows
// the refusals or opens the form.
void OrderBatchOperationView::writeOff()
{
    Rows rows;
    if (!takeLines(rows))
        return;
    // Lines of one dish are added up, because the check is per code: A 1, B 2, A 3 gives the codes
    // A, B with the quantities 4, 2.
    for (const auto& r : rows) {
        const QString code = field(r, QStringLiteral("code"));
        int i = int(m_codes.indexOf(code));
        if (i < 0) {
            m_codes << code;
            m_chosenByCode.emplace_back(0);
            i = int(m_codes.size()) - 1;
        }
        m_chosenByCode[std::size_t(i)] += model::bill::dec(field(r, QStringLiteral("number")));
    }
    if (!hasRight(QStringLiteral("pos!posOrder!writeOff")))
        return;
    if (rows.empty()) {
        alert(kNothingChosen);
        clearHighlight();
        return;
    }
    const QString sql = batch::writeOffCheckSql(UserManager::getHotelGroupId(), UserManager::getHotelId(), m_codes,
                                                pm ? pm->accnt() : accnt);
    // An empty statement means the builder refused the ids or a text, so nothing is sent.
    if (sql.isEmpty()) {
        clearHighlight();
        return;
    }
    // The members can be cleared by another tap or by closeForms() while the query runs, so the
    // callback works on its own copies.
    const QStringList codes = m_codes;
    const std::vector<rt::Decimal> chosenByCode = m_chosenByCode;
    std::weak_ptr<int> alive = m_alive;
    std::weak_ptr<int> opening = m_opening;
    PosSystemFacade::getDataBySql(sql, [this, alive, opening, rows, codes, chosenByCode](rt::ResultEvent& e) {
        // Either token ends it: the first when the panel has gone, the second when closeForms()
        // has run since the query was sent.
        if (alive.expired() || opening.expired())
            return;
        const auto refusals = batch::writeOffRefusals(e.result(), codes, chosenByCode);
        // Each refused dish gets its own message, and a single one stops the whole write-off.
        for (const auto& r : refusals)
            alert(QStringLiteral("【") + r.descript + QStringLiteral("】:") + r.chosen + QStringLiteral("不能进行冲销！"),
                  QStringLiteral("警告:"));
        auto answered = e.result().asArray();
        // An answer without rows also ends here, with no message, as there is nothing to check the
        // quantities against.
        if (!refusals.empty() || !answered || answered->length() == 0) {
            clearHighlight();
            return;
        }
        // m_rows is replaced only now, so until the check has passed it still belongs to the
        // operation before.
        m_rows = rows;
        auto* f = showForm<OrderViewOperationViewRevokePluBatch>();
        m_writeOff = f;
        if (f)
            f->runOpenerOperation(QStringLiteral("initPage"));
    });
}

// ---- the answers ----

void OrderBatchOperationView::onCooking(rt::Event& e)
{
    if (!shownForm(e))
        return;
    auto* a = dynamic_cast<model::DetailOpraEventSeven*>(&e);
    if (!a)
        return;
    if (m_rows.empty()) {
        alert(kNothingChosen);
        return;
    }
    auto priced = rt::Array::make();
    // The service takes plain records, so each entry is cast to its base type before it goes into
    // the array.
    for (const auto& m : a->cookList)
        priced->push(rt::Value(std::static_pointer_cast<rt::Object>(m)));
    PosPluFacade::updatePluCookPriceBatch(pm, tableNo, QStringLiteral("1"), batch::idsOf(m_rows), a->codes, a->cook,
                                          a->remark, priced, a->addFlag, success());
}

void OrderBatchOperationView::onTransfer(rt::Event& e)
{
    if (!shownForm(e))
        return;
    auto* a = dynamic_cast<model::DetailOpraEventNine*>(&e);
    if (!a)
        return;
    if (m_rows.empty()) {
        alert(kNothingChosen);
        return;
    }
    // One line that is a component of a set menu refuses the whole transfer. The test runs on the
    // form's answer, so the form stays open behind the message.
    for (const auto& r : m_rows)
        if (model::bill::isComponent(field(r, QStringLiteral("inumber")))) {
            alert(QStringLiteral("明细菜不能单独转菜！"));
            return;
        }
    PosPluFacade::updateZhuanSetailBatch(pm, tableNo, QStringLiteral("0"), batch::idsOf(m_rows), m_numbers, a->accnt,
                                         a->tableNo, success());
}

void OrderBatchOperationView::onDiscount(rt::Event& e)
{
    if (!shownForm(e))
        return;
    auto* a = dynamic_cast<model::DetailOpraEventSix*>(&e);
    if (!a)
        return;
    const QString rate = a->amount5.trimmed();
    // The text is checked before it is parsed below, so parse() sees only a rate that checkRate()
    // accepted.
    if (const QString refusal = model::DetailOpraEventSix::checkRate(rate); !refusal.isEmpty()) {
        alert(refusal, model::DetailOpraEventSix::checkTitle());
        return;
    }
    if (m_rows.empty()) {
        alert(kNothingChosen);
        return;
    }
    // The form gives the payable rate, the service takes the part taken off: 0.85 becomes 0.15, so
    // a line of 200.00 gets dsc 30.00 and amount5 "0.15".
    const rt::Decimal d = (rt::Decimal(1) - rt::Decimal::parse(rate)).round(2);
    for (const auto& r : m_rows) {
        // m_rows holds shared pointers, so the new values go into the records that were selected,
        // before the server has answered.
        r->set(QStringLiteral("dsc"), rt::Value(batch::lineDiscount(field(r, QStringLiteral("amount")), d)));
        r->set(QStringLiteral("amount5"), rt::Value(d.toFixed(2)));
    }
    PosPluFacade::updateDecPluBatch2(pm, tableNo, QString(), recordsArray(m_rows), a->reason, success());
}

void OrderBatchOperationView::onServiceCharge(rt::Event& e)
{
    if (!shownForm(e))
        return;
    auto* a = dynamic_cast<model::DetailOpraEventTen*>(&e);
    if (!a)
        return;
    const QString rate = a->srv0.trimmed();
    if (const QString refusal = model::DetailOpraEventTen::checkRate(rate); !refusal.isEmpty()) {
        alert(refusal, model::DetailOpraEventTen::checkTitle());
        return;
    }
    // The rate is sent as entered, rounded to two places; it is not turned into its complement as
    // the discount is.
    if (m_rows.empty()) {
        alert(kNothingChosen);
        return;
    }
    // the form stays until the server took the charge (finish() hides it)
    PosPluFacade::updateDecPluBatch(pm, tableNo, QStringLiteral("srv0"), batch::idsOf(m_rows), QString(),
                                    rt::Decimal::parse(rate).round(2).toFixed(2), QString(), success());
}

void OrderBatchOperationView::onWriteOff(rt::Event& e)
{
    if (!shownForm(e))
        return;
    auto* a = dynamic_cast<model::DetailOpraEventTwo*>(&e);
    if (!a)
        return;
    if (m_rows.empty()) {
        alert(kNothingChosen);
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    // This call takes the ids as one comma-separated text. It has its own callback because
    // finish() does not hide the write-off form.
    PosPluFacade::updateRevokePluBatch(pm ? pm->accnt() : accnt, batch::idsOf(m_rows).join(QLatin1Char(',')), a->info,
                                       [this, alive](rt::ResultEvent&) {
                                           if (alive.expired())
                                               return;
                                           raise(DEAL_BACK_BATCH);
                                           hide(m_writeOff);
                                           clearHighlight();
                                       });
}

// ---- the end of an operation ----

std::function<void(rt::ResultEvent&)> OrderBatchOperationView::success()
{
    // Builds the callback most calls end with. It holds this as a plain pointer, so the m_alive
    // test must come before finish() is called.
    std::weak_ptr<int> alive = m_alive;
    return [this, alive](rt::ResultEvent&) {
        if (!alive.expired())
            finish();
    };
}

void OrderBatchOperationView::finish()
{
    // The owner hears of the change first, then the forms are hidden. Operations without a form
    // end here as well, where hiding changes nothing for them.
    raise(DEAL_BACK_BATCH);
    hide(m_transfer);
    hide(m_cooking);
    hide(m_discount);
    hide(m_service);
    clearHighlight();
}

// Gives up the form without sending anything. m_rows keeps its content, which does no harm to
// later answers because shownForm() ignores a hidden form.
void OrderBatchOperationView::cancel(ruvo::UIComponent* form)
{
    hide(form);
    clearHighlight();
    clearPlacedSelection();
}

void OrderBatchOperationView::closePopMsg()
{
    // Reached through CLOSE_POP_MSG; unlike closeForms() it keeps m_rows and m_opening, so a
    // write-off check still running can open its form afterwards.
    hide(m_kitchen);
    hide(m_writeOff);
    hide(m_transfer);
    hide(m_discount);
    clearHighlight();
    clearPlacedSelection();
}

} // namespace views
