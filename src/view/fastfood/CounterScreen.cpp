// The counter screens' bill and lines: the building of the left side, the
// menu browser, the totals, adding dishes and the line-operation pop-up.
#include "view/fastfood/CounterScreen.h"

#include "component/AppPageList.h"
#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "component/TitleTextInput.h"
#include "component/ViewNotices.h"
#include "component/YesButton.h"
#include "entity/BillLine.h"
#include "entity/BillRules.h"
#include "entity/PosMaster.h"
#include "entity/PosOrder.h"
#include "entity/PosPluAll.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/animation/Juggler.h"
#include "ruvo/animation/Tween.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosPluFacade.h"
#include "service/Service.h"
#include "shell/KeyboardManager.h"
#include "shell/ScreenRegistry.h"
#include "util/config/LoadConfig.h"
#include "util/config/StaticVar.h"
#include "view/fastfood/CounterLines.h"
#include "view/operationview/OrderOperationView.h"
#include "view/orderview/BillColumnParts.h"
#include "view/orderview/IOrderMenu.h"
#include "view/orderview/IOrderOperationPanel.h"
#include "view/orderview/OrderViewTableHeader.h"
#include "view/orderview/RightCheck.h"

#include <algorithm>

namespace views {

namespace {

constexpr double kListHeaderH = 30;
// Height of the pager and of the totals' row alike, since the two lie side by side.
constexpr double kSumH = 30;

QString field(const rt::Value& v, const QString& name)
{
    const rt::Value f = v.get(name);
    return f.isNullOrUndefined() ? QString() : f.toString();
}

// The statuses in which a dish may be added. linesOpen() is wider: it turns away only "O".
bool openStatus(const std::shared_ptr<model::PosMaster>& m)
{
    return m && (m->sta() == QLatin1String("I") || m->sta() == QLatin1String("S"));
}

} // namespace

// The lines start as an empty array and not as null, because the totals and appendLines()
// dereference m_lines without a test. setLines() must be given an array for the same reason.
CounterScreen::CounterScreen(const Shape& shape, const Sums& sums)
    : m_shape(shape), m_sumsStyle(sums), m_lines(rt::Array::make())
{
}

CounterScreen::~CounterScreen() = default;

QString CounterScreen::negatedQuantity(const QString& number) { return counter::negatedQuantity(number); }

// Negative when less is tendered than due: "50" against "62.5" makes -12.5 before fixed2().
QString CounterScreen::changeText(const QString& tendered, const QString& amountDue)
{
    return model::bill::fixed2(model::bill::dec(tendered) - model::bill::dec(amountDue));
}

bool CounterScreen::serverRegistered()
{
    if (!StaticVar::serverCode.isEmpty() || !StaticVar::serverUrl.isEmpty())
        return true;
    widgets::CusAlert::show(QStringLiteral("服务注册错误,请检查pos_ip表设置!"), QStringLiteral("提示"));
    return false;
}

// A `detail` of 4 answers true, anything else false. The tie to a living screen and its current
// bill is added by askOnBill().
std::shared_ptr<ruvo::Alert> CounterScreen::question(const QString& text, const QString& ok, const QString& cancel,
                                                     std::function<void(bool)> answer)
{
    auto box = widgets::CusAlert::show(text, QStringLiteral("提示"), 4 | 8, nullptr,
                                       [answer](ruvo::UIEvent& e) { answer(e.detail == 4); });
    box->setOkLabel(ok);
    box->setCancelLabel(cancel);
    return box;
}

// Ties the question to the bill it was asked on: asked while m_billSeq is 7 and answered when it
// is 8, it runs nothing, not even answer(false). `alive` is tested first, since m_billSeq is read
// through `this`.
void CounterScreen::askOnBill(const QString& text, const QString& ok, const QString& cancel,
                              std::function<void(bool)> answer)
{
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    question(text, ok, cancel, [this, alive, bill, answer](bool yes) {
        if (!alive.expired() && bill == m_billSeq)
            answer(yes);
    });
}

// ---- building ----

void CounterScreen::addStrip()
{
    m_header = rt::make<OrderViewTableHeader>();
    m_header->setShowDetail(false);
    m_header->setWidth(m_shape.leftWidth);
    m_header->setHeight(m_shape.headerH);
    // a tap on the strip beside the rows
    m_header->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { headerClick(); });
    addChild(m_header);
}

// Returns the y just below the totals' row. The two buttons get their labels and listeners here,
// but no position. updateDisplayList() uses m_payList and m_nav without a null test, so this has
// to run before the first layout.
double CounterScreen::addCounterParts()
{
    const Shape& s = m_shape;
    const auto lines = counter::addLinesArea(*this, m_lines, {s.headerH, s.leftWidth, kListHeaderH, s.rows, s.rowH, kSumH},
                                             [this] { lineChanged(); });
    m_listHeader = lines.header;
    m_list = lines.list;
    m_pager = lines.pager;
    // The same y as the pager's: with a strip of 60 and 8 rows of 50 it is 60 + 30 + 400 = 490.
    // The pager takes the left 130 of that row, so sums with a smaller x would overlap it.
    const double sumY = s.headerH + kListHeaderH + s.rows * s.rowH;
    counter::addSettleArea(*this,
                           {sumY, kSumH, {s.sumX[0], s.sumX[1], s.sumX[2]}, {s.sumW[0], s.sumW[1], s.sumW[2]}, s.payListW,
                            s.fieldX, s.fieldW, s.fieldH, s.shoukuanY, s.zhaolingY, s.fieldRestrict, s.zeroText},
                           [this] { payTypeChanged(); },
                           {m_sumLabel, m_sumQuantity, m_sumAmount, m_payCaption, m_payList, m_shoukuan, m_zhaoling});

    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_revoke = rt::make<widgets::YesButton>();
    m_revoke->setLabel(QStringLiteral("消单 or 退出"));
    addChild(m_ok);
    addChild(m_revoke);
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { okClick(); });
    m_revoke->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { revokeClick(); });

    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(s.leftWidth);
    addChild(m_nav);

    // The pop-up is shown through PopUpManager and not as a child of this screen, so it has to be
    // closed explicitly when the screen hides. Notices with another target are passed over.
    addEventListener(widgets::VIEW_HIDE, [this](rt::Event& e) {
        if (e.target() == this)
            closePanel();
    });
    return sumY + kSumH;
}

void CounterScreen::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    drawBillColumn(graphics(), m_shape.leftWidth, h, 0);
    // The payment list takes the height left, less a margin of 4: with h 768 and y 546 it gets
    // 218. The max keeps the size from going negative when the screen is too low.
    m_payList->setHeight(std::max(0.0, h - m_payList->y() - 4));
    m_nav->setWidth(std::max(0.0, w - m_shape.leftWidth));
    m_nav->setHeight(h);
}

// ---- panels over the right side ----

void CounterScreen::slideOver(const std::shared_ptr<ruvo::UIComponent>& panel, std::shared_ptr<ruvo::Tween>& tween,
                              bool open, bool& moving, bool& isOpen, const std::function<void()>& ready)
{
    // With width 1024 and leftWidth 400 the right side is 624 wide: an opening panel slides from x
    // 1024 to 400, a closing one to 1024, where it is hidden. `ready` runs after the sizing and
    // before an opening panel is shown.
    const double left = m_shape.leftWidth;
    const double rightW = std::max(0.0, width() - left);
    panel->setWidth(rightW);
    panel->setHeight(height());
    panel->setY(0);
    if (ready)
        ready();
    if (open) {
        panel->setX(left + rightW);
        panel->setVisible(true);
        setChildIndex(panel.get(), numChildren() - 1);
    }
    // `moving` holds for the whole slide, and `isOpen` changes only at its end. Both are used by
    // reference after this function returns, so they must live as long as the screen, whose
    // `alive` token is tested before they are written.
    moving = true;
    tween = std::make_shared<ruvo::Tween>(panel, 500);
    tween->animate(QStringLiteral("x"), open ? left : left + rightW);
    std::weak_ptr<int> alive = m_alive;
    tween->onComplete = [this, alive, open, panel, &moving, &isOpen] {
        if (alive.expired())
            return;
        moving = false;
        isOpen = open;
        if (!open) {
            panel->setVisible(false);
            keyboardSwitch();
        }
    };
    ruvo::Juggler::add(tween);
}

// ---- the right side ----

IOrderMenu* CounterScreen::menu() const
{
    // Null while the navigator shows a view that is no menu; choosing, repeating and searching
    // dishes then do nothing.
    return m_nav ? dynamic_cast<IOrderMenu*>(m_nav->currentView()) : nullptr;
}

void CounterScreen::showMenu()
{
    const auto* cls = ScreenRegistry::find(QStringLiteral("OrderViewSelectView"));
    if (!cls)
        return;
    auto* view = m_nav->show(cls);
    keyboardSwitch();
    // The listener itself marks a view that is already set up: columns, outlet and listener are
    // applied once, and later calls only bring the view back. Without this test each call would
    // bind foodChanged() again.
    if (!view || view->hasEventListener(IOrderMenu::FOOD_CHANGED))
        return;
    if (auto* m = dynamic_cast<IOrderMenu*>(view)) {
        m->setColumns(counter::menuColumns());
        if (const QString outlet = menuOutlet(); !outlet.isEmpty())
            m->setPcCode(outlet);
    }
    view->addEventListener(IOrderMenu::FOOD_CHANGED, [this](rt::Event&) { foodChanged(); }, false, 0, this);
}

// The switch is static and not this screen's own, so it has to be set again when the right side
// changes, as showMenu() and the end of a closing slide do.
void CounterScreen::keyboardSwitch()
{
    KeyboardManager::operationEnabled = menu() != nullptr && LoadConfig::isUseKeyBoard == QLatin1String("T");
}

void CounterScreen::doSearch(const QString& key)
{
    if (auto* s = dynamic_cast<ISearchView*>(m_nav ? m_nav->currentView() : nullptr); s && menu())
        s->doSearch(key);
}

void CounterScreen::setVisible(bool visible)
{
    ruvo::UIComponent::setVisible(visible);
    if (!visible)
        closePanel();
}

// ---- the bill ----

void CounterScreen::startOver()
{
    // Drops what belongs to the bill before. The call flags go down so that a call still under way
    // does not make addDish() turn away the next dish. m_billSeq, against which late answers are
    // matched, is not stepped here.
    ++m_loadSeq;
    ++m_dueSeq;
    m_adding = m_sending = m_posting = false;
    m_dueFresh = false;
    m_isRpcCheckOut = false;
    showMenu();
    m_shoukuan->setVisible(false);
    m_zhaoling->setVisible(false);
    m_checkOutAmount = QStringLiteral("0");
    closePanel();
}

// ---- the lines and their totals ----

void CounterScreen::setLines(const std::shared_ptr<rt::Array>& lines)
{
    // The list must be given the new array too, or it would go on showing the old one while
    // appendLines() pushes on the new.
    m_lines = lines;
    m_list->setDataProvider(m_lines);
    refreshTotals();
}

void CounterScreen::refreshTotals()
{
    m_sumQty = m_sumAmt = rt::Decimal();
    for (const rt::Value& l : m_lines->items())
        addToTotals(l);
    showTotals(false);
}

// Only adds, so a changed or removed line needs refreshTotals(). Rounding each line can change the
// sum: two lines of 1.004 make 2.00 with it and 2.008 without.
void CounterScreen::addToTotals(const rt::Value& line)
{
    const rt::Decimal q = model::bill::dec(field(line, QStringLiteral("number")));
    const rt::Decimal a = model::bill::dec(field(line, QStringLiteral("amount")));
    m_sumQty += m_sumsStyle.roundEachLine ? q.round(2) : q;
    m_sumAmt += m_sumsStyle.roundEachLine ? a.round(2) : a;
}

// An empty bill reads "0" whatever `plain` says. With `plain` the sum is shown as it stands, so
// the same 12.5 can read differently after a dish and after a reload, where refreshTotals() passes
// false.
void CounterScreen::showTotals(bool plain)
{
    if (m_lines->length() == 0) {
        m_sumQuantity->setText(QStringLiteral("0"));
        m_sumAmount->setText(QStringLiteral("0"));
        return;
    }
    m_sumQuantity->setText(plain ? m_sumQty.toString() : model::bill::fixed2(m_sumQty));
    m_sumAmount->setText(plain ? m_sumAmt.toString() : model::bill::fixed2(m_sumAmt));
}

QString CounterScreen::accountText() const { return m_accntRow ? m_accntRow->text() : QString(); }
QString CounterScreen::pagerNumber() const { return m_pagerRow ? m_pagerRow->text() : QString(); }
void CounterScreen::setPagerNumber(const QString& v)
{
    if (m_pagerRow)
        m_pagerRow->setText(v);
}
QString CounterScreen::totalQuantityText() const { return m_sumQuantity ? m_sumQuantity->text() : QString(); }
QString CounterScreen::totalAmountText() const { return m_sumAmount ? m_sumAmount->text() : QString(); }
ruvo::PageList* CounterScreen::lineList() const { return m_list.get(); }

// A call of this screen is under way while it is pending and the busy mask
// counts a call (a fault ends the call without an answer).
bool CounterScreen::busy(bool pending) const { return pending && Service::num > 0; }

// ---- ordering ----

bool CounterScreen::mayAddDish()
{
    // A lacking bill is refused without a message here. The right is asked before the status, so a
    // user without it does not get the status box.
    if (!m_posMaster)
        return false;
    if (!RightCheck::granted(QStringLiteral("pos!posOrder!order")))
        return false;
    if (!openStatus(m_posMaster)) {
        widgets::CusAlert::show(QStringLiteral("非有效状态，不能入账！"), QStringLiteral("提示"));
        return false;
    }
    return true;
}

void CounterScreen::foodChanged()
{
    if (!m_posMaster || !mayAddDish())
        return;
    auto* m = menu();
    if (auto item = counter::chosenItem(m))
        addDish(item, m->chosenNum(), false);
}

bool CounterScreen::dishAllowed(const model::PosPluAll&, const QString&, bool) { return true; }

// A dish chosen while another is still being sent is dropped, not queued. `item` must not be null,
// and m_posMaster has to be set, which the callers here ensure through mayAddDish().
void CounterScreen::addDish(const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool one)
{
    if (busy(m_adding) || !dishAllowed(*item, quantity, one))
        return;
    m_adding = true;
    const int bill = m_billSeq;
    std::weak_ptr<int> alive = m_alive;
    counter::saveDish(
        m_posMaster, tableNo, item, quantity, one,
        [this, alive, bill](rt::ResultEvent& e) {
            // An answer for an earlier bill returns before the flag is cleared: m_adding may by
            // now stand for a dish of the new bill.
            if (alive.expired() || bill != m_billSeq)
                return;
            m_adding = false;
            appendLines(e.result());
        },
        [this, alive](rt::FaultEvent*) {
            if (!alive.expired())
                m_adding = false;
        });
}

void CounterScreen::appendLines(const rt::Value& answer)
{
    // The totals grow by the new lines alone, so they must have matched m_lines before.
    counter::takeNewLines(answer, *m_lines, [this](const rt::Value& v) { addToTotals(v); });
    m_list->setDataProvider(m_lines);
    showTotals(m_sumsStyle.plainAfterDish);
    // the bill changed: the amount due computed before is no longer its own,
    // and a payment form opened on it is closed
    leaveSettlingForm();
    // The jump to the last page, where the new lines stand, is deferred so that the list can take
    // them in first. The page is at least 1.
    std::weak_ptr<int> alive = m_alive;
    callLater([this, alive] {
        if (!alive.expired())
            m_list->setCurrentPage(std::max(1, m_list->totalPage()));
    });
}

// ---- the lines ----

std::shared_ptr<rt::Object> CounterScreen::selectedLine() const { return m_list->selectedItem().asObject(); }

bool CounterScreen::linesOpen() const { return m_posMaster && m_posMaster->sta() != QLatin1String("O"); }

void CounterScreen::lineChanged()
{
    auto line = selectedLine();
    if (!line) {
        closePanel();
        return;
    }
    if (!linesOpen())
        return;
    // The listeners look up the selection when they run, so they act on the line chosen then and
    // not on the `line` of the call that made the panel.
    counter::showLinePanel(*this, m_shape.leftWidth, m_panel, {m_posMaster, tableNo, line, m_lines, true},
                           [this](ruvo::UIComponent& panel) {
                               panel.addEventListener(IOrderOperationPanel::DEAL_BACK, [this](rt::Event&) { dealBack(); });
                               panel.addEventListener(OrderOperationView::KC_DESC_BACK, [this](rt::Event&) { kcDescBack(); });
                               panel.addEventListener(IOrderOperationPanel::ADD_RE_POS_ORDER,
                                                      [this](rt::Event&) { addRePosOrder(); });
                               panel.addEventListener(OrderOperationView::NEGATIVE_POS_ORDER,
                                                      [this](rt::Event&) { negativePosOrder(); });
                           });
}

void CounterScreen::closePanel() { counter::closeLinePanel(m_panel); }

// Used after the lines have changed: the selection is dropped, the amount due no longer counts as
// fresh, and the bill is read again. kcDescBack() only reads it again and leaves the other two as
// they are.
void CounterScreen::dealBack()
{
    m_list->setSelectedIndex(-1);
    m_dueFresh = false;
    getMaster();
}

void CounterScreen::kcDescBack() { getMaster(); }

// Here a PosOrder counts as unsent, which makes lineDish() look under `pluCode`; any other line is
// looked up by `code`.
bool CounterScreen::unsentForRedo(const rt::Value& line) const { return line.as<model::PosOrder>() != nullptr; }

void CounterScreen::addRePosOrder()
{
    if (!mayAddDish())
        return;
    auto line = selectedLine();
    auto* m = menu();
    if (!line || !m)
        return;
    const rt::Value l(line);
    // `one` is true, so the empty quantity is not used: a line of 3 is repeated as one portion.
    if (auto dish = counter::lineDish(*m, l, unsentForRedo(l)))
        addDish(dish, QString(), true);
}

void CounterScreen::negativePosOrder()
{
    auto line = selectedLine();
    if (!line || !m_posMaster)
        return;
    const rt::Value l(line);
    // the exact quantity taken back: never more than the line holds
    const QString quantity = negatedQuantity(field(l, QStringLiteral("number")));
    if (quantity.isEmpty())
        return;
    // A PosOrder goes as type "1", any other line as "0". The lines are not changed here: the
    // answer runs dealBack(), which reloads the bill, provided it is still the same one.
    const QString type = l.as<model::PosOrder>() ? QStringLiteral("1") : QStringLiteral("0");
    std::weak_ptr<int> alive = m_alive;
    const int bill = m_billSeq;
    service::PosPluFacade::updateCahngeNum(m_posMaster, tableNo, type, field(l, QStringLiteral("id")), QString(""),
                                           quantity, [this, alive, bill](rt::ResultEvent&) {
                                               if (!alive.expired() && bill == m_billSeq)
                                                   dealBack();
                                           });
}

} // namespace views
