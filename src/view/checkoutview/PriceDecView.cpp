/*
 * Whole-bill discount dialog with two tabs, one for picking a listed mode and one for typing a
 * rate. showTab keeps m_tab, the tab buttons and the visible parts in step, and confirm uses m_tab
 * to decide what is sent. initPage returns to the mode tab and preselects the bill's mode, so the
 * opener sets mode before calling it. Both kinds of change pass through the base's chooseTarget
 * and end in done.
 */
#include "view/checkoutview/PriceDecView.h"

#include "component/CalculateView.h"
#include "component/CusAlert.h"
#include "component/ModeTitleTextInput.h"
#include "component/ThemeButtonGroupButton.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "service/PosMasterFacade.h"
#include "shell/UserPosAuthUtil.h"
#include "util/cache/PosIpUtil.h"
#include "view/PopUpParts.h"

namespace views {

namespace {
constexpr double kWidth = 420, kHeight = 560, kTop = 60;

class DecTabButton : public widgets::ThemeButtonGroupButton {
public:
    DecTabButton()
    {
        setWidth(120);
        setHeight(40);
        setFontSize(15);
    }
};

// A discount mode: the standard picker cell at 185 x 45.
class HandListRenderer5 : public widgets::HandListRenderer {
public:
    HandListRenderer5()
    {
        setWidth(185);
        setHeight(45);
    }
};
} // namespace

PriceDecView::PriceDecView()
{
    setWidth(kWidth);
    setHeight(kHeight);
}

void PriceDecView::createChildren()
{
    // The base makes the rate row and keypad, which showTab at the end of this method shows or
    // hides.
    PriceDecDialog::createChildren();
    m_tabs = rt::make<ruvo::ButtonGroup>();
    m_tabs->setItemRendererClass(ruvo::ComponentClass::of<DecTabButton>());
    m_tabs->setRequestSelection(true);
    m_tabs->setDataProvider(rt::Array::make({rt::Value(QStringLiteral("优惠模式")), rt::Value(QStringLiteral("任意折扣"))}));
    m_tabs->setSelectedIndex(ModeTab);
    m_tabs->setX(20);
    m_tabs->setY(10);
    m_tabs->setWidth(240);
    m_tabs->setHeight(40);
    // An index other than the rate tab's, such as -1 for none, counts as the mode tab.
    m_tabs->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        showTab(m_tabs->selectedIndex() == RateTab ? RateTab : ModeTab);
    });
    addChild(m_tabs);

    m_modes = rt::make<ruvo::ButtonGroup>();
    auto grid = std::make_shared<ruvo::TileLayout>();
    grid->setColumns(2);
    grid->setGap(10);
    m_modes->setLayout(grid);
    m_modes->setItemRendererClass(ruvo::ComponentClass::of<HandListRenderer5>());
    m_modes->setLabelField(QStringLiteral("descript"));
    m_modes->setDataProvider(rt::Array::make());
    m_modes->setX(20);
    m_modes->setY(kTop + 10);
    // Just wide enough for two 185 cells and the gap of 10, 380 in all.
    m_modes->setWidth(2 * 185 + 10);
    addChild(m_modes);
    showTab(ModeTab);
}

void PriceDecView::updateDisplayList()
{
    PriceDecDialog::updateDisplayList();
    // The rate row starts at 70, the same height as the mode grid; they may share the place
    // because showTab shows one of them at a time.
    placeRate(kTop + 10);
    const double w = contentWidth() > 0 ? contentWidth() : width();
    const double h = contentHeight() > 0 ? contentHeight() : height() - headerHeight();
    const double y = h - 55;
    // Leaves 40 between the buttons, centred: with w = 420, OK runs from 100 to 190 and cancel
    // from 230 to 320.
    m_ok->setX(w / 2 - 110);
    m_cancel->setX(w / 2 + 20);
    for (auto* b : {m_ok.get(), m_cancel.get()}) {
        b->setWidth(90);
        b->setHeight(40);
        b->setY(y);
    }
}

bool PriceDecView::setOwnField(const QString& name, const rt::Value& value)
{
    if (name != QLatin1String("mode"))
        return false;
    mode = value.isNullOrUndefined() ? QString() : value.toString();
    return true;
}

// m_tab is set even before the parts exist; the rest needs them.
void PriceDecView::showTab(Tab t)
{
    m_tab = t;
    if (!m_tabs)
        return;
    m_tabs->setSelectedIndex(t);
    const bool rates = t == RateTab;
    m_modes->setVisible(!rates);
    m_rate->setVisible(rates);
    m_keypad->setVisible(rates);
    // The row is filled from dec again each time the rate tab is shown, so a rate typed earlier is
    // replaced.
    if (rates)
        fillRate();
}

void PriceDecView::initPage()
{
    if (!m_tabs)
        return;
    showTab(ModeTab);
    const auto modes = PosIpUtil::getCodeBaseByParentCode(kModes);
    // Without cached modes the grid gets an empty list, and the loop below has nothing to walk.
    const auto list = modes ? modes : rt::Array::make();
    m_modes->setDataProvider(list);
    // -1 leaves no cell selected when the bill has no mode or its code is not listed. The loop
    // does not stop at a match, so of two rows with the same code the later one is selected.
    int at = -1;
    if (!mode.isEmpty())
        for (std::size_t i = 0; i < list->length(); ++i)
            if (fieldText(list->at(i), QStringLiteral("code")) == mode)
                at = int(i);
    m_modes->setSelectedIndex(at);
}

void PriceDecView::confirm()
{
    if (!m_tabs)
        return;
    const QString typed = rate();
    if (refused(typed))
        return;
    std::weak_ptr<int> guard = alive();
    // Shared by both requests. The guard is tested first because the answer may come after the
    // dialog is gone, when done would work on a dead object.
    auto finish = [this, guard](rt::ResultEvent&) {
        if (!guard.expired())
            done();
    };
    if (m_tab == RateTab) {
        // "1" grants the right; another answer is itself the text shown to the user, and nothing
        // is sent.
        const QString right = UserPosAuthUtil::checkUserPosAuthByCode(kRight);
        if (right != QLatin1String("1")) {
            widgets::CusAlert::show(right, UserPosAuthUtil::ALERT_TITLE);
            return;
        }
        // typed is captured by value, so what is sent is the text that was tested, even if the row
        // changes while the linked-bills question is open.
        chooseTarget([typed, finish](const QString& target) {
            PosMasterFacade::updatePosDec(target, typed, QString(), QString(), finish);
        });
        return;
    }
    // Read before the question for the same reason: a later change of selection does not alter the
    // code that is sent.
    const QString code = fieldText(m_modes->selectedItem(), QStringLiteral("code"));
    // With no mode picked nothing is sent and the dialog stays open.
    if (m_modes->selectedIndex() < 0)
        return;
    chooseTarget([code, finish](const QString& target) { PosMasterFacade::updatePosMode(target, code, finish); });
}

} // namespace views
