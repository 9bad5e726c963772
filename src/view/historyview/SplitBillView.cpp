/*
 * Draws three columns of bill lines, moves lines from the first into the other two or splits the
 * bill evenly, and sends the resulting bills to the server. initPage clears the state and asks for
 * the bill; loaded fills the columns and decides whether 确定 is shown. Taps and pop-up answers
 * change m_columns first, then showLines or showColumn copies the result into the widgets. confirm
 * puts the question and send does the saving. Late answers are tested against m_alive for the
 * view's life and against m_loadSeq for the load they belong to.
 */
#include "view/historyview/SplitBillView.h"

#include "component/AppPageList.h"
#include "component/CusAlert.h"
#include "component/NoButton.h"
#include "component/PageBar.h"
#include "component/YesButton.h"
#include "dto/PosMasterDto.h"
#include "entity/BillRules.h"
#include "event/SplitNumEvent.h"
#include "renderer/HaveOrderListHeaderRenderer.h"
#include "renderer/HaveOrderListRenderer.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/PageList.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/manager/PopUpManager.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "service/PosMasterFacade.h"
#include "theme/Theme.h"
#include "view/historyview/SplitAmountSelectPanel.h"
#include "view/historyview/SplitNumberSelectPanel.h"
#include "view/orderview/OrderViewTableHeader.h"

namespace views {

namespace {
// The fixed measures of the layout. With kRows at 10 a list runs from y 100 (70 + 30) to 560 (100
// + 10 * 46), and the pager and the totals start there.
constexpr double kStripH = 70, kHeadH = 30, kRowH = 46, kSumH = 36, kButtonsW = 110, kGap = 6;
const QString kHint = QStringLiteral("提示");
} // namespace

SplitBillView::SplitBillView() = default;
SplitBillView::~SplitBillView() = default;

// Vertical positions and heights of the columns are fixed here. Column widths and x positions wait
// for updateDisplayList, because they depend on the width of the view.
void SplitBillView::createChildren()
{
    ruvo::UIComponent::createChildren();
    for (int c = 0; c < 3; ++c) {
        const auto i = std::size_t(c);
        m_strips[i] = rt::make<OrderViewTableHeader>();
        m_strips[i]->setHeight(kStripH);
        addChild(m_strips[i]);
        m_heads[i] = rt::make<widgets::HaveOrderListHeaderRenderer>();
        m_heads[i]->setY(kStripH);
        m_heads[i]->setHeight(kHeadH);
        addChild(m_heads[i]);
        auto list = rt::make<widgets::AppPageList>();
        list->setItemRendererClass(ruvo::ComponentClass::of<widgets::HaveOrderListRenderer>());
        list->setColumns(1);
        list->setRows(kRows);
        list->setDisplayItemRendererFull(true);
        list->setDataProvider(m_columns.lines(c));
        list->setY(kStripH + kHeadH);
        list->setHeight(kRows * kRowH);
        m_lists[i] = list;
        addChild(list);
        m_pagers[i] = rt::make<widgets::PageBar>();
        m_pagers[i]->setPageList(list);
        m_pagers[i]->setY(kStripH + kHeadH + kRows * kRowH);
        m_pagers[i]->setWidth(130);
        m_pagers[i]->setHeight(kSumH);
        addChild(m_pagers[i]);
        auto label = [&](const QString& t, bool bold) {
            auto l = rt::make<ruvo::Label>();
            l->setText(t);
            l->setFontSize(14);
            l->setBold(bold);
            // Centres the 20-high label in the 36-high totals row: 560 + 8 gives y 568.
            l->setY(kStripH + kHeadH + kRows * kRowH + (kSumH - 20) / 2);
            l->setHeight(20);
            addChild(l);
            return l;
        };
        m_sumLabels[i] = label(QStringLiteral("合计"), true);
        m_sumNumbers[i] = label(QStringLiteral("0"), false);
        m_sumAmounts[i] = label(QStringLiteral("0"), false);
        m_sumAmounts[i]->setColor(0xFF0000);
        if (c == SplitBillColumns::kSource) {
            // the source chooses one line; a second tap clears it (the list's own rule)
        } else {
            // c is captured by value because the loop variable is gone when the tap comes.
            list->addEventListener(rt::MouseEvent::CLICK, [this, c](rt::Event&) { targetTapped(c); });
        }
    }

    auto button = [this](const QString& label, bool yes) {
        std::shared_ptr<ruvo::Button> b;
        if (yes) b = rt::make<widgets::YesButton>();
        else b = rt::make<widgets::NoButton>();
        b->setLabel(label);
        b->setWidth(kButtonsW - 2 * kGap);
        b->setHeight(44);
        addChild(b);
        return b;
    };
    m_back = button(QStringLiteral("<<"), true);
    m_forward = button(QStringLiteral(">>"), true);
    m_amount = button(QStringLiteral("按金额分"), true);
    m_even = button(QStringLiteral("平分"), true);
    m_cancel = button(QStringLiteral("取消"), false);
    m_ok = button(QStringLiteral("确定"), true);
    // Paging stays hidden until numberChosen gets a count above three; up to three bills fit the
    // columns without it.
    m_back->setVisible(false);
    m_forward->setVisible(false);
    m_back->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { back(); });
    m_forward->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { forward(); });
    m_amount->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { byAmount(); });
    m_even->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { askNumber(SplitNumberSelectPanel::MASTER, QString()); });
    // Cancelling reloads the bill from the server instead of undoing single moves.
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { initPage(); });
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
}

// Places the columns from the current width and regroups the buttons. Code that shows or hides a
// button has to call invalidateDisplayList, or the group keeps its old spacing.
void SplitBillView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    const double w = width(), h = height();
    // The lower bound keeps the width from going negative while the view is narrower than the
    // button column.
    const double colW = std::max(0.0, (w - kButtonsW) / 3);
    auto& g = graphics();
    g.clear();
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.lineStyle(1, widgets::Theme::DEFAULT_COLOR_GRAY, 1);
    for (int c = 0; c < 3; ++c) {
        // The button column lies between the source and target 1. At width 1010 a column is 300
        // wide, and the three start at 0, 410 and 710.
        const double x = c == 0 ? 0 : colW + kButtonsW + (c - 1) * colW;
        const auto i = std::size_t(c);
        m_strips[i]->setX(x);
        m_strips[i]->setWidth(colW);
        m_heads[i]->setX(x);
        m_heads[i]->setWidth(colW);
        m_lists[i]->setX(x);
        m_lists[i]->setWidth(colW);
        m_pagers[i]->setX(x);
        m_sumLabels[i]->setX(x + 135);
        m_sumLabels[i]->setWidth(40);
        m_sumNumbers[i]->setX(x + 175);
        m_sumNumbers[i]->setWidth(60);
        m_sumAmounts[i]->setX(x + 235);
        // The amount starts 235 into the column and ends 5 before its edge, hence 240; a 300-wide
        // column leaves it 60.
        m_sumAmounts[i]->setWidth(std::max(0.0, colW - 240));
        // The half unit keeps the 1-wide line inside the column: at 299.5 it covers 299 to 300.
        g.moveTo(x + colW - 0.5, 0);
        g.lineTo(x + colW - 0.5, h);
        if (c == 0) {
            g.moveTo(x + colW + kButtonsW - 0.5, 0);
            g.lineTo(x + colW + kButtonsW - 0.5, h);
        }
    }
    g.lineStyle();
    // the shown buttons as one group in the middle of the column
    int shown = 0;
    for (const auto& b : {m_back, m_forward, m_amount, m_even, m_cancel, m_ok})
        if (b->visible()) ++shown;
    // Each button takes 44 plus a gap of 12, and the gap after the last one is given back. Four
    // shown buttons in a height of 600 start at (600 - 224 + 12) / 2 = 194. The group does not
    // rise above the strips.
    double y = std::max(kStripH, (h - shown * 56 + 12) / 2);
    // A hidden button gets a position too but does not advance y, so the shown ones close up.
    for (const auto& b : {m_back, m_forward, m_amount, m_even, m_cancel, m_ok}) {
        b->setX(colW + kGap);
        b->setY(y);
        if (b->visible()) y += 44 + 12;
    }
}

// Reads the label on the screen, not m_columns, so it tells what was last drawn. createChildren
// must have run.
QString SplitBillView::totalNumberText(int column) const { return m_sumNumbers[std::size_t(column)]->text(); }
QString SplitBillView::totalAmountText(int column) const { return m_sumAmounts[std::size_t(column)]->text(); }

// The label text is the key here, so renaming a button changes what callers must pass. Gives null
// for an unknown label and before the buttons exist.
ruvo::Button* SplitBillView::button(const QString& label) const
{
    for (const auto& b : {m_back, m_forward, m_amount, m_even, m_cancel, m_ok})
        if (b && b->label() == label) return b.get();
    return nullptr;
}

void SplitBillView::initPage()
{
    // m_ok is the last widget createChildren makes, so its presence means that all the others
    // exist.
    if (!m_ok)
        createChildren();
    // The old bill is cleared and redrawn before the request, so its lines are not on show while
    // the new one loads.
    m_columns.reset();
    m_saving = false;
    showColumns();
    // Numbers this load. If initPage runs twice quickly, the first callback holds 1 while
    // m_loadSeq is 2, and it stops, whether before its request or at its answer.
    const int seq = ++m_loadSeq;
    std::weak_ptr<int> alive = m_alive;
    callLater([this, alive, seq] {
        // alive must be tested first: m_loadSeq is read through this, which is gone once alive has
        // expired.
        if (alive.expired() || seq != m_loadSeq)
            return;
        PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, QStringLiteral("I"), [this, alive, seq](rt::ResultEvent& e) {
            if (!alive.expired() && seq == m_loadSeq)
                loaded(e.result());
        });
    });
}

void SplitBillView::loaded(const rt::Value& answer)
{
    // An answer that is no PosMasterDto becomes null in the cast, which load takes as no bill; 确定
    // is then hidden below.
    m_columns.load(std::dynamic_pointer_cast<model::PosMasterDto>(answer.asObject()), tableNo);
    showColumns();
    const QStringList refusals = m_columns.loadRefusals();
    for (const QString& r : refusals) widgets::CusAlert::show(r, kHint);
    // a load without a bill, or a bill that may not be split, cannot be confirmed
    m_ok->setVisible(m_columns.loaded() && refusals.isEmpty());
    invalidateDisplayList();
}

void SplitBillView::showColumns()
{
    for (int c = 0; c < 3; ++c) showColumn(c);
}

void SplitBillView::showLines(int c)
{
    const auto i = std::size_t(c);
    if (!m_lists[i])
        return;
    m_lists[i]->setDataProvider(m_columns.lines(c));
    // After a move the old index may name another line, so the choice is cleared and the next move
    // needs a new one.
    m_lists[i]->setSelectedIndex(-1);
    m_sumNumbers[i]->setText(m_columns.totalNumber(c));
    m_sumAmounts[i]->setText(m_columns.totalAmount(c));
}

// Redraws the lines, the totals and the strip. It is meant for changes that can replace a column's
// header, such as a load, an even split or paging; a move by hand needs only showLines.
void SplitBillView::showColumn(int c)
{
    const auto i = std::size_t(c);
    if (!m_lists[i])
        return;
    showLines(c);
    const auto& h = m_columns.header(c);
    // a target without a bill of the even split shows no strip (no table label)
    m_strips[i]->setVisible(h != nullptr);
    if (h) {
        m_strips[i]->setPosMaster(h);
        m_strips[i]->setTableNo(h->tableno());
        // Only the source strip gets the table numbers of the whole bundle; the targets show just
        // their own table.
        if (c == SplitBillColumns::kSource && m_columns.bundle())
            m_strips[i]->setTableNos(m_columns.bundle()->tablenos());
    } else {
        m_strips[i]->clear();
    }
}

// A tap on a target means "put the chosen source line here", so the target's own selection is
// cleared in every case, in the Moved case by showLines.
void SplitBillView::targetTapped(int target)
{
    const int chosen = m_lists[SplitBillColumns::kSource]->selectedIndex();
    switch (m_columns.tapTarget(target, chosen)) {
    case SplitBillColumns::Tap::Nothing:
        m_lists[std::size_t(target)]->setSelectedIndex(-1);
        return;
    case SplitBillColumns::Tap::Moved:
        showLines(SplitBillColumns::kSource);
        showLines(target);
        return;
    // The source selection is left standing on purpose: numberChosen reads it again when the
    // quantity arrives.
    case SplitBillColumns::Tap::AskQuantity:
        m_lists[std::size_t(target)]->setSelectedIndex(-1);
        askNumber(target == SplitBillColumns::kTarget1 ? SplitNumberSelectPanel::PLU_NUM1 : SplitNumberSelectPanel::PLU_NUM2,
                  m_columns.quantityOf(chosen));
        return;
    }
}

// pluNum is both the value the panel offers and the upper limit it checks; an even split has
// neither and passes an empty text.
void SplitBillView::askNumber(const QString& snType, const QString& pluNum)
{
    // a new panel each time, as a modal pop-up that a tap outside closes
    m_numberPanel = rt::make<SplitNumberSelectPanel>();
    m_numberPanel->snType = snType;
    m_numberPanel->pluNum = pluNum;
    m_numberPanel->addEventListener(SplitNumberSelectPanel::SPLIT_NUM_EVENT, [this](rt::Event& e) { numberChosen(e); });
    ruvo::PopUpManager::addPopUp(m_numberPanel, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(m_numberPanel);
    m_numberPanel->setFocus();
}

void SplitBillView::numberChosen(rt::Event& e)
{
    // The cast relies on SPLIT_NUM_EVENT being dispatched only with a SplitNumEvent, as the
    // panel's send does.
    const auto& ev = static_cast<model::SplitNumEvent&>(e);
    if (ev.snType == SplitNumberSelectPanel::MASTER) {
        // Only the whole part counts: "2.5" makes 2 bills.
        const int parts = int(model::bill::dec(ev.num).toLongLong());
        if (parts < 1)
            return;
        if (model::bill::dec(ev.num) > rt::Decimal(3)) {
            m_back->setVisible(true);
            m_forward->setVisible(true);
            invalidateDisplayList();
        }
        m_columns.splitEvenly(parts);
        showColumns();
        return;
    }
    // A cancelled panel sends a type that matches neither target, so it ends at -1 and nothing
    // changes.
    const int target = ev.snType == SplitNumberSelectPanel::PLU_NUM1   ? SplitBillColumns::kTarget1
                       : ev.snType == SplitNumberSelectPanel::PLU_NUM2 ? SplitBillColumns::kTarget2
                                                                      : -1;
    if (target < 0)
        return;
    m_columns.moveQuantity(target, m_lists[SplitBillColumns::kSource]->selectedIndex(), ev.num);
    showLines(SplitBillColumns::kSource);
    showLines(target);
}

void SplitBillView::forward()
{
    bool changed = false;
    // A refused step changes nothing and only shows the notice. The source column is left alone,
    // since paging moves only the two targets.
    if (!m_columns.forward(&changed)) {
        widgets::CusAlert::show(QStringLiteral("当前页已经为最后一页！"), kHint);
        return;
    }
    if (changed) {
        showColumn(SplitBillColumns::kTarget1);
        showColumn(SplitBillColumns::kTarget2);
    }
}

// Unlike forward, a step back reports no changed flag, so both targets are redrawn after each
// successful step.
void SplitBillView::back()
{
    if (!m_columns.back()) {
        widgets::CusAlert::show(QStringLiteral("当前页已经为最后一页！"), kHint);
        return;
    }
    showColumn(SplitBillColumns::kTarget1);
    showColumn(SplitBillColumns::kTarget2);
}

void SplitBillView::byAmount()
{
    // the amount is asked and checked; splitting by it is not offered
    m_amountPanel = rt::make<SplitAmountSelectPanel>();
    m_amountPanel->totleAmount = m_columns.amountBound();
    m_amountPanel->callBackFunction = [](const QString&) {};
    ruvo::PopUpManager::addPopUp(m_amountPanel, nullptr, true, true);
    ruvo::PopUpManager::centerPopUp(m_amountPanel);
    m_amountPanel->setFocus();
}

// The bills are tested before the question, so the user is not asked about a split that would not
// be sent.
void SplitBillView::confirm()
{
    if (m_saving || !m_ok->visible())
        return;
    if (!model::PosMasterDto::maySendSplit(m_columns.billsToSave()))
        return;
    std::weak_ptr<int> alive = m_alive;
    widgets::CusAlert::show(model::PosMasterDto::splitConfirmQuestion(), kHint, 4 | 8, nullptr,
                            [this, alive](ruvo::UIEvent& close) {
                                if (!alive.expired() && close.detail == ruvo::UIEvent::OK)
                                    send();
                            });
}

// Repeats the tests of confirm and collects the bills afresh, because the state may have changed
// while the question was open.
void SplitBillView::send()
{
    // one split per load: a second 确定 would send the same split of the same bill again
    if (m_saving || !m_ok->visible())
        return;
    const auto bills = m_columns.billsToSave();
    if (!model::PosMasterDto::maySendSplit(bills))
        return;
    auto list = rt::Array::make();
    for (const auto& b : bills) list->push(rt::Value(b));
    // Both locks are set before the request goes out. 确定 comes back only through loaded, so
    // another split needs a new load first.
    m_saving = true;
    m_ok->setVisible(false);
    invalidateDisplayList();
    std::weak_ptr<int> alive = m_alive;
    const int seq = m_loadSeq;
    PosMasterFacade::saveSplitPosMasterDto(m_columns.splitType(), accnt, tableNo, list, [this, alive, seq](rt::ResultEvent& e) {
        if (alive.expired())
            return;
        // A reload during the save has already reset m_saving for its own load, so an older answer
        // must not touch it. The answer text is shown all the same, because the save itself took
        // place.
        if (seq == m_loadSeq)
            m_saving = false;
        const rt::Value r = e.result();
        widgets::CusAlert::show(model::PosMasterDto::splitAnswerText(r.isNullOrUndefined() ? QString() : r.toString()), kHint);
    });
}

} // namespace views
