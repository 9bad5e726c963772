/*
 * Keeps the bill's shown lines and their sums in step while dishes are added, changed, sent or
 * cancelled. A new dish passes from the menu through addDish() to savePosOrderResult(), which
 * extends m_lines and m_sums in place; other changes reload the whole bill. The same list widget
 * also shows the totals list and the linked bills, and m_isTotal and m_isNowsum tell lineChanged()
 * what a tap on a row means. Answers are matched against m_billSeq, and for the two borrowed lists
 * also against m_loadSeq, so that a late one does not overwrite newer content.
 */
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewShared.h"

#include "component/CusAlert.h"
#include "entity/BillLine.h"
#include "entity/PosPluAll.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosCodeFacade.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/config/LoadConfig.h"
#include "view/fastfood/CounterLines.h"
#include "view/orderview/ConfirmOrderView.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/IOrderOperationPanel.h"
#include "view/orderview/RightCheck.h"

// The bill's lines: their order and sums, adding dishes, the line panel,
// sending the unsent lines, the totals list and the linked bills.

namespace views {

using namespace order_view;

// ---- lines, totals, buttons ----

std::shared_ptr<rt::Array> OrderView::orderedLines(const model::PosMasterDto& dto)
{
    // Each group is sorted by itself, so sent lines stay ahead whatever their numbers: a sent line
    // with tnumber 5 stands before an unsent one with tnumber 2. The sort works on local lists,
    // but the line objects in them are the dto's own.
    auto sent = dto.placedLines();
    auto unsent = dto.unplacedLines();
    model::bill::sortForOrderScreen(sent);
    model::bill::sortForOrderScreen(unsent);
    auto out = rt::Array::make();
    out->items().reserve(sent.size() + unsent.size());
    for (const auto& l : sent)
        out->push(rt::Value(l));
    for (const auto& l : unsent)
        out->push(rt::Value(l));
    return out;
}

// Adds one line to the running sums. For number 2, amount 56, srv 5.60 and dsc 3, a sent line adds
// 56 + 5.60 - 3 = 58.60 to the amount, while an unsent one adds 56 and raises the unsent count.
void OrderView::LineSums::add(const rt::Value& line)
{
    using model::bill::dec;
    ++lines;
    // Each value is rounded before it is added, so the total equals the sum of the rounded rows:
    // two lines of 0.333 give 0.33 + 0.33 = 0.66, not 0.67.
    quantity += dec(field(line, QStringLiteral("number"))).round(2);
    amount += dec(field(line, QStringLiteral("amount"))).round(2);
    // service charge and discount count for sent lines only
    if (unsentLine(line))
        ++unsent;
    else
        amount += dec(field(line, QStringLiteral("srv"))).round(2) - dec(field(line, QStringLiteral("dsc"))).round(2);
}

QString OrderView::LineSums::quantityText() const
{
    return lines == 0 ? QStringLiteral("0") : model::bill::fixed2(quantity);
}

QString OrderView::LineSums::amountText() const
{
    return lines == 0 ? QStringLiteral("0") : model::bill::fixed2(amount);
}

// One unsent line is enough to replace check-out with send and cancel: three sent lines and one
// unsent offer no check-out button. A bill without lines has no batch button either.
QStringList OrderView::LineSums::orderingButtons() const
{
    if (lines == 0)
        return {kPrint, kCheck, kGuests};
    if (unsent > 0)
        return {kPrint, kConfirm, kCancel, kGuests, kBatch};
    return {kPrint, kCheck, kGuests, kBatch};
}

OrderView::LineSums OrderView::sumsOf(const rt::Array& lines)
{
    LineSums sums;
    for (const rt::Value& l : lines.items())
        sums.add(l);
    return sums;
}

// ---- building ----


void OrderView::setLines(const std::shared_ptr<rt::Array>& lines)
{
    // m_lines must not be null, as it is dereferenced for the sums here and again by
    // savePosOrderResult(). The sums are counted from scratch, which also clears what earlier
    // additions left in them.
    m_lines = lines;
    m_sums = sumsOf(*m_lines);
    m_list->setDataProvider(m_lines);
    refreshTotals();
}

void OrderView::refreshTotals()
{
    m_sumQuantity->setText(m_sums.quantityText());
    m_sumAmount->setText(m_sums.amountText());
}

QString OrderView::totalQuantityText() const { return m_sumQuantity ? m_sumQuantity->text() : QString(); }
QString OrderView::totalAmountText() const { return m_sumAmount ? m_sumAmount->text() : QString(); }

// ---- adding dishes ----

bool OrderView::mayOrder()
{
    // The right is asked for first, then the list's state: while linked bills are shown, a dish
    // would have no single bill to go to, so the operator is told to choose one.
    if (!RightCheck::granted(kOrderRight))
        return false;
    if (m_isNowsum) {
        alert(kChooseTable);
        return false;
    }
    return true;
}

void OrderView::foodChanged()
{
    if (!mayOrder())
        return;
    // With this option on, a choice in the menu adds nothing and shows no message.
    if (on(LoadConfig::isNotArrowOrder))
        return;
    // Dishes can be added in status "I" or "S" only; addRePosOrder() keeps the same rule.
    if (!m_posMaster || (m_posMaster->sta() != QLatin1String("I") && m_posMaster->sta() != QLatin1String("S"))) {
        alert(kNotValid);
        return;
    }
    auto* m = menu();
    if (auto item = counter::chosenItem(m))
        addDish(item, m->chosenNum(), false);
}

void OrderView::addDish(const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool one)
{
    // one dish at a time: a second tap while the first is sent sends nothing
    if (callUnderWay(m_adding))
        return;
    // Set before the call and cleared by its answer. A call that fails brings no answer, which is
    // why callUnderWay() also looks at the number of running calls.
    m_adding = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    counter::saveDish(m_posMaster, tableNo, item, quantity, one, [this, alive, bill](rt::ResultEvent& e) {
        if (alive.expired() || bill != m_billSeq)
            return;
        m_adding = false;
        savePosOrderResult(e.result());
    });
}

void OrderView::savePosOrderResult(const rt::Value& answer)
{
    // The list goes back to the bill's lines below, so the totals list is over; an answer to
    // totalsClick() still on its way is dropped because of this flag.
    m_isTotal = false;
    // Each line taken over is added to m_sums in the same pass, so the bill is not summed again
    // from the start.
    counter::takeNewLines(answer, *m_lines, [this](const rt::Value& v) { m_sums.add(v); });
    m_list->setDataProvider(m_lines);
    std::weak_ptr<int> alive = m_alive;
    // The jump to the last page, where the new line stands, waits until the list has taken its new
    // data; max() keeps the page at 1 or above for an empty list.
    callLater([this, alive] {
        if (!alive.expired())
            m_list->setCurrentPage(std::max(1, m_list->totalPage()));
    });
    if (!touchOrdering())
        m_list->setSelectedIndex(-1);
    initBtn();
}

// ---- the lines ----

std::shared_ptr<rt::Object> OrderView::selectedLine() const
{
    // Null when nothing is selected or the row is no object; the callers test for it.
    return m_list->selectedItem().asObject();
}

// Decides what a selected row means from the list's present content: a totals row is deselected, a
// linked bill is opened in place of the current one, and a bill line opens the line panel.
void OrderView::lineChanged()
{
    // the rows of the totals list take no tap, not even as a selection
    if (m_isTotal) {
        // Deselects only when something is selected, so a change to no selection does not start
        // another one.
        if (m_list->selectedIndex() >= 0)
            m_list->setSelectedIndex(-1);
        return;
    }
    if (m_isNowsum) {
        const rt::Value row = m_list->selectedItem();
        if (row.asObject()) {
            // Both ids are replaced before initPage(), which opens the bill that accnt names.
            accnt = field(row, QStringLiteral("accnt"));
            tableNo = field(row, QStringLiteral("tableNo"));
            initPage();
        }
        return;
    }
    auto line = selectedLine();
    if (!line) {
        closePanel();
        return;
    }
    // No panel in check-out mode, without a loaded bill, or for a bill in status "O".
    if (!m_isNowOrder || !m_posMaster || m_posMaster->sta() == QLatin1String("O"))
        return;
    // The events of the panel come back to the methods below, which mostly work on the line still
    // selected in the list; deselecting it earlier would leave them without a line.
    counter::showLinePanel(*this, LEFT_WIDTH, m_panel, {m_posMaster, tableNo, line, m_lines, false},
                           [this](ruvo::UIComponent& panel) {
                               panel.addEventListener(IOrderOperationPanel::DEAL_BACK, [this](rt::Event&) { dealBack(); });
                               panel.addEventListener(IOrderOperationPanel::UP_DETAIL,
                                                      [this](rt::Event&) { moveDetail(true); });
                               panel.addEventListener(IOrderOperationPanel::DOWN_DETAIL,
                                                      [this](rt::Event&) { moveDetail(false); });
                               panel.addEventListener(IOrderOperationPanel::ADD_RE_POS_ORDER,
                                                      [this](rt::Event&) { addRePosOrder(); });
                               panel.addEventListener(IOrderOperationPanel::NO_POS_DISH,
                                                      [this](rt::Event&) { setLineTicket(true); });
                               panel.addEventListener(IOrderOperationPanel::RECOVER_POS_DISH,
                                                      [this](rt::Event&) { setLineTicket(false); });
                           });
}

void OrderView::setVisible(bool visible)
{
    ruvo::UIComponent::setVisible(visible);
    // The panel is a pop-up and not a child of this screen, so hiding the screen alone would leave
    // it standing.
    if (!visible)
        closePanel();
}

void OrderView::closePanel() { counter::closeLinePanel(m_panel); }

void OrderView::dealBack()
{
    m_list->setSelectedIndex(-1);
    recomputeAndReload();
}

// Moves a set-menu component one place by swapping its tnumber with that of the row above or
// below. With numbers 3 and 4, moving the second up stores 4 and 3, and the reload then sorts them
// the other way round.
void OrderView::moveDetail(bool up)
{
    auto line = selectedLine();
    if (!line)
        return;
    const int index = m_list->selectedIndex();
    // A line that is no component has no place to move within; it is only deselected.
    if (!model::bill::isComponent(field(rt::Value(line), QStringLiteral("inumber")))) {
        m_list->setSelectedIndex(-1);
        return;
    }
    const int other = up ? index - 1 : index + 1;
    // Above the first row the index would be -1, which must not be turned into an unsigned one; a
    // null value stands in and leads to the refusal below.
    const rt::Value neighbour = other >= 0 ? m_lines->at(std::size_t(other)) : rt::Value();
    auto next = neighbour.asObject();
    if (!next || !model::bill::isComponent(field(neighbour, QStringLiteral("inumber")))) {
        alert(up ? QStringLiteral("本菜品上一菜品不是明细菜,不可以继续上移")
                 : QStringLiteral("本菜品已经在最底部或者下一菜品不是明细菜,不可以继续下移"));
        return;
    }
    // The value is held apart because the next line overwrites it.
    const rt::Value mine = line->get(QStringLiteral("tnumber"));
    line->set(QStringLiteral("tnumber"), next->get(QStringLiteral("tnumber")));
    next->set(QStringLiteral("tnumber"), mine);
    PosCodeFacade::updateCode(line);
    PosCodeFacade::updateCode(next);
    m_list->setSelectedIndex(other);
    getMaster();
}

void OrderView::addRePosOrder()
{
    if (!mayOrder())
        return;
    if (!m_posMaster || (m_posMaster->sta() != QLatin1String("I") && m_posMaster->sta() != QLatin1String("S"))) {
        alert(kNotValid);
        return;
    }
    auto line = selectedLine();
    auto* m = menu();
    if (!line || !m)
        return;
    const rt::Value l(line);
    // Looks the line's dish up through the menu browser, so nothing is ordered again while the
    // browser is not shown or the dish is not found.
    auto dish = counter::lineDish(*m, l, unsentLine(l));
    if (!dish)
        return;
    // Works on a clone, because the line's own description is written into it and the menu's dish
    // must keep its name.
    auto copy = dish->cloneAs<model::PosPluAll>();
    copy->setDescript(field(l, QStringLiteral("descript")));
    addDish(copy, QString(), true);
}

void OrderView::setLineTicket(bool held)
{
    auto line = selectedLine();
    // Sent lines are left alone; the flag can only be changed before the dish goes out.
    if (!line || !unsentLine(rt::Value(line)))
        return;
    const QString sql = lineFlag1Sql(field(rt::Value(line), QStringLiteral("id")),
                                     model::bill::withNoTicket(field(rt::Value(line), QStringLiteral("flag1")), held));
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    PosSystemFacade::updateDataBySql(sql, [this, alive](rt::ResultEvent&) {
        if (alive.expired())
            return;
        m_list->setSelectedIndex(-1);
        closePanel();
        getMaster();
    });
}

// ---- sending and taking back ----

void OrderView::confirmOrder()
{
    if (!m_posMaster || callUnderWay(m_sending))
        return;
    // A hung bill needs a further right before more dishes are sent; both rights are checked
    // before the pop-up appears.
    if (m_posMaster->sta() == QLatin1String("S") &&
        !RightCheck::granted(QStringLiteral("pos!posCashier!SstaChange")))
        return;
    if (!RightCheck::granted(kOrderRight))
        return;
    if (!m_confirm)
        m_confirm = rt::make<ConfirmOrderView>();
    std::weak_ptr<int> alive = m_alive;
    // Only prepares the send: the pop-up runs confirmSuccess() through this callback. The pop-up
    // is kept, so its bill id is set again below before each initPage().
    m_confirm->callBackFunction = [this, alive] {
        if (!alive.expired())
            confirmSuccess();
    };
    m_confirm->accnt = m_posMaster->accnt();
    if (!m_confirm->isPopUp())
        ruvo::PopUpManager::addPopUp(m_confirm, nullptr, false, true);
    m_confirm->initPage();
    ruvo::PopUpManager::centerPopUp(m_confirm);
}

void OrderView::confirmSuccess()
{
    // Tested again because the pop-up stood in between; a second confirmation during a send starts
    // nothing.
    if (!m_posMaster || callUnderWay(m_sending))
        return;
    m_sending = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::updateOrderToDetail(m_posMaster, tableNo, remarkText(), [this, alive, bill](rt::ResultEvent&) {
        if (alive.expired() || bill != m_billSeq)
            return;
        m_sending = false;
        // The bill is recalculated and read again before the screen may be left, so the reload is
        // requested even when the operator goes home at once.
        recomputeAndReload();
        if (on(m_isReturn))
            backHome();
    });
}

void OrderView::cancelUnsent()
{
    if (!m_posMaster)
        return;
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    auto box = widgets::CusAlert::show(QStringLiteral("是否确认取消未送单菜项?"), kTitle, 4 | 8, nullptr,
                                       [this, alive, bill](ruvo::UIEvent& e) {
                                           // The bill may have been changed or cleared while the
                                           // question stood open, so an agreement given for an
                                           // earlier one deletes nothing.
                                           if (alive.expired() || bill != m_billSeq || e.detail != 4 || !m_posMaster)
                                               return;
                                           service::PosPluFacade::deletePosOrder(
                                               m_posMaster, tableNo, [this, alive, bill](rt::ResultEvent&) {
                                                   if (!alive.expired() && bill == m_billSeq)
                                                       getMaster();
                                               });
                                       });
    box->setOkLabel(QStringLiteral("是"));
    box->setCancelLabel(QStringLiteral("否"));
}


// ---- the totals list and the linked-bills list ----

void OrderView::totalsClick()
{
    closePanel();
    // A second press leaves the totals list by loading the bill again.
    if (m_isTotal) {
        getMaster();
        return;
    }
    m_isTotal = true;
    // The load and bill counts are noted now and compared in the answer; if either has moved on,
    // the list belongs to newer content.
    const int seq = m_loadSeq, bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosDetailTotalList(accnt, [this, alive, seq, bill](rt::ResultEvent& e) {
        // a load or a dish added since has ended the totals list
        if (alive.expired() || seq != m_loadSeq || bill != m_billSeq || !m_isTotal)
            return;
        const auto rows = e.result().asArray();
        if (!rows || rows->length() == 0)
            return;
        // the bill's totals take the list; the two sums stay the bill's
        m_list->setSelectedIndex(-1);
        m_list->setDataProvider(rows);
    });
}

void OrderView::linkedBillsClick()
{
    if (!m_isNowOrder)
        return;
    closePanel();
    // Works as a switch like totalsClick(), but m_isNowsum is set only when the answer is shown,
    // so until then taps still act on the bill's lines.
    if (m_isNowsum) {
        getMaster();
        return;
    }
    const int seq = m_loadSeq, bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosLinkDtot(accnt, tableNo, UserManager::bizDate(),
                                    [this, alive, seq, bill](rt::ResultEvent& e) {
                                        if (alive.expired() || seq != m_loadSeq || bill != m_billSeq || !m_isNowOrder)
                                            return;
                                        showLinkedBills(e.result());
                                    });
}

void OrderView::showLinkedBills(const rt::Value& answer)
{
    // Entries that are no objects are left out, so each row has fields to read; an answer that is
    // no array shows an empty list with sums of "0".
    auto rows = rt::Array::make();
    if (const auto list = answer.asArray())
        for (const rt::Value& r : list->items())
            if (r.asObject())
                rows->push(r);
    m_isNowsum = true;
    m_isTotal = false;
    m_list->setSelectedIndex(-1);
    m_list->setDataProvider(rows);
    m_list->setCurrentPage(1);
    // the sums of the rows shown; the bill's own sums come back with the next load
    const LineSums sums = sumsOf(*rows);
    m_sumQuantity->setText(sums.quantityText());
    m_sumAmount->setText(sums.amountText());
}

} // namespace views
