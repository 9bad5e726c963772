/*
 * Runs the ordering screen: the bill's lines, totals, remark and buttons on the left, and on the
 * right a navigator that shows either the menu or the check-out page. The host sets accnt and
 * tableNo first, then calls initPage for ordering or initPageForCo for check-out; m_isNowOrder
 * remembers which. Loads go through getMaster to loadResult, which fills the left side and ends in
 * initBtn or checkOutLoaded, and the latter may send the bill back to ordering. m_loadSeq,
 * m_billSeq and m_alive make late answers harmless: they mark a newer load, another bill and a
 * destroyed view.
 */
#include "view/orderview/OrderView.h"
#include "view/orderview/OrderViewShared.h"

#include <cmath>

#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/CusTextArea.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "component/ViewNotices.h"
#include "entity/BillLine.h"
#include "layout/MoreLayout2.h"
#include "renderer/HaveOrderListRenderer.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosMasterFacade.h"
#include "service/PosSystemFacade.h"
#include "shell/KeyboardManager.h"
#include "shell/ScreenRegistry.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "view/checkoutview/OrderViewCheckOutView.h"
#include "view/orderview/BillColumnParts.h"
#include "view/orderview/IBillHeaderEditor.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/OrderViewTableHeader.h"

#include <stdexcept>

namespace views {

using namespace order_view;

// The line array exists from the start, because createChildren hands it to the list and
// zeroAmountLine walks it without a null test.
OrderView::OrderView() : m_lines(rt::Array::make()) {}

// The keyboard manager holds a plain pointer that would dangle once this view is gone. It is
// cleared only if it still points here, so another view that has taken over keeps its place.
OrderView::~OrderView()
{
    if (KeyboardManager::operationTarget == this)
        KeyboardManager::operationTarget = nullptr;
}

// ---- statements ----

QString OrderView::lineFlag1Sql(const QString& id, const QString& flag1)
{
    // The id has to pass as a number and flag1 goes in as a literal. A value SqlText rejects
    // throws, and the caller gets an empty text in place of a statement.
    try {
        return QStringLiteral("UPDATE pos_order SET flag1 = %1 WHERE id = %2")
            .arg(SqlText::literal(flag1), SqlText::number(id));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

// Selects the ids of the pos_order rows of one account, limited to the current hotel group and
// hotel. An empty result means a value was rejected and there is nothing to run.
QString OrderView::unsentLinesSql(const QString& accnt)
{
    try {
        return QStringLiteral("SELECT id FROM pos_order WHERE hotel_group_id = %1 AND hotel_id = %2 AND accnt = %3")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()),
                 SqlText::literal(accnt));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString OrderView::remarkSql()
{
    try {
        return QStringLiteral("SELECT code,descript FROM code_base WHERE hotel_group_id = %1 AND hotel_id = %2 "
                              "AND parent_code = 'pos_remark'")
            .arg(SqlText::number(UserManager::getHotelGroupId()), SqlText::number(UserManager::getHotelId()));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

void OrderView::createChildren()
{
    ruvo::UIComponent::createChildren();
    // Read once, when the children are made, so a later change of the option does not reach a view
    // already built. An unset option counts as "F".
    m_isReturn = SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("order_to_tablemap"));
    if (m_isReturn.isEmpty())
        m_isReturn = QStringLiteral("F");

    m_header = rt::make<OrderViewTableHeader>();
    m_header->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { headerClick(); });
    m_header->addEventListener(OrderViewTableHeader::ICON_CLICK, [this](rt::Event&) { linkedBillsClick(); });
    addChild(m_header);

    m_list = rt::make<ruvo::PageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::HaveOrderListRenderer>());
    m_list->setColumns(1);
    m_list->setRows(ROWS);
    m_list->setDisplayItemRendererFull(true);
    m_list->setDataProvider(m_lines);
    m_list->setY(kHeaderH);
    m_list->setWidth(LEFT_WIDTH);
    m_list->setHeight(ROWS * kRowH);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { lineChanged(); });
    addChild(m_list);

    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    m_pager->setX(0);
    m_pager->setY(kHeaderH + ROWS * kRowH);
    m_pager->setWidth(130);
    m_pager->setHeight(kSumH);
    addChild(m_pager);
    // Places a label on the totals row, centring a height of 20 within kSumH. The first x of 135
    // leaves 5 beside the pager, which is 130 wide.
    auto sumLabel = [this](const QString& text, double x, double w, bool bold) {
        auto l = totalsLabel(text, x, w, bold);
        l->setY(kHeaderH + ROWS * kRowH + (kSumH - 20) / 2);
        addChild(l);
        return l;
    };
    m_sumLabel = sumLabel(QStringLiteral("合计"), 135, 40, true);
    m_sumLabel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { totalsClick(); });
    m_sumQuantity = sumLabel(QStringLiteral("0"), 175, 50, false);
    m_sumAmount = sumLabel(QStringLiteral("0"), 225, 70, false);
    m_sumAmount->setColor(0xFF0000);

    m_remark = rt::make<widgets::CusTextArea>();
    m_remark->setPrompt(QStringLiteral("整单备注"));
    m_remark->setUseSoftKeyBoard(false);
    m_remark->setX(5);
    m_remark->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { remarkClick(); });
    addChild(m_remark);

    auto bar = rt::make<ruvo::Group>();
    auto layout = std::make_shared<widgets::MoreLayout2>();
    layout->setPaddingLeft(5);
    layout->setPaddingRight(5);
    layout->setGap(5);
    bar->setLayout(layout);
    bar->setWidth(LEFT_WIDTH);
    bar->setHeight(kBarH);
    m_bar = bar;
    addChild(m_bar);

    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(LEFT_WIDTH);
    m_nav->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { keyboardSwitch(); });
    addChild(m_nav);

    // While ordering, a changed bill is recomputed and loaded again. In check-out it is first
    // tested whether the bill may still be settled; if so, the check-out side is set up again with
    // the same hang button.
    addEventListener(MASTER_CHANGED, [this](rt::Event&) {
        if (m_isNowOrder) {
            m_isNowsum = false;
            recomputeAndReload();
            return;
        }
        if (const QString refusal = checkoutRefusal(kStillUnsent); !refusal.isEmpty()) {
            alert(refusal);
            return;
        }
        doCheck(m_hangButton);
    });
    // the bill header editor, made once when it is registered, hidden
    if (ScreenRegistry::has(kEditor)) {
        m_editorHolder = rt::make<ruvo::UIComponent>();
        m_editorHolder->setX(LEFT_WIDTH);
        // The holder lies over the whole navigator, so it takes no mouse events of its own;
        // otherwise it would stand between the user and the menu even with the editor hidden.
        m_editorHolder->setMouseEnabled(false);
        m_editor = ScreenRegistry::find(kEditor)->create();
        m_editor->setVisible(false);
        // Passed on as this view's own event, so a change made in the editor runs through the same
        // handler as one reported from elsewhere.
        m_editor->addEventListener(MASTER_CHANGED, [this](rt::Event&) {
            dispatchEvent(std::make_shared<rt::Event>(MASTER_CHANGED));
        });
        m_editor->addEventListener(ruvo::UIEvent::CLOSE, [this](rt::Event&) {
            // A close request during a slide, or when the editor is already shut, is ignored;
            // otherwise a second slide would start over the first.
            if (m_editorOpen && !m_editorMoving)
                slideEditor(false);
        });
        m_editorHolder->addChild(m_editor);
        addChild(m_editorHolder);
    }
    addEventListener(widgets::VIEW_HIDE, [this](rt::Event& e) {
        // Acts only when this view itself is hidden, not when the event comes from another target,
        // such as a view inside the navigator.
        if (e.target() == this)
            closePanel();
    });
    // Comes last because showMenu works on m_nav without a null test and the button bar has to
    // exist before it is filled.
    showMenu();
    setButtons(m_sums.orderingButtons());
}

void OrderView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    drawBillColumn(graphics(), LEFT_WIDTH, h, kBarH);
    // The remark takes what is left between the totals row and the button bar. In a low window
    // that would be negative, hence the limit at 0.
    const double remarkTop = kHeaderH + ROWS * kRowH + kSumH;
    m_remark->setY(remarkTop);
    m_remark->setWidth(LEFT_WIDTH - 10);
    m_remark->setHeight(std::max(0.0, h - kBarH - remarkTop - 4));
    m_bar->setY(h - kBarH);
    m_nav->setWidth(std::max(0.0, w - LEFT_WIDTH));
    m_nav->setHeight(h);
    if (m_editorHolder) {
        const double ew = std::max(0.0, w - LEFT_WIDTH);
        m_editorHolder->setWidth(ew);
        m_editorHolder->setHeight(h);
        // Clips the holder to the right side, so the editor parked at -ew is out of sight and does
        // not show over the bill column while it slides.
        m_editorHolder->setScrollRect(QRectF(0, 0, ew, h));
        m_editor->setWidth(ew);
        m_editor->setHeight(h);
        // Only a closed, resting editor is put back to its parking place. A layout during a slide,
        // or with the editor open, would otherwise throw it off the screen.
        if (!m_editorOpen && !m_editorMoving)
            m_editor->setX(-ew);
    }
}

// ---- the right side ----

IOrderMenu* OrderView::menu() const
{
    // Null whenever the navigator shows something other than a menu, such as the check-out page,
    // so callers have to test the result.
    return m_nav ? dynamic_cast<IOrderMenu*>(m_nav->currentView()) : nullptr;
}

// Brings the menu to the right side and sets it up the first time. Does nothing if no menu is
// registered.
void OrderView::showMenu()
{
    const auto* cls = ScreenRegistry::find(kMenu);
    if (!cls)
        return;
    auto* view = m_nav->show(cls);
    keyboardSwitch();
    // The FOOD_CHANGED listener doubles as the mark of a menu already set up. Without this test, a
    // menu shown again would get a second set of listeners and handle each dish twice.
    if (!view || view->hasEventListener(IOrderMenu::FOOD_CHANGED))
        return;
    if (auto* m = dynamic_cast<IOrderMenu*>(view)) {
        const QString columns = EncryptedLocalStoreUtil::getItem(QStringLiteral("PLU_COLUMNS"));
        // a number as stored ("4.5" included), its whole part; 5 while unset or unreadable
        const double n = rt::Value(columns).toNumber();
        // The cap of 1000 is applied before the cast, so a huge stored number still fits an int.
        // "0" and "-2" give 1 column, "5000" gives 1000.
        m->setColumns(columns.isEmpty() || !std::isfinite(n) ? 5 : std::max(1, int(std::min(n, 1000.0))));
    }
    view->addEventListener(IOrderMenu::FOOD_CHANGED, [this](rt::Event&) { foodChanged(); }, false, 0, this);
    view->addEventListener(IOrderMenu::FOOD_DETAIL, [this](rt::Event&) { recomputeAndReload(); }, false, 0, this);
}

void OrderView::clearBill()
{
    // nothing of the previous bill stays on the screen while the next one loads
    ++m_billSeq;
    // A load still running for the previous bill now carries an old number, and getMaster's
    // callback drops its answer. Raising m_billSeq does the same for a question box left open.
    ++m_loadSeq;
    m_adding = m_sending = false;
    m_dto.reset();
    m_posMaster.reset();
    m_isTotal = false;
    m_list->setSelectedIndex(-1);
    setLines(rt::Array::make());
    m_header->clear();
    // Reaches the menu only if it is the view on show; with the check-out page there, menu() is
    // null and this is skipped.
    if (auto* m = menu()) {
        m->setPcCode(QString());
        m->setMasterType(QString());
        m->setAccnt(QString());
        m->setTableno(QString());
    }
}

// Opens the bill for ordering. The buttons set here are provisional: once the bill has arrived,
// loadResult calls initBtn.
void OrderView::initPage()
{
    clearBill();
    PosSystemFacade::savePosSelectedObject(accnt, QString(), QStringLiteral("CHECK"));
    m_isNowOrder = true;
    m_isNowsum = false;
    std::weak_ptr<int> alive = m_alive;
    // Put off until this method is done, so the load starts with the menu already on the right,
    // where loadResult looks for it to pass on the bill's type and account.
    callLater([this, alive] {
        if (!alive.expired())
            getMaster();
    });
    closePanel();
    setButtons({kPrint, kCheck, kGuests});
    showMenu();
    m_remark->setVisible(true);
    m_remark->setText(QString());
}

// Opens the bill directly in check-out. Unlike initPage it makes no getMaster call itself; that
// follows when the check-out page raises its back-ride event.
void OrderView::initPageForCo()
{
    clearBill();
    // Has to come before showCheckOutPage below, after which the menu is no longer the current
    // view and menu() would return null.
    if (auto* m = menu()) {
        m->setMasterType(QString());
        m->setAccnt(accnt);
        m->setTableno(tableNo);
    }
    PosSystemFacade::savePosSelectedObject(accnt, QString(), QStringLiteral("CHECK"));
    closePanel();
    m_hangButton.clear();
    setButtons(checkOutButtons(m_hangButton));
    // the hang-or-recover button follows the bill's state at its first load
    m_firstCoLoad = true;
    m_isNowOrder = false;
    m_isNowsum = false;
    m_isTotal = false;
    m_remark->setVisible(false);
    m_remark->setText(QString());
    showCheckOutPage();
}

ruvo::UIComponent* OrderView::checkOutPage() const
{
    return m_nav ? dynamic_cast<OrderViewCheckOutView*>(m_nav->currentView()) : nullptr;
}

void OrderView::showCheckOutPage()
{
    const auto* cls = ScreenRegistry::find(kCheckOut);
    if (!cls)
        return;
    auto* page = dynamic_cast<OrderViewCheckOutView*>(m_nav->show(cls));
    keyboardSwitch();
    if (!page)
        return;
    // The page may be one shown before; the test keeps it from getting the listener twice and
    // loading the bill twice per event.
    if (!page->hasEventListener(OrderViewCheckOutView::CHECK_OUT_BACK_RIDE_EVENT)) {
        std::weak_ptr<int> alive = m_alive;
        page->addEventListener(
            OrderViewCheckOutView::CHECK_OUT_BACK_RIDE_EVENT,
            [this, alive](rt::Event&) {
                if (!alive.expired())
                    getMaster();
            },
            false, 0, this);
    }
    // Set on every showing, since a page used again may still hold the previous bill. The listener
    // is in place by then.
    page->setAccnt(accnt);
    page->tableNo = tableNo;
}

// Moves the bill already loaded from ordering to check-out. It does not call clearBill, so lines
// and totals stay as they are.
void OrderView::doCheck(const QString& hangButton)
{
    m_hangButton = hangButton;
    setButtons(checkOutButtons(m_hangButton));
    // a bar built again shows a hang button pressed before
    if (auto hidden = m_hiddenHang.lock())
        hidden->setVisible(true);
    m_hiddenHang.reset();
    m_isNowOrder = false;
    m_isNowsum = false;
    m_isTotal = false;
    m_remark->setVisible(false);
    showCheckOutPage();
}

// The way back from check-out with the same bill. Nothing is loaded; the caller chooses the
// buttons that fit the bill's state.
void OrderView::toOrdering(const QStringList& buttons)
{
    closePanel();
    m_isNowOrder = true;
    setButtons(buttons);
    showMenu();
    m_remark->setVisible(true);
}

// Returns the reason the bill can't be settled, or an empty text if it can. Unsent lines are
// tested first, so their message, which the caller words, wins over the one about timed dishes. It
// judges by m_sums and m_dto, so both must belong to the current bill.
QString OrderView::checkoutRefusal(const QString& unsentText) const
{
    if (m_sums.unsent > 0)
        return unsentText;
    if (m_dto && model::bill::anyBlocksCheckout(m_dto->placedLines()))
        return model::bill::timingBlocksCheckoutMessage();
    return QString();
}

bool OrderView::zeroAmountLine() const
{
    for (const rt::Value& l : m_lines->items()) {
        const QString amount = field(l, QStringLiteral("amount"));
        const rt::Decimal a = rt::Decimal::parse(amount);
        // An empty amount counts as zero, like "0" or "0.00"; one that parses to NaN does not.
        const bool zero = amount.isEmpty() || (!a.isNaN() && a.isZero());
        // the contents of a set menu are priced by their set
        if (zero && !model::bill::flagOn(field(l, QStringLiteral("flag")), model::bill::F_SET_COMPONENT))
            return true;
    }
    return false;
}

// The checks after a load in check-out mode: a bill that is not ready goes
// back to ordering.
void OrderView::checkOutLoaded()
{
    // Runs once for each initPageForCo, and waits for a load that brings a master record. State
    // "I" gives the hang button, "S" the recover button and any other state neither.
    if (m_firstCoLoad && m_posMaster) {
        m_firstCoLoad = false;
        const QString sta = m_posMaster->sta();
        m_hangButton = sta == QLatin1String("I") ? kHang : sta == QLatin1String("S") ? kRecover : QString();
        setButtons(checkOutButtons(m_hangButton));
    }
    if (const QString refusal = checkoutRefusal(QStringLiteral("有未下单菜项，不能结账！")); !refusal.isEmpty()) {
        alert(refusal);
        // With unsent lines the bar offers confirm; if timing alone is the obstacle, everything is
        // sent already and it offers check in that place.
        if (m_sums.unsent > 0)
            toOrdering({kPrint, kConfirm, kCancel, kGuests, kBatch});
        else
            toOrdering({kPrint, kCheck, kCancel, kGuests, kBatch});
        return;
    }
    if (m_posMaster && m_posMaster->sta() != QLatin1String("O") && zeroAmountLine()) {
        std::weak_ptr<int> alive = m_alive;
        const int bill = m_billSeq;
        // Answer 4 stays in check-out; any other goes back to ordering, unless the view is gone,
        // another bill has been opened or ordering is already on.
        auto box = widgets::CusAlert::show(kZeroQuestion, kTitle, 4 | 8, nullptr, [this, alive, bill](ruvo::UIEvent& e) {
            if (alive.expired() || bill != m_billSeq || e.detail == 4 || m_isNowOrder)
                return;
            // the bar is built again once the press that closed the box is over
            callLater([this, alive, bill] {
                // Tested again because the bill or the mode can change between the answer and this
                // later call.
                if (!alive.expired() && bill == m_billSeq && !m_isNowOrder)
                    toOrdering({kPrint, kCheck, kGuests, kBatch});
            });
        });
        box->setOkLabel(QStringLiteral("是"));
        box->setCancelLabel(QStringLiteral("否"));
    }
}

void OrderView::getMaster()
{
    // Only the newest load counts. If loads 1 and 2 are both under way, m_loadSeq is 2 and the
    // answer to load 1 is dropped, whichever arrives first.
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), [this, alive, seq](rt::ResultEvent& e) {
        if (!alive.expired() && seq == m_loadSeq)
            loadResult(e.result());
    });
}

// Spreads the loaded bill over the menu, header, editor and line list. An answer without a master
// record leaves the bill shown before in place, but the totals and buttons are still brought up to
// date.
void OrderView::loadResult(const rt::Value& answer)
{
    m_isNowsum = false;
    m_isTotal = false;
    auto dto = answer.as<model::PosMasterDto>();
    if (dto && dto->posMaster()) {
        m_dto = dto;
        m_posMaster = dto->posMaster();
        if (auto* m = menu()) {
            m->setMasterType(m_posMaster->type1());
            m->setPcCode(m_posMaster->pccode());
            m->setAccnt(m_posMaster->accnt());
            m->setTableno(tableNo);
        }
        m_header->setPosMaster(m_posMaster);
        m_header->setTableNo(tableNo);
        m_header->setTableNos(dto->tablenos());
        // The cast gives null both when no editor was registered and when it doesn't offer this
        // interface, so one test covers the two.
        if (auto* editor = dynamic_cast<IBillHeaderEditor*>(m_editor.get()))
            editor->setPosMaster(m_posMaster);
        setLines(orderedLines(*dto));
    }
    // Has to come after setLines and before the branch below, where checkOutLoaded decides by the
    // totals and lines whether the bill may stay in check-out.
    refreshTotals();
    if (m_isNowOrder)
        initBtn();
    else
        checkOutLoaded();
}

// The recompute is requested ahead of the load; the other way round, the bill would be fetched
// before its new figures were even asked for.
void OrderView::recomputeAndReload()
{
    PosMasterFacade::updateGetPosMasterDtoForCo(accnt, QString(), UserManager::bizDate());
    getMaster();
}

} // namespace views
