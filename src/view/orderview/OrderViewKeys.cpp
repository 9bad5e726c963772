/*
 * Routes input on the order screen: typed keys and search text go to the view shown on the right
 * side, and a press on the button bar goes through buttonClick() to the action for that label. The
 * bar is built from a list of labels, and the label is what tells one button from another.
 * Hanging, recovering and printing a bill remember m_billSeq and a weak pointer to m_alive, and
 * drop an answer that arrives after the bill or the screen has changed. Hanging and recovering
 * share one service call and one answer handler, hangAnswer(). The guest list and the invoice
 * pop-up are made at the first press and then kept.
 */
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewShared.h"

#include "component/AppSearchTextInput.h"
#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/YesButton.h"
#include "entity/BillLine.h"
#include "ruvo/component/Group.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/KeyboardManager.h"
#include "shell/LoginView.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "shell/UserPosAuthUtil.h"
#include "util/DateUtils.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/LoadConfig.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/orderview/BillListPrint.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/RightCheck.h"
#include "view/ScreenHandover.h"

// The keys of the screen: the keyboard's, passed to the right side, and the
// button bar with what its buttons do to the bill.

namespace views {

using namespace order_view;

// Works out both keyboard settings afresh from what the right side shows, so it can follow
// whatever changed them: slideEditor() turns the keys off when the editor opens and calls this
// once it has closed. With the menu browser shown the target is set even when the keyboard option
// is off; only operationEnabled then stays false.
void OrderView::keyboardSwitch()
{
    const bool menuShown = menu() != nullptr;
    KeyboardManager::operationEnabled = menuShown && on(LoadConfig::isUseKeyBoard);
    KeyboardManager::operationTarget = menuShown ? this : nullptr;
}

void OrderView::doSearch(const QString& key)
{
    // Without a navigator or a current view the cast gets null and yields null, as it does for a
    // view that takes no search; the text is then dropped.
    if (auto* s = dynamic_cast<ISearchView*>(m_nav ? m_nav->currentView() : nullptr))
        s->doSearch(key);
}

void OrderView::keyDown(unsigned keyCode)
{
    if (auto* t = dynamic_cast<widgets::IKeyboardOpertaionTarget*>(m_nav ? m_nav->currentView() : nullptr))
        t->keyDown(keyCode);
}

// ---- opening and loading ----


// ---- the button bar ----

void OrderView::initBtn()
{
    // The buttons and the totals are both read from m_sums, so the sums must be up to date before
    // this runs; savePosOrderResult() adds its new lines first for that reason.
    setButtons(m_sums.orderingButtons());
    refreshTotals();
    // Without touch ordering the search field is emptied and focused, ready for the next dish to
    // be typed.
    if (!touchOrdering()) {
        auto* search = widgets::AppSearchTextInput::getInstance();
        search->setText(QString());
        search->setFocus();
    }
}

void OrderView::setButtons(const QStringList& labels)
{
    // The same labels in the same order keep the existing buttons. A second unsent dish, for
    // example, asks for the same five labels as the first and rebuilds nothing.
    if (buttonLabels() == labels)
        return;
    // The buttons leave the bar before m_buttons is cleared, as the loop finds them through that
    // vector.
    for (const auto& b : m_buttons)
        m_bar->removeChild(b.get());
    m_buttons.clear();
    for (const QString& label : labels) {
        auto b = rt::make<widgets::YesButton>();
        b->setLabel(label);
        b->setWidth(90);
        b->setHeight(40);
        // The label is captured by value, because the loop's reference no longer exists when the
        // button is pressed.
        b->addEventListener(rt::MouseEvent::CLICK, [this, label](rt::Event&) { buttonClick(label); });
        m_bar->addChild(b);
        m_buttons.push_back(b);
    }
}

QStringList OrderView::buttonLabels() const
{
    QStringList out;
    for (const auto& b : m_buttons)
        out << b->label();
    return out;
}

widgets::YesButton* OrderView::button(const QString& label) const
{
    for (const auto& b : m_buttons)
        if (b->label() == label)
            return b.get();
    return nullptr;
}

// Picks the action by comparing label texts, so a new button needs its label both in a
// setButtons() list and in this chain. A label not found here does nothing, and neither does the
// batch button while no bill is loaded or the bill's status is "O".
void OrderView::buttonClick(const QString& label)
{
    if (label == kConfirm)
        confirmOrder();
    else if (label == kCancel)
        cancelUnsent();
    else if (label == kCheck || label == kOrder)
        // these build the bar again: once the press on it is over
        callLater([this, label, alive = std::weak_ptr<int>(m_alive)] {
            // The screen may be destroyed before the deferred call runs. m_alive goes with it, so
            // the expired pointer ends the call before any member is touched.
            if (alive.expired())
                return;
            if (label == kCheck)
                checkOut();
            else
                backToOrdering();
        });
    else if (label == kGuests)
        guestList();
    else if (label == kPrint)
        printBill();
    else if (label == kHang)
        hangBill();
    else if (label == kRecover)
        recoverBill();
    else if (label == kInvoice)
        invoice();
    else if (label == kBatch && m_posMaster && m_posMaster->sta() != QLatin1String("O"))
        ScreenHandover::handBill(QStringLiteral("OrderBatchView"), LoginView::show(QStringLiteral("OrderBatchView")),
                                 BillHandover{accnt, m_posMaster->tableno(), m_posMaster->pccode()});
}

// A call of this screen is under way while it is pending and the busy mask
// counts a call (a fault ends the call without an answer).
bool OrderView::callUnderWay(bool pending) const { return pending && Service::num > 0; }


void OrderView::checkOut()
{
    // The line panel closes even when check-out is then refused. An empty refusal text means that
    // the bill may go on.
    closePanel();
    if (const QString refusal = checkoutRefusal(kStillUnsent); !refusal.isEmpty()) {
        alert(refusal);
        return;
    }
    doCheck(kHang);
}

void OrderView::backToOrdering()
{
    // The same four buttons that LineSums::orderingButtons() gives a bill whose lines are all
    // sent.
    toOrdering({kPrint, kCheck, kGuests, kBatch});
}

// Hangs the bill in stages: local checks first, then a query for unsent lines, then a question if
// there are some, and last the service call. A bill with a timed dish still running is turned away
// before anything is asked of the server.
void OrderView::hangBill()
{
    if (!m_posMaster)
        return;
    if (m_dto && model::bill::anyBlocksCheckout(m_dto->placedLines())) {
        alert(QStringLiteral("存在未结束计时的计时菜，不能挂S！"));
        return;
    }
    // the pressed button goes until the bar is built again
    if (auto* b = button(kHang)) {
        b->setVisible(false);
        for (const auto& held : m_buttons)
            if (held.get() == b)
                m_hiddenHang = held;
    }
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!checkS")))
        return;
    if (m_posMaster->sta() == QLatin1String("S")) {
        alert(QStringLiteral("该单已处于S状态"), UserPosAuthUtil::ALERT_TITLE);
        return;
    }
    // An empty statement means an id was not a number; the hang ends here without a call.
    const QString sql = unsentLinesSql(m_posMaster->accnt());
    if (sql.isEmpty())
        return;
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    // Runs either straight from the query's answer or from the question box. The box can stay open
    // while another bill is opened, so the bill is compared again here; that also makes it right
    // to read accnt only now.
    auto hang = [this, alive, bill] {
        if (alive.expired() || bill != m_billSeq)
            return;
        // Hanging passes "T" and recoverBill() passes "S" to this same call; the rest of the
        // arguments are alike.
        PosMasterFacade::updateCheckoutRevoke(DateUtils::formatDate(UserManager::bizDate()), accnt,
                                              UserManager::getCashier(), QStringLiteral("T"),
                                              UserManager::getUserCode(), [this, alive, bill](rt::ResultEvent& e) {
                                                  if (!alive.expired() && bill == m_billSeq)
                                                      hangAnswer(e.result(), kRecover);
                                              });
    };
    PosSystemFacade::getDataBySql(sql, [this, alive, bill, hang](rt::ResultEvent& e) {
        if (alive.expired() || bill != m_billSeq)
            return;
        const auto rows = e.result().asArray();
        if (!rows || rows->length() == 0) {
            hang();
            return;
        }
        // Detail 4 is the answer that goes on with the hang; any other way of closing the box
        // leaves the bill as it is.
        auto box = widgets::CusAlert::show(QStringLiteral("还有未下单的菜品,是否继续挂S账?"), kTitle, 4 | 8, nullptr,
                                           [hang](ruvo::UIEvent& u) {
                                               if (u.detail == 4)
                                                   hang();
                                           });
        box->setOkLabel(QStringLiteral("确定"));
        box->setCancelLabel(QStringLiteral("取消"));
    });
}

void OrderView::recoverBill()
{
    if (!m_posMaster || !RightCheck::granted(QStringLiteral("pos!posCashier!checkReC")))
        return;
    // Only a bill in status "S" can be recovered, the mirror of hangBill(), which turns such a
    // bill away.
    if (m_posMaster->sta() != QLatin1String("S")) {
        alert(QStringLiteral("该单不是S状态，不能追回!"), QStringLiteral("追回提醒"));
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    PosMasterFacade::updateCheckoutRevoke(DateUtils::formatDate(UserManager::bizDate()), accnt,
                                          UserManager::getCashier(), QStringLiteral("S"), UserManager::getUserCode(),
                                          [this, alive, bill](rt::ResultEvent& e) {
                                              if (!alive.expired() && bill == m_billSeq)
                                                  hangAnswer(e.result(), kHang);
                                          });
}

void OrderView::hangAnswer(const rt::Value& answer, const QString& nextButton)
{
    // "2" is the one answer taken as success. A null answer becomes an empty text, so it lands in
    // the failure alert like any other value, and m_hangButton keeps its label.
    const QString text = answer.isNullOrUndefined() ? QString() : answer.toString();
    if (text != QLatin1String("2")) {
        alert(UserPosAuthUtil::ALERT_TITLE + text, kHangFailed);
        return;
    }
    // Set before the event goes out, so that a listener already finds the button that belongs to
    // the new state.
    m_hangButton = nextButton;
    dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED));
}

// 打印 gathers the bill's print data and prints the bill list as the table
// map does.
void OrderView::printBill()
{
    if (!m_posMaster)
        return;
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    // Kept as a closure because it starts at once or only after the zero-amount question; by then
    // the bill may have changed, hence the check at its start.
    auto fetch = [this, alive, bill] {
        if (alive.expired() || bill != m_billSeq)
            return;
        service::PosPluFacade::getPosBillDtoByAccnt(accnt, tableNo, [this, alive, bill](rt::ResultEvent& e) {
            const rt::Value a = e.result();
            if (alive.expired() || bill != m_billSeq || !a.isObject())
                return;
            // The status is read when the answer arrives. "O" prints as kind "bill", any other
            // status as "list".
            const bool settled = m_posMaster && m_posMaster->sta() == QLatin1String("O");
            auto data = OrderViewCheckOutView::billPrintData(a);
            data->set(QStringLiteral("kind"), rt::Value(settled ? QStringLiteral("bill") : QStringLiteral("list")));
            // The number of copies is a setting of this station; without one, a single copy is
            // printed.
            const QString copies = EncryptedLocalStoreUtil::getItem(QStringLiteral("posListNum"));
            data->set(QStringLiteral("copies"), rt::Value(copies.isEmpty() ? QStringLiteral("1") : copies));
            m_printData = data;
            printBillList(data);
            if (on(SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("scanOnlinePay"))))
                PosMasterFacade::updateGetPosMasterDtoForCo(field(a, QStringLiteral("accnt")), QString(),
                                                            UserManager::bizDate());
        });
    };
    // Only a bill not yet settled is asked about lines with a zero amount; a settled one goes
    // straight to printing.
    if (m_posMaster->sta() != QLatin1String("O") && zeroAmountLine()) {
        auto box = widgets::CusAlert::show(kZeroQuestion, kTitle, 4 | 8, nullptr, [fetch](ruvo::UIEvent& e) {
            if (e.detail == 4)
                fetch();
        });
        box->setOkLabel(QStringLiteral("确定"));
        box->setCancelLabel(QStringLiteral("取消"));
        return;
    }
    fetch();
}

void OrderView::guestList()
{
    if (!m_posMaster)
        return;
    closePanel();
    if (!m_guestList) {
        // Made once, with its listener attached in the same step, so reopening the list does not
        // add a second listener. While the screen is not registered nothing is kept, and the next
        // press tries again.
        m_guestList = ScreenRegistry::makePopUp(QStringLiteral("OrderDetailView"));
        if (!m_guestList)
            return;
        // the guest list has the server recalculate the bill: its amounts are
        // read again once the list is left
        std::weak_ptr<int> alive = m_alive;
        m_guestList->addEventListener(QStringLiteral("masterChangedOnly"), [this, alive](rt::Event&) {
            if (!alive.expired() && m_posMaster)
                getMaster();
        });
    }
    // Only placed lines are handed over; unsent dishes do not appear among them.
    auto sent = rt::Array::make();
    if (m_dto)
        for (const auto& l : m_dto->placedLines())
            sent->push(rt::Value(l));
    if (!m_guestList->isPopUp())
        ruvo::PopUpManager::addPopUp(m_guestList, this, false, true);
    ruvo::PopUpManager::centerPopUp(m_guestList);
    // The fields are set anew at each opening, since the kept pop-up may still hold another bill's
    // values, and they must be in place before initPage runs.
    setOpenerField(m_guestList.get(), QStringLiteral("arr"), rt::Value(sent));
    setOpenerField(m_guestList.get(), QStringLiteral("accnt"), rt::Value(accnt));
    setOpenerField(m_guestList.get(), QStringLiteral("tableNo"), rt::Value(tableNo));
    setOpenerField(m_guestList.get(), QStringLiteral("mode"), rt::Value(m_posMaster->mode()));
    setOpenerField(m_guestList.get(), QStringLiteral("dsc"), rt::Value(m_posMaster->dsc()));
    setOpenerField(m_guestList.get(), QStringLiteral("srv"), rt::Value(m_posMaster->srv()));
    runOpener(m_guestList.get(), QStringLiteral("initPage"));
}

void OrderView::invoice()
{
    if (!m_posMaster || !RightCheck::granted(QStringLiteral("pos!posCashier!addInvoice")))
        return;
    closePanel();
    if (!m_invoice) {
        m_invoice = ScreenRegistry::makePopUp(QStringLiteral("FerrowView"));
        if (!m_invoice)
            return;
    }
    // The kept pop-up gets the current bill before initData runs; without a loaded dto the list of
    // bill ids is empty.
    setOpenerField(m_invoice.get(), QStringLiteral("posMaster"), rt::Value(m_posMaster));
    setOpenerField(m_invoice.get(), QStringLiteral("accnts"), rt::Value(m_dto ? m_dto->accnts() : QString()));
    setOpenerField(m_invoice.get(), QStringLiteral("source"), rt::Value(QStringLiteral("now")));
    runOpener(m_invoice.get(), QStringLiteral("initData"));
    if (!m_invoice->isPopUp())
        ruvo::PopUpManager::addPopUp(m_invoice, this, false, true);
    ruvo::PopUpManager::centerPopUp(m_invoice);
}

void OrderView::backHome()
{
    // Climbs the parents to the nearest LoginView and uses its home action. A screen that stands
    // outside such a frame stays where it is.
    for (auto* p = parent(); p; p = p->parent())
        if (auto* frame = dynamic_cast<LoginView*>(p)) {
            frame->homeClick();
            return;
        }
}

} // namespace views
