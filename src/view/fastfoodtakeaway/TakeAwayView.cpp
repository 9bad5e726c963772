/*
 * Takes one mall bill from ordering to settlement. An opener sets accnt, tableNo and pcCode and
 * then runs initPage or initPageForCo; getMaster fetches the bill and loadAnswer fills the left
 * column from it. Dishes chosen in the menu are saved by foodChanged, and sendAndCheckOut sends
 * the unsent lines before handOver puts the checkout page in the menu's place. m_checkOut tells a
 * load whether to bring the menu back, m_bar decides what the two bar buttons do, and m_loadSeq
 * discards answers that a newer load has overtaken.
 */
#include "view/fastfoodtakeaway/TakeAwayView.h"

#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/PageBar.h"
#include "component/ViewNotices.h"
#include "component/YesButton.h"
#include "entity/BillRules.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "entity/PosPluAll.h"
#include "renderer/HaveOrderListHeaderRenderer.h"
#include "renderer/HaveOrderListRenderer.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Alert.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "service/PosMasterFacade.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "shell/KeyboardManager.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/config/LoadConfig.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/fastfood/CounterLines.h"
#include "view/orderview/BillColumnParts.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/IOrderOperationPanel.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "view/orderview/RightCheck.h"

#include <algorithm>

namespace views {

namespace {

const QString kMenu = QStringLiteral("OrderViewSelectView");
const QString kCheckOut = QStringLiteral("OrderViewCheckOutView");
const QString kTitle = QStringLiteral("提示");
const QString kRevokeLabel = QStringLiteral("消单");
const QString kSendLabel = QStringLiteral("下单结账");

// From the top: 100 for the header, 30 for the list header and ten rows of 40 put the totals at
// 530; 30 and 44 more end the fixed part at 604. With 56 for the bar at the bottom, a view less
// than 660 high has no room for both.
constexpr double kHeaderH = 100;
constexpr double kListHeaderH = 30;
constexpr double kRowH = 40;
constexpr double kSumH = 30;
constexpr double kNewBillH = 44;
constexpr double kBarH = 56;

// A null or undefined property reads as an empty string, so a missing number or amount reaches the
// totals as empty text.
QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

void alert(const QString& text, const QString& title = kTitle) { widgets::CusAlert::show(text, title); }

// A bill that has not been loaded counts as not open, so callers need no null test of their own.
bool openStatus(const std::shared_ptr<model::PosMaster>& m)
{
    return m && (m->sta() == QLatin1String("I") || m->sta() == QLatin1String("S"));
}

QString text(const rt::Value& v) { return v.isNullOrUndefined() ? QString() : v.toString(); }

} // namespace

// The array exists from the start because createChildren gives it to the list and showTotals walks
// it without a null test.
TakeAwayView::TakeAwayView() : m_lines(rt::Array::make()) {}

TakeAwayView::~TakeAwayView() = default;

QString TakeAwayView::plainNumber(const rt::Decimal& d)
{
    if (d.isNaN())
        return QStringLiteral("0");
    return d.toString();
}

void TakeAwayView::setPcCode(const QString& v)
{
    pcCode = v;
    // Before the navigator exists, or while the checkout page is shown, there is no menu to tell.
    // The stored code then waits for showMenu, which hands it to a menu view it wires for the
    // first time.
    if (auto* m = menu())
        m->setPcCode(v);
}

bool TakeAwayView::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name == QLatin1String("accnt"))
        accnt = text(value);
    else if (name == QLatin1String("tableNo"))
        tableNo = text(value);
    else if (name == QLatin1String("pcCode"))
        setPcCode(text(value));
    else if (name == QLatin1String("isAddPosMaster"))
        isAddPosMaster = value.toBool();
    else
        return false;
    return true;
}

// getMaster loads at once, while the other two put the load off to the next frame. An unknown name
// returns false and changes nothing.
bool TakeAwayView::runOpenerOperation(const QString& name)
{
    if (name == QLatin1String("initPage"))
        initPage();
    else if (name == QLatin1String("initPageForCo"))
        initPageForCo();
    else if (name == QLatin1String("getMaster"))
        getMaster();
    else
        return false;
    return true;
}

// ---- building ----

void TakeAwayView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_newHeader = std::make_shared<model::PosMaster>();

    m_header = rt::make<OrderViewTableHeader>();
    m_header->setWidth(LEFT_WIDTH);
    m_header->setHeight(kHeaderH);
    addChild(m_header);

    auto listHeader = rt::make<widgets::HaveOrderListHeaderRenderer>();
    listHeader->setY(kHeaderH);
    listHeader->setWidth(LEFT_WIDTH);
    listHeader->setHeight(kListHeaderH);
    m_listHeader = listHeader;
    addChild(m_listHeader);

    m_list = rt::make<ruvo::PageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::HaveOrderListRenderer>());
    m_list->setColumns(1);
    m_list->setRows(ROWS);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(m_lines);
    m_list->setY(kHeaderH + kListHeaderH);
    m_list->setWidth(LEFT_WIDTH);
    m_list->setHeight(ROWS * kRowH);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { lineChanged(); });
    addChild(m_list);

    const double sumY = kHeaderH + kListHeaderH + ROWS * kRowH;
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    m_pager->setY(sumY);
    m_pager->setWidth(120);
    m_pager->setHeight(kSumH);
    addChild(m_pager);
    auto sumLabel = [this, sumY](const QString& t, double x, double w, bool bold) {
        auto l = totalsLabel(t, x, w, bold);
        // Centres a line of 20 in the strip of 30, so the labels sit 5 below its top, at 535.
        l->setY(sumY + (kSumH - 20) / 2);
        addChild(l);
        return l;
    };
    m_sumLabel = sumLabel(QStringLiteral("合计"), 125, 40, true);
    m_sumQuantity = sumLabel(QStringLiteral("0"), 170, 50, false);
    m_sumAmount = sumLabel(QStringLiteral("0"), 225, 72, false);
    m_sumAmount->setColor(0xFF0000);

    m_newBill = rt::make<widgets::YesButton>();
    m_newBill->setLabel(QStringLiteral("开新单"));
    m_newBill->setX(6);
    m_newBill->setY(sumY + kSumH + 4);
    m_newBill->setWidth(LEFT_WIDTH - 12);
    m_newBill->setHeight(kNewBillH - 8);
    m_newBill->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { newBill(); });
    addChild(m_newBill);

    for (int i = 0; i < 2; ++i) {
        auto b = rt::make<widgets::YesButton>();
        b->setWidth((LEFT_WIDTH - 18) / 2);
        b->setHeight(kBarH - 14);
        // Two buttons of (300 - 18) / 2 = 141 stand at x 6 and 153, which leaves margins and a gap
        // of 6. Their y depends on the view's height and is set in updateDisplayList.
        b->setX(6 + i * ((LEFT_WIDTH - 18) / 2 + 6));
        b->addEventListener(rt::MouseEvent::CLICK, [this, i](rt::Event&) { barClick(i); });
        addChild(b);
        m_buttons[i] = b;
    }
    // Only possible once both buttons exist, since setBar writes their labels.
    setBar(Bar::First);

    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(LEFT_WIDTH);
    // Registered before showMenu runs below, so that a change raised by the first view is heard
    // too. The keyboard operation is on only while a menu is the current view and the setting is
    // "T".
    m_nav->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        KeyboardManager::operationEnabled = menu() && LoadConfig::isUseKeyBoard == QLatin1String("T");
    });
    addChild(m_nav);

    addEventListener(widgets::VIEW_HIDE, [this](rt::Event& e) {
        // The target test keeps a hide notice that comes from a child from closing the panel.
        if (e.target() == this)
            closePanel();
    });
    showMenu();
}

void TakeAwayView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    drawBillColumn(graphics(), LEFT_WIDTH, h, kBarH);
    // The buttons follow the bottom edge: a height of 700 puts them at 651. The floor of 0 keeps
    // them from going negative in a view not yet sized.
    for (const auto& b : m_buttons)
        b->setY(std::max(0.0, h - kBarH + 7));
    m_nav->setWidth(std::max(0.0, w - LEFT_WIDTH));
    m_nav->setHeight(h);
}

void TakeAwayView::setVisible(bool visible)
{
    ruvo::UIComponent::setVisible(visible);
    if (!visible)
        closePanel();
    // The menu interface is cast across to its component. With the checkout page on the right
    // menu() is null, the cast gives null and that page is left alone.
    if (auto* m = dynamic_cast<ruvo::UIComponent*>(menu()))
        m->setVisible(visible);
}

// ---- the right side ----

IOrderMenu* TakeAwayView::menu() const
{
    // Null until createChildren has made the navigator, and also while the current view is no
    // menu; callers have to test for it.
    return m_nav ? dynamic_cast<IOrderMenu*>(m_nav->currentView()) : nullptr;
}

OrderViewCheckOutView* TakeAwayView::checkOutPage() const
{
    return m_nav ? dynamic_cast<OrderViewCheckOutView*>(m_nav->currentView()) : nullptr;
}

void TakeAwayView::showMenu()
{
    const auto* cls = ScreenRegistry::find(kMenu);
    if (!cls)
        return;
    auto* view = m_nav->show(cls);
    // An existing listener marks a view the navigator has returned before. Wiring it again would
    // run foodChanged twice for one chosen dish.
    if (!view || view->hasEventListener(IOrderMenu::FOOD_CHANGED))
        return;
    if (auto* m = dynamic_cast<IOrderMenu*>(view); m && !pcCode.isEmpty())
        m->setPcCode(pcCode);
    std::weak_ptr<int> alive = m_alive;
    view->addEventListener(
        IOrderMenu::FOOD_CHANGED,
        [this, alive](rt::Event&) {
            if (!alive.expired())
                foodChanged();
        },
        false, 0, this);
}

void TakeAwayView::doSearch(const QString& key)
{
    // The search goes to whichever view is on the right; one that does not implement ISearchView
    // ignores it.
    if (auto* s = dynamic_cast<ISearchView*>(m_nav ? m_nav->currentView() : nullptr))
        s->doSearch(key);
}

// ---- the bar ----

void TakeAwayView::setBar(Bar bar)
{
    m_bar = bar;
    const QStringList labels = barLabels();
    for (int i = 0; i < 2; ++i)
        m_buttons[i]->setLabel(labels.at(i));
}

// Each state gives two labels, because setBar reads positions 0 and 1 without checking the length.
QStringList TakeAwayView::barLabels() const
{
    switch (m_bar) {
    case Bar::First:
        return {QStringLiteral("取消"), kSendLabel};
    case Bar::Order:
    case Bar::BackToOrder:
        return {kRevokeLabel, kSendLabel};
    case Bar::CheckOut:
        return {kRevokeLabel, QStringLiteral("返回点菜")};
    }
    return {};
}

widgets::YesButton* TakeAwayView::barButton(int i) const { return i >= 0 && i < 2 ? m_buttons[i].get() : nullptr; }

void TakeAwayView::barClick(int i)
{
    if (i == 0) {
        if (m_bar == Bar::First)
            clearOrder();
        else
            revoke();
        return;
    }
    // Order and BackToOrder carry the same captions but act differently: the first sends the
    // unsent lines, the second refuses to settle while there are some. A dish saved after a return
    // from the checkout sets Order again, so the next press sends it.
    switch (m_bar) {
    case Bar::First:
    case Bar::Order:
        sendAndCheckOut();
        break;
    case Bar::BackToOrder:
        checkOutWithoutSending();
        break;
    case Bar::CheckOut:
        backToOrder();
        break;
    }
}

// ---- opening and loading ----

void TakeAwayView::initPage()
{
    m_checkOut = false;
    // Raised already here, not just in getMaster, so that an answer for the previous bill arriving
    // before the next frame is dropped. With load 4 under way this makes 5 and getMaster 6; answer
    // 4 no longer matches.
    ++m_loadSeq;
    // Calls still pending for the previous bill must not block the buttons for this one.
    m_ordering = m_sending = false;
    loadLater();
}

void TakeAwayView::initPageForCo()
{
    // Set before the load, so that loadAnswer fills the left column only and leaves the checkout
    // page in place.
    m_checkOut = true;
    ++m_loadSeq;
    m_ordering = m_sending = false;
    loadLater();
    closePanel();
    // Runs before the bill has arrived; the checkout page gets just accnt and tableNo, which the
    // opener must have set by now.
    handOver();
}

void TakeAwayView::loadLater()
{
    std::weak_ptr<int> alive = m_alive;
    callLater([this, alive] {
        if (!alive.expired())
            getMaster();
    });
}

void TakeAwayView::getMaster()
{
    // Only the newest load may fill the screen. Each call takes its own number, and an answer
    // whose number is no longer current is ignored, whatever order the answers come in.
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), [this, alive, seq](rt::ResultEvent& e) {
        if (!alive.expired() && seq == m_loadSeq)
            loadAnswer(e.result());
    });
}

void TakeAwayView::loadAnswer(const rt::Value& answer)
{
    auto dto = answer.as<model::PosMasterDto>();
    // An answer without a bill leaves the previous header, lines and bar as they are.
    if (!dto || !dto->posMaster())
        return;
    m_dto = dto;
    m_posMaster = dto->posMaster();
    m_header->setPosMaster(m_posMaster);
    // A bill opened on this screen shows the table number from the loaded header; one opened from
    // the list shows the number its opener passed.
    m_header->setTableNo(isAddPosMaster ? m_posMaster->tableno() : tableNo);
    m_header->setTableNos(dto->tablenos());
    setLines(counter::billLines(*dto));
    // In checkout mode showMenu would replace the checkout page, so the right side and the bar
    // stay untouched.
    if (!m_checkOut) {
        setBar(Bar::Order);
        showMenu();
    }
}

void TakeAwayView::setLines(const std::shared_ptr<rt::Array>& lines)
{
    // m_lines and the list's provider must stay the same array: totals, the check for unsent lines
    // and the line panel all work on m_lines.
    m_lines = lines;
    m_list->setDataProvider(m_lines);
    showTotals();
    // the newest lines in view
    std::weak_ptr<int> alive = m_alive;
    // Pages count from 1: 23 lines at ten to a page lead to page 3, and the floor of 1 covers an
    // empty list.
    callLater([this, alive] {
        if (!alive.expired())
            m_list->setCurrentPage(std::max(1, m_list->totalPage()));
    });
}

void TakeAwayView::showTotals()
{
    rt::Decimal qty, amt;
    // Lines are read by property name, not by type, because saved orders not yet sent stand in the
    // same array as other lines.
    for (const rt::Value& l : m_lines->items()) {
        qty += model::bill::dec(field(l, QStringLiteral("number")));
        amt += model::bill::dec(field(l, QStringLiteral("amount")));
    }
    const bool none = m_lines->length() == 0;
    m_sumQuantity->setText(none ? QStringLiteral("0") : plainNumber(qty));
    m_sumAmount->setText(none ? QStringLiteral("0") : plainNumber(amt));
}

QString TakeAwayView::totalQuantityText() const { return m_sumQuantity ? m_sumQuantity->text() : QString(); }
QString TakeAwayView::totalAmountText() const { return m_sumAmount ? m_sumAmount->text() : QString(); }

// The flag alone does not block: once Service::num is back at zero, a flag that was never cleared
// lets the next press through.
bool TakeAwayView::busy(bool pending) const { return pending && Service::num > 0; }

// ---- ordering ----

void TakeAwayView::foodChanged()
{
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!order")))
        return;
    // Dishes can be added only in status "I" or "S"; any other status, or no loaded bill, ends in
    // the message.
    if (!openStatus(m_posMaster)) {
        alert(QStringLiteral("非有效状态，不能入账！"));
        return;
    }
    auto* m = menu();
    auto dish = m ? m->chosenDish() : nullptr;
    if (!dish || busy(m_ordering))
        return;
    m_ordering = true;
    std::weak_ptr<int> alive = m_alive;
    service::PosPluFacade::savePosOrder(
        m_posMaster, tableNo, dish,
        [this, alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            m_ordering = false;
            // The new lines go into the existing array in place. Passing the same array to
            // setLines then renews the totals and turns to the last page.
            counter::takeNewLines(e.result(), *m_lines);
            setLines(m_lines);
            // Leaves BackToOrder when the dish was added after a return from the checkout, so that
            // 下单结账 sends it.
            setBar(Bar::Order);
            showMenu();
        },
        [this, alive](rt::FaultEvent*) {
            if (!alive.expired())
                m_ordering = false;
        });
}

// ---- the lines ----

void TakeAwayView::lineChanged()
{
    auto line = m_list->selectedItem().asObject();
    if (!line) {
        closePanel();
        return;
    }
    // The panel works on an open bill in order mode only: nothing opens while settling, without a
    // bill or in status "O".
    if (m_checkOut || !m_posMaster || m_posMaster->sta() == QLatin1String("O"))
        return;
    std::weak_ptr<int> alive = m_alive;
    counter::showLinePanel(*this, LEFT_WIDTH, m_panel, {m_posMaster, tableNo, line, m_lines, std::nullopt},
                           [this, alive](ruvo::UIComponent& panel) {
                               panel.addEventListener(IOrderOperationPanel::DEAL_BACK, [this, alive](rt::Event&) {
                                   if (!alive.expired())
                                       dealBack();
                               });
                           });
}

void TakeAwayView::closePanel() { counter::closeLinePanel(m_panel); }

void TakeAwayView::dealBack()
{
    // The selection is cleared first, since the load replaces the line objects it refers to.
    m_list->setSelectedIndex(-1);
    getMaster();
}

// ---- sending and the checkout ----

void TakeAwayView::sendAndCheckOut()
{
    if (!m_posMaster || busy(m_sending))
        return;
    // A bill in status "S" needs this right on top of the ordering right tested next.
    if (m_posMaster->sta() == QLatin1String("S") && !RightCheck::granted(QStringLiteral("pos!posCashier!SstaChange")))
        return;
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!order")))
        return;
    // Sending takes time and another bill may be opened meanwhile. If bill A is sent and accnt has
    // become B when the answer arrives, B must not be moved to the checkout.
    const QString bill = accnt;
    counter::sendUnsent(m_posMaster, tableNo, m_alive, m_sending, [this, bill] {
        if (bill == accnt)
            handOver();
    });
}

void TakeAwayView::checkOutWithoutSending()
{
    if (!m_posMaster)
        return;
    closePanel();
    // A PosOrder in the array is a line not yet sent; a single one stops the checkout.
    for (const rt::Value& l : m_lines->items())
        if (l.as<model::PosOrder>()) {
            alert(QStringLiteral("还有未下单菜项，不能结账！"));
            return;
        }
    handOver();
}

void TakeAwayView::handOver()
{
    setBar(Bar::CheckOut);
    m_checkOut = true;
    const auto* cls = ScreenRegistry::find(kCheckOut);
    if (!cls)
        return;
    auto* page = dynamic_cast<OrderViewCheckOutView*>(m_nav->show(cls));
    if (!page)
        return;
    // The navigator can return the same page again, so the listener is added only once, as in
    // showMenu.
    if (!page->hasEventListener(OrderViewCheckOutView::CHECK_OUT_BACK_RIDE_EVENT)) {
        std::weak_ptr<int> alive = m_alive;
        page->addEventListener(
            OrderViewCheckOutView::CHECK_OUT_BACK_RIDE_EVENT,
            [this, alive](rt::Event&) {
                // After 返回点菜 the page may still report a load; m_checkOut is false by then and the
                // left column is not loaded again.
                if (!alive.expired() && m_checkOut)
                    getMaster();
            },
            false, 0, this);
    }
    page->setAccnt(accnt);
    page->tableNo = tableNo;
}

void TakeAwayView::backToOrder()
{
    closePanel();
    // Nothing is reloaded on the way back: the lines stay as they are, and BackToOrder lets the
    // bill go to the checkout again without sending.
    setBar(Bar::BackToOrder);
    m_checkOut = false;
    showMenu();
}

// ---- 消单 ----

void TakeAwayView::revoke()
{
    if (!m_posMaster || busy(m_revoking))
        return;
    if (!RightCheck::granted(QStringLiteral("pos!posCashier!revoke")))
        return;
    counter::voidBill(accnt, QStringLiteral("快捷消单"), m_alive, m_revoking,
                      [this](const rt::Value& answer) { revoked(answer); });
}

void TakeAwayView::revoked(const rt::Value& answer)
{
    // Only the exact text "1" counts as success; a null answer reads as empty text and is reported
    // as a failure.
    if (text(answer) != QLatin1String("1")) {
        alert(QStringLiteral("消单失败!"));
        return;
    }
    alert(QStringLiteral("消单成功!"));
    // the checkout page shown is reloaded with the bill: it offers no payment
    // on a voided bill, and its reload brings the left column along
    if (auto* page = checkOutPage(); page && m_checkOut) {
        page->load();
        return;
    }
    // Reached for a void in order mode, where no checkout page reloads the left column.
    getMaster();
}

// ---- 开新单 and 取消 ----

void TakeAwayView::newBill()
{
    if (busy(m_opening))
        return;
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!create")))
        return;
    // a header of its own for every bill
    m_newHeader = model::PosMaster::fastFoodRequest(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                                    UserManager::bizDate(), UserManager::getCashier(), pcCode,
                                                    UserManager::getUserCode(), true);
    // The callback keeps its own reference, because a later press puts a new header into
    // m_newHeader while this one may still be waiting for its number.
    auto request = m_newHeader;
    // Numbers the openings as m_loadSeq numbers the loads; the test passed below tells whether
    // this one is still the latest.
    const int seq = ++m_openSeq;
    counter::openBill(request, m_alive, m_opening, [this, seq] { return seq == m_openSeq; },
                      [this, request](const QString& number) {
                          request->setAccnt(number);
                          accnt = number;
                          tableNo = number.right(4);
                          isAddPosMaster = true;
                          // Comes last: the load on the next frame reads accnt and tableNo, and
                          // loadAnswer reads isAddPosMaster.
                          initPage();
                      });
}

void TakeAwayView::clearOrder()
{
    std::weak_ptr<int> alive = m_alive;
    auto box = widgets::CusAlert::show(QStringLiteral("是否确认取消未送单菜项?"), kTitle, 4 | 8, nullptr,
                                       [this, alive](ruvo::UIEvent& e) {
                                           // The box offers answers 4 and 8, and only 4 deletes.
                                           // The bill is tested here rather than before the box
                                           // opens, because it is the one held at the time of the
                                           // answer that is used.
                                           if (alive.expired() || e.detail != 4 || !m_posMaster)
                                               return;
                                           // The lines on the screen are not removed by hand; the
                                           // load after the deletion shows what the server still
                                           // holds.
                                           service::PosPluFacade::deletePosOrder(
                                               m_posMaster, tableNo, [this, alive](rt::ResultEvent&) {
                                                   if (!alive.expired())
                                                       getMaster();
                                               });
                                       });
    box->setOkLabel(QStringLiteral("是"));
    box->setCancelLabel(QStringLiteral("否"));
}

} // namespace views
