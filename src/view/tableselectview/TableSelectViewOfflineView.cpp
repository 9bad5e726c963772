/*
 * Collects dishes in the shared LocalPlu::list before a table is known, and draws that list with
 * its totals beside a navigator whose view changes with the step. A tapped dish in the menu
 * browser appends a line, a tapped line opens the line panel, and 下单 puts the hand-over view in
 * the browser's place. When that view raises CACHE_ORDER, the list is emptied and the bill goes on
 * to the OrderView screen. The list control draws a snapshot of LocalPlu::list, so code that
 * changes the list has to call refresh() afterwards for rows and totals to follow.
 */
#include "view/tableselectview/TableSelectViewOfflineView.h"

#include "component/AppPageList.h"
#include "component/AppViewNavigator.h"
#include "component/CusAlert.h"
#include "component/NoButton.h"
#include "component/PageBar.h"
#include "component/ViewNotices.h"
#include "component/YesButton.h"
#include "entity/PosOrder.h"
#include "entity/PosPluAll.h"
#include "event/CacheOrderEvent.h"
#include "renderer/HaveOrderListHeaderRenderer.h"
#include "renderer/HaveOrderListRenderer.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "shell/LoginView.h"
#include "shell/UserPosAuthUtil.h"
#include "theme/Theme.h"
#include "util/cache/PosIpUtil.h"
#include "view/ScreenHandover.h"
#include "view/tableselectview/OfflineViewRightView.h"
#include "view/tableselectview/OrderOperationViewOffLine.h"
#include "view/tableselectview/OrderViewSelectViewOfflineView.h"
#include "view/tableselectview/StagedLines.h"

namespace views {

namespace {
// The column adds up from the top to 30 + 11 * 46 + 36 = 572, while the 56 high button bar hangs
// from the bottom, so the totals line stays uncovered from a view height of 628 on.
constexpr double kLeft = 300, kHeaderH = 30, kRowH = 46, kSumH = 36, kBarH = 56;
} // namespace

TableSelectViewOfflineView::TableSelectViewOfflineView()
{
    // The callback holds a bare this, so it first asks this token, which expires together with the
    // view.
    std::weak_ptr<int> alive = m_alive;
    rt::setTimeout([this, alive] {
        if (!alive.expired())
            refresh();
    }, OrderViewSelectViewOfflineView::kLoadDelayMs);
}

TableSelectViewOfflineView::~TableSelectViewOfflineView() = default;

void TableSelectViewOfflineView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_header = rt::make<widgets::HaveOrderListHeaderRenderer>();
    m_header->setWidth(kLeft);
    m_header->setHeight(kHeaderH);
    addChild(m_header);

    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::HaveOrderListRenderer>());
    m_list->setColumns(1);
    m_list->setRows(kRows);
    m_list->setDisplayItemRendererFull(true);
    // Empty until the delayed refresh() of the constructor fills it.
    m_list->setDataProvider(rt::Array::make());
    m_list->setY(kHeaderH);
    m_list->setWidth(kLeft);
    m_list->setHeight(kRows * kRowH);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { lineTapped(); });
    addChild(m_list);

    // 30 + 11 * 46 = 536, directly under the list.
    const double sumY = kHeaderH + kRows * kRowH;
    m_pager = rt::make<widgets::PageBar>();
    m_pager->setPageList(m_list);
    m_pager->setY(sumY);
    m_pager->setWidth(130);
    m_pager->setHeight(kSumH);
    addChild(m_pager);
    auto label = [&](const QString& t, double x, double w, bool bold) {
        auto l = rt::make<ruvo::Label>();
        l->setText(t);
        l->setFontSize(14);
        l->setBold(bold);
        l->setX(x);
        // Centres the 20 high text in the 36 high line: 536 + 8 = 544.
        l->setY(sumY + (kSumH - 20) / 2);
        l->setWidth(w);
        l->setHeight(20);
        addChild(l);
        return l;
    };
    m_sumLabel = label(QStringLiteral("合计"), 135, 40, true);
    m_sumNumber = label(QStringLiteral("0"), 175, 50, false);
    m_sumAmount = label(QStringLiteral("0"), 225, 70, false);
    m_sumAmount->setColor(0xFF0000);

    m_clear = rt::make<widgets::NoButton>();
    m_clear->setLabel(QStringLiteral("清空"));
    m_order = rt::make<widgets::YesButton>();
    m_order->setLabel(QStringLiteral("下单"));
    m_menu = rt::make<widgets::YesButton>();
    m_menu->setLabel(QStringLiteral("点菜"));
    for (const auto& b : {m_clear, m_order, m_menu}) {
        b->setWidth(130);
        b->setHeight(42);
        addChild(b);
    }
    m_clear->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { clear(); });
    m_order->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { order(); });
    m_menu->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { backToMenu(); });

    // Has to exist before showBrowser() below, which does nothing while m_nav is null; likewise
    // setMode() needs the three buttons made above.
    m_nav = rt::make<widgets::AppViewNavigator>();
    m_nav->setX(kLeft);
    addChild(m_nav);
    showBrowser();
    setMode(false);

    // the home screen shows the module each time it is chosen
    addEventListener(widgets::VIEW_SHOW, [this](rt::Event&) { initPage(); });
}

void TableSelectViewOfflineView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    // Drawing adds to what is already there, so without this the shapes of earlier sizes would
    // remain.
    g.clear();
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, kLeft, h);
    g.endFill();
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(0, h - kBarH, kLeft, kBarH);
    g.endFill();
    g.lineStyle(1, widgets::Theme::DEFAULT_COLOR_GRAY, 1);
    // A stroke of width 1 centred on 299.5 covers 299 to 300, the last pixel of the left column,
    // and stays clear of the navigator that starts at 300.
    g.moveTo(kLeft - 0.5, 0);
    g.lineTo(kLeft - 0.5, h);
    g.lineStyle();
    m_clear->setX(15);
    m_order->setX(155);
    // 点菜 takes the same place as 下单, because setMode() shows one of the two at a time.
    m_menu->setX(155);
    for (const auto& b : {m_clear, m_order, m_menu})
        b->setY(h - kBarH + (kBarH - 42) / 2);
    // A view narrower than the left column gives the navigator width 0 instead of a negative one.
    m_nav->setWidth(std::max(0.0, w - kLeft));
    m_nav->setHeight(h);
}

// Not owned here, and null until showBrowser() has first succeeded.
OrderViewSelectViewOfflineView* TableSelectViewOfflineView::browser() const { return m_browser; }

ruvo::UIComponent* TableSelectViewOfflineView::rightView() const { return m_nav ? m_nav->currentView() : nullptr; }

QString TableSelectViewOfflineView::totalNumber() const { return m_sumNumber ? m_sumNumber->text() : QString(); }
QString TableSelectViewOfflineView::totalAmount() const { return m_sumAmount ? m_sumAmount->text() : QString(); }

void TableSelectViewOfflineView::initPage()
{
    setMode(false);
    showBrowser();
}

// The key goes to whichever view is at the right if it can search, and is dropped otherwise.
void TableSelectViewOfflineView::doSearch(const QString& key)
{
    if (auto* s = dynamic_cast<ISearchView*>(rightView()))
        s->doSearch(key);
}

void TableSelectViewOfflineView::setMode(bool handOver)
{
    // Stored ahead of the check, so that handOverMode() is right even before the buttons exist.
    m_handOver = handOver;
    if (!m_order)
        return;
    m_order->setVisible(!handOver);
    m_menu->setVisible(handOver);
}

void TableSelectViewOfflineView::showBrowser()
{
    auto* b = m_nav ? m_nav->show<OrderViewSelectViewOfflineView>() : nullptr;
    if (b)
        m_browser = b;
    // The navigator may hand back a view it has shown before; a second listener on it would stage
    // one tap twice.
    if (b && !b->hasEventListener(OrderViewSelectViewOfflineView::FOOD_CHANGED))
        b->addEventListener(OrderViewSelectViewOfflineView::FOOD_CHANGED, [this](rt::Event&) { dishTapped(); });
}

// The check answers "1" for a granted right; another answer is taken as the message to show the
// user.
bool TableSelectViewOfflineView::mayStage()
{
    const QString answer = UserPosAuthUtil::checkUserPosAuthByCode(kRight);
    if (answer == QLatin1String("1"))
        return true;
    widgets::CusAlert::show(answer, QStringLiteral("提示信息:"));
    return false;
}

void TableSelectViewOfflineView::refresh()
{
    auto data = rt::Array::make();
    for (const auto& line : LocalPlu::list)
        data->push(rt::Value(std::static_pointer_cast<rt::Object>(line)));
    if (m_list) {
        // After a line is removed the old index could point at another line or past the end.
        // lineTapped() ignores -1, so this reset opens no panel.
        m_list->setSelectedIndex(-1);
        m_list->setDataProvider(data);
    }
    // Takes no rows from here, so the staged list must already be in its new state when refresh()
    // is called.
    const staged::Totals t = staged::totals();
    if (m_sumNumber) {
        m_sumNumber->setText(t.number);
        m_sumAmount->setText(t.amount);
    }
}

void TableSelectViewOfflineView::dishTapped()
{
    if (!mayStage())
        return;
    // Looked up anew instead of using m_browser, so that nothing is staged while another view is
    // at the right.
    auto* b = dynamic_cast<OrderViewSelectViewOfflineView*>(rightView());
    const auto dish = b ? b->foodList->selectedItem().as<model::PosPluAll>() : nullptr;
    if (!dish)
        return;
    // Each tap appends a line of its own: the same dish tapped twice gives two lines, nothing is
    // merged here.
    LocalPlu::list.push_back(staged::makeLine(*dish));
    refresh();
}

void TableSelectViewOfflineView::clear()
{
    LocalPlu::list.clear();
    refresh();
}

// Sends nothing itself and leaves the staged lines in place; they go in handedOver(), so 点菜 can
// still lead back to the menu with the list intact.
void TableSelectViewOfflineView::order()
{
    if (!mayStage())
        return;
    if (LocalPlu::list.empty()) {
        widgets::CusAlert::show(QStringLiteral("无暂存数据！"), QStringLiteral("提示"));
        return;
    }
    setMode(true);
    auto* v = m_nav->show<OfflineViewRightView>();
    if (v && !v->hasEventListener(OfflineViewRightView::CACHE_ORDER))
        v->addEventListener(OfflineViewRightView::CACHE_ORDER, [this](rt::Event& e) { handedOver(e); });
}

void TableSelectViewOfflineView::backToMenu()
{
    setMode(false);
    showBrowser();
}

void TableSelectViewOfflineView::lineTapped()
{
    // refresh() pushes the rows in the order of LocalPlu::list, so the index is also the position
    // there: the third line gives 2.
    const int index = m_list->selectedIndex();
    const auto line = m_list->selectedItem().as<model::PosOrder>();
    if (index < 0 || !line)
        return;
    auto* panel = m_nav->show<OrderOperationViewOffLine>();
    if (!panel)
        return;
    // One test is enough for both listeners, because they are added together.
    if (!panel->hasEventListener(OrderOperationViewOffLine::DEAL_BACK)) {
        panel->addEventListener(OrderOperationViewOffLine::DEAL_BACK, [this](rt::Event&) { refresh(); });
        panel->addEventListener(OrderOperationViewOffLine::REMOVE, [this](rt::Event&) { showBrowser(); });
    }
    // Index and line are set before initPage(), so that a panel shown earlier for another line
    // starts from the one just tapped.
    panel->selIndex = index;
    panel->selItem = line;
    panel->initPage();
}

void TableSelectViewOfflineView::handedOver(rt::Event& e)
{
    auto* done = dynamic_cast<model::CacheOrderEvent*>(&e);
    if (!done)
        return;
    BillHandover bill;
    bill.accnt = done->accnt;
    bill.tableNo = done->tableNo;
    bill.pcCode = done->pcCode;
    // Emptied before the screen changes, so the module holds no lines of the handed-over bill when
    // it is next shown. The mode is put back then too, by initPage() on VIEW_SHOW.
    LocalPlu::list.clear();
    refresh();
    const QString name = QStringLiteral("OrderView");
    if (auto* screen = LoginView::show(name))
        ScreenHandover::handBill(name, screen, bill);
}

} // namespace views
