/*
 * Keeps an outlet choice and a table-type choice and reports both together in one event whenever
 * either changes. Both lists carry "所有" at index 0, and the change handlers rely on that position
 * to mean no restriction. Opening and closing only toggles visibility and redraws;
 * updateDisplayList then sets the component's own height from the number of choices. Clicks reach
 * it by two ways, its own listener for the label and a stage listener that closes the panel from
 * outside. Delayed and remote callbacks check m_alive before using the component.
 */
#include "view/tableselectview/TableSelectViewFilterView.h"

#include "event/TableFilterEvent.h"
#include "renderer/HandListRenderer.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "ruvo/layout/PaddedLayout.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/remoting/RemotingEvents.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "service/PosTableFacade.h"
#include "theme/Theme.h"

#include <algorithm>
#include <cmath>

using widgets::Theme;

namespace views {

namespace {

// The list spans x 80 to 380, the full width of the component. Three cells take 3*90 + 2*5 = 280
// of its 300, and a fourth would need 375, so kPerRow has to follow any change of these sizes.
constexpr double kListX = 80;
constexpr double kListW = 300;
constexpr double kCellW = 90, kCellH = 40, kGap = 5;
constexpr int kPerRow = 3;

// A choice of a filter list: the standard picker cell at the filter's size.
class FilterCell : public widgets::HandListRenderer {
public:
    FilterCell()
    {
        setWidth(kCellW);
        setHeight(kCellH);
    }
};

std::shared_ptr<ruvo::Label> caption(const QString& text)
{
    auto l = rt::make<ruvo::Label>();
    l->setText(text);
    l->setFontSize(14);
    l->setColor(Theme::DEFAULT_COLOR_BLACK);
    l->setMouseEnabled(false);
    return l;
}

std::shared_ptr<ruvo::ButtonGroup> choiceList(bool multiple)
{
    auto g = rt::make<ruvo::ButtonGroup>();
    auto layout = std::make_shared<ruvo::HorizontalOrderLayout>();
    layout->setGap(kGap);
    g->setLayout(layout);
    g->setItemRendererClass(ruvo::ComponentClass::of<FilterCell>());
    g->setLabelField(QStringLiteral("descript"));
    g->setAllowMultipleSelection(multiple);
    g->setWidth(kListW);
    g->setDataProvider(rt::Array::make());
    return g;
}

// "所有" first, then the server's records.
std::shared_ptr<rt::Array> withAll(const rt::Value& answer)
{
    // Builds a new array, leaving the server's answer unaltered; every server record therefore
    // sits one index higher than in the answer.
    auto out = rt::Array::make();
    auto all = rt::Object::make();
    all->set(QStringLiteral("code"), rt::Value(QStringLiteral("all")));
    all->set(QStringLiteral("descript"), rt::Value(QStringLiteral("所有")));
    out->push(rt::Value(all));
    if (const auto list = answer.asArray())
        for (const auto& r : list->items())
            out->push(r);
    return out;
}

// An index outside the data, such as -1 for no selection, gives an empty string.
QString codeAt(const ruvo::ButtonGroup& list, int index)
{
    const auto data = list.dataProvider();
    if (!data || index < 0 || std::size_t(index) >= data->length())
        return QString();
    const rt::Value v = data->at(std::size_t(index)).get(QStringLiteral("code"));
    return v.isNullOrUndefined() ? QString() : v.toString();
}

} // namespace

TableSelectViewFilterView::TableSelectViewFilterView()
{
    setWidth(WIDTH);
    setHeight(STRIP);
}

TableSelectViewFilterView::~TableSelectViewFilterView()
{
    // The stage is held weakly, so it may already be gone; if it is not, the listener must be
    // taken off before this object dies.
    if (auto st = m_stage.lock())
        st->removeEventListener(rt::MouseEvent::CLICK, this, &TableSelectViewFilterView::stageClicked);
}

void TableSelectViewFilterView::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_toggle = caption(QStringLiteral("营业点"));
    m_toggle->setTextAlign(QStringLiteral("center"));
    m_toggle->setX(WIDTH - 80);
    m_toggle->setY(10);
    m_toggle->setWidth(80);
    m_toggle->setHeight(30);
    addChild(m_toggle);

    m_outletCaption = caption(QStringLiteral("营业点："));
    addChild(m_outletCaption);
    m_outlets = choiceList(true);
    m_outlets->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { outletsChanged(); });
    addChild(m_outlets);
    m_typeCaption = caption(QStringLiteral("桌类别："));
    addChild(m_typeCaption);
    m_types = choiceList(false);
    m_types->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { typesChanged(); });
    addChild(m_types);

    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) {
        // Clicks on the lists inside the panel also bubble up to here, so the target is checked
        // first and then the pointer: only x from 300 and y below 40, the label's corner, toggles
        // the panel.
        if (e.target() == this || e.target() == m_toggle.get()) {
            const QPointF p = globalToLocal(QPointF(stage() ? stage()->pointerX() : 0, stage() ? stage()->pointerY() : 0));
            if (p.x() >= WIDTH - 80 && p.y() < STRIP)
                toggle();
        }
    });
    // Must follow the creation of the lists and captions, which it hides.
    setOpen(false);

    // The timer can fire after the component is destroyed; the weak token detects that.
    std::weak_ptr<int> alive = m_alive;
    rt::setTimeout([this, alive] {
        if (!alive.expired())
            load();
    }, 300);
}

void TableSelectViewFilterView::load()
{
    std::weak_ptr<int> alive = m_alive;
    // The two requests are independent and may be answered in either order. An answer that is not
    // an array leaves its list as it was.
    PosTableFacade::getPosPccode([this, alive](rt::ResultEvent& e) {
        if (alive.expired() || !e.result().asArray())
            return;
        // The remembered choices are indices into the old data and would mean other outlets in the
        // new one.
        m_outletChoices.clear();
        m_outlets->setDataProvider(withAll(e.result()));
        invalidateDisplayList();
    });
    PosTableFacade::getTableType([this, alive](rt::ResultEvent& e) {
        if (alive.expired() || !e.result().asArray())
            return;
        m_types->setDataProvider(withAll(e.result()));
        invalidateDisplayList();
    });
}

void TableSelectViewFilterView::setOpen(bool open)
{
    m_open = open;
    // The null check allows a call before createChildren has built these parts.
    for (rt::DisplayObject* d : std::initializer_list<rt::DisplayObject*>{
             m_outletCaption.get(), m_outlets.get(), m_typeCaption.get(), m_types.get()})
        if (d)
            d->setVisible(open);
    // The stage listener is added at the first opening with a stage present and then kept until
    // destruction; a filled m_stage prevents a second registration.
    if (open && !m_stage.lock() && stage()) {
        auto* st = stage();
        m_stage = st->sharedFromThis();
        st->addEventListener(rt::MouseEvent::CLICK, this, &TableSelectViewFilterView::stageClicked);
    }
    invalidateDisplayList();
}

void TableSelectViewFilterView::stageClicked(rt::Event& e)
{
    if (!m_open)
        return;
    auto* node = dynamic_cast<rt::DisplayObject*>(e.target());
    // Walks up from the clicked node; meeting this component means the click was inside and the
    // panel stays open. That also covers the click that has just opened it, which would otherwise
    // close it again on reaching the stage.
    for (auto* n = node; n; n = n->parent())
        if (n == this)
            return;
    setOpen(false);
}

// Rebuilds the choice in order of choosing and keeps "所有" exclusive. With {3} remembered and 1 and
// 3 now marked, the result is {3, 1}. Choosing 0 next reduces it to {0}; choosing 2 after that
// gives {2}. Removing a mark adds nothing, so the rest simply keep their order.
void TableSelectViewFilterView::outletsChanged()
{
    std::vector<int> now;
    if (auto chosen = m_outlets->selectedIndices())
        now = *chosen;
    // keep the order of choice: earlier choices first, the new one last
    std::vector<int> ordered;
    for (int i : m_outletChoices)
        if (std::find(now.begin(), now.end(), i) != now.end())
            ordered.push_back(i);
    int added = -1;
    for (int i : now)
        if (std::find(ordered.begin(), ordered.end(), i) == ordered.end()) {
            ordered.push_back(i);
            added = i;
        }
    if (added == 0) {
        // 所有 chosen last: it alone stays marked
        ordered = {0};
    } else {
        // An outlet was added or a mark removed, so "所有" can no longer stand beside the others.
        ordered.erase(std::remove(ordered.begin(), ordered.end(), 0), ordered.end());
    }
    m_outletChoices = ordered;
    // The list's marks are corrected only if they differ from the result, for instance when "所有"
    // was dropped.
    if (ordered != now)
        m_outlets->setSelectedIndices(std::make_shared<std::vector<int>>(ordered));
    QStringList codes;
    for (int i : ordered)
        if (i != 0)
            codes << codeAt(*m_outlets, i);
    // Empty codes cover both "所有" alone and no mark at all, so clearing the last outlet also sends
    // "all".
    m_pccode = codes.isEmpty() ? QStringLiteral("all") : codes.join(QLatin1Char(','));
    send();
}

void TableSelectViewFilterView::typesChanged()
{
    const int i = m_types->selectedIndex();
    // Index 0 is "所有" and -1 is no selection; both lift the restriction.
    m_typecode = i <= 0 ? QStringLiteral("all") : codeAt(*m_types, i);
    send();
}

void TableSelectViewFilterView::send()
{
    auto e = std::make_shared<model::TableFilterEvent>(FILTER_EVENT);
    e->pccode = m_pccode;
    e->typecode = m_typecode;
    dispatchEvent(e);
}

double TableSelectViewFilterView::listHeight(const ruvo::ButtonGroup& list) const
{
    const int n = list.dataLength();
    if (n == 0)
        return kCellH;
    // The division is done in double so that a part-filled row counts: 7 choices give 3 rows and
    // 3*40 + 2*5 = 130. An empty list still takes one cell's height.
    const int rows = int(std::ceil(double(n) / kPerRow));
    return rows * kCellH + (rows - 1) * kGap;
}

void TableSelectViewFilterView::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    const double w = WIDTH;
    if (!m_open) {
        // Gives back the height the open panel had taken.
        setHeight(STRIP);
        // the label takes the clicks
        g.beginFill(Theme::DEFAULT_COLOR_WHITE, 0);
        g.drawRect(w - 80, 10, 80, 30);
        g.endFill();
        return;
    }
    const double outletsH = listHeight(*m_outlets), typesH = listHeight(*m_types);
    // With 7 outlets (130) and 4 types (85) the body is 100+130+85 = 315 and the component 355
    // high. The types then start at 60+130+20 = 210 and end at 295, inside the panel. Short lists
    // get a body of 200.
    const double bodyH = std::max(200.0, 100 + outletsH + typesH);
    const double top = STRIP + 20;
    m_outletCaption->setX(10);
    m_outletCaption->setY(top);
    m_outletCaption->setWidth(70);
    m_outletCaption->setHeight(kCellH);
    m_outlets->setX(kListX);
    m_outlets->setY(top);
    m_outlets->setHeight(outletsH);
    m_typeCaption->setX(10);
    m_typeCaption->setY(top + outletsH + 20);
    m_typeCaption->setWidth(70);
    m_typeCaption->setHeight(kCellH);
    m_types->setX(kListX);
    m_types->setY(top + outletsH + 20);
    m_types->setHeight(typesH);
    setHeight(STRIP + bodyH);

    // the label's tab and the panel as one outlined shape
    g.lineStyle(2, Theme::THEME_COLOR_BLUE, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    // Runs round the tab at the upper right and down round the body. The inset of 1 at the outer
    // edges keeps the line, 2 thick, within the component's bounds.
    g.moveTo(w - 80, 10);
    g.lineTo(w - 1, 10);
    g.lineTo(w - 1, STRIP + bodyH - 1);
    g.lineTo(1, STRIP + bodyH - 1);
    g.lineTo(1, STRIP);
    g.lineTo(w - 80, STRIP);
    g.lineTo(w - 80, 10);
    g.endFill();
    g.lineStyle();
}

} // namespace views
