/*
 * Supplies the common parts of the query pop-ups: captions, two rows of toggles, the buttons, the
 * layout arithmetic and the closing. A derived panel calls addChoiceRows first, then addButtons,
 * and hands the callbacks made by fill to its loads. Each answer that arrives replaces a row's
 * records and asks for a new layout, in which choicesHeight and placeRows make room for them.
 */
#include "view/tableselectview/pages/ChoiceQueryPanel.h"

#include "component/NoButton.h"
#include "component/YesButton.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "ruvo/layout/PaddedLayout.h"
#include "ruvo/manager/PopUpManager.h"
#include "theme/Theme.h"

#include <algorithm>

namespace views {

namespace {

constexpr double kCellW = 100, kCellH = 40, kGap = 6;
// the rows' width: the panel less the captions and the margins
constexpr double kInner = ChoiceQueryPanel::kWidth - ChoiceQueryPanel::kCaptionW - 30;

class ChoiceCell : public widgets::HandListRenderer {
public:
    ChoiceCell()
    {
        setWidth(kCellW);
        setHeight(kCellH);
    }
};

std::shared_ptr<ruvo::ButtonGroup> choices(bool multiple)
{
    auto g = rt::make<ruvo::ButtonGroup>();
    auto layout = std::make_shared<ruvo::HorizontalOrderLayout>();
    layout->setGap(kGap);
    g->setLayout(layout);
    g->setItemRendererClass(ruvo::ComponentClass::of<ChoiceCell>());
    g->setLabelField(QStringLiteral("descript"));
    if (multiple)
        g->setAllowMultipleSelection(true);
    // Until its answer arrives the row has an empty list, which choicesHeight counts as one line.
    g->setDataProvider(rt::Array::make());
    return g;
}

} // namespace

// An answer that is no list gives an empty array, not a null one.
std::shared_ptr<rt::Array> choiceRecords(const rt::Value& answer)
{
    auto out = rt::Array::make();
    if (const auto list = answer.asArray())
        for (const auto& r : list->items())
            out->push(r);
    return out;
}

ChoiceQueryPanel::ChoiceQueryPanel()
{
    setTitle(QStringLiteral("请选择查询条件"));
    setWidth(kWidth);
}

ChoiceQueryPanel::~ChoiceQueryPanel() = default;

void ChoiceQueryPanel::addChoiceRows(const QStringList& captions, bool multiple)
{
    for (const QString& caption : captions) {
        auto l = rt::make<ruvo::Label>();
        l->setText(caption);
        l->setFontSize(14);
        l->setColor(widgets::Theme::DEFAULT_COLOR_BLACK);
        l->setWidth(kCaptionW);
        l->setHeight(24);
        m_captions.push_back(l);
        addChild(l);
    }
    m_outlets = choices(multiple);
    m_shifts = choices(multiple);
    addChild(m_outlets);
    addChild(m_shifts);
}

void ChoiceQueryPanel::addButtons()
{
    m_ok = rt::make<widgets::YesButton>();
    m_ok->setLabel(QStringLiteral("确定"));
    m_ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { confirm(); });
    addChild(m_ok);
    m_cancel = rt::make<widgets::NoButton>();
    m_cancel->setLabel(QStringLiteral("取消"));
    m_cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { cancel(); });
    addChild(m_cancel);
}

std::function<void(rt::ResultEvent&)> ChoiceQueryPanel::fill(
    ruvo::ButtonGroup* row, std::function<std::shared_ptr<rt::Array>(const rt::Value&)> withRecords)
{
    // The callback may run after the panel is destroyed. It holds only a weak reference to m_alive
    // and tests it before touching `this` or `row`; `row` therefore has to be owned by this panel.
    std::weak_ptr<int> alive = m_alive;
    return [this, alive, row, withRecords = std::move(withRecords)](rt::ResultEvent& e) {
        if (!alive.expired()) {
            row->setDataProvider(withRecords(e.result()));
            invalidateDisplayList();
        }
    };
}

double ChoiceQueryPanel::choicesHeight(const ruvo::ButtonGroup& row)
{
    const int n = row.dataLength();
    // One gap is added to the width because the last cell of a line needs none after it: 506 / 106
    // gives 4 cells. Nine choices then take 3 lines and 3 * 46 = 138 pixels, and an empty row
    // still takes 46.
    const int perRow = std::max(1, int((kInner + kGap) / (kCellW + kGap)));
    return std::max(1, (n + perRow - 1) / perRow) * (kCellH + kGap);
}

double ChoiceQueryPanel::placeRows(double y, double gap, std::initializer_list<std::pair<ruvo::UIComponent*, double>> rows)
{
    std::size_t i = 0;
    for (const auto& [c, h] : rows) {
        // Captions are paired with rows by position and without a bounds check, so addChoiceRows
        // must have made at least as many as there are rows here, in the same order.
        m_captions[i]->setX(15);
        m_captions[i]->setY(y + 8);
        c->setX(15 + kCaptionW);
        c->setY(y);
        c->setWidth(kInner);
        c->setHeight(h);
        y += h + gap;
        ++i;
    }
    // The gap after the last row is included: one row of 46 placed from 15 with a gap of 12 gives
    // 73.
    return y;
}

void ChoiceQueryPanel::answer()
{
    // The callback gets no arguments, so confirm() has to store the choices in the panel before it
    // calls this.
    if (callBackFunction)
        callBackFunction();
    ruvo::PopUpManager::removePopUp(this);
}

void ChoiceQueryPanel::cancel() { ruvo::PopUpManager::removePopUp(this); }

} // namespace views
