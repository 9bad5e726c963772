/*
 * Offers the outlets in a panel that folds out under a caption strip and announces the chosen one
 * with FILTER_EVENT. createChildren() starts a one-shot timer whose handler asks the server for
 * the outlets; the answer fills m_outlets, which feeds the list and also sets the height of the
 * drawn panel. A click on the caption goes through setOpen(), which shows or hides the panel and
 * asks for a redraw.
 */
#include "view/fastfoodtakeaway/TableSelectViewFilterViewTakeAway.h"

#include "component/AppPageList.h"
#include "event/TableFilterEvent.h"
#include "renderer/HandListRenderer.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/time/Timer.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"
#include "service/PosTableFacade.h"
#include "theme/Theme.h"

#include <algorithm>
#include <cmath>

namespace views {

namespace {
// CounterBillList sets aside the same 380 pixels for this filter, so the two widths have to change
// together.
constexpr double kStrip = 40;
constexpr double kWidth = 380;
}

TableSelectViewFilterViewTakeAway::TableSelectViewFilterViewTakeAway() : m_outlets(rt::Array::make())
{
    setWidth(kWidth);
    setHeight(kStrip);
}

TableSelectViewFilterViewTakeAway::~TableSelectViewFilterViewTakeAway() = default;

void TableSelectViewFilterViewTakeAway::createChildren()
{
    ruvo::UIComponent::createChildren();
    m_panel = rt::make<ruvo::UIComponent>();
    // The panel hangs below the strip, outside the filter's own height of 40, and stays hidden
    // until setOpen(true).
    m_panel->setY(kStrip);
    m_panel->setVisible(false);
    addChild(m_panel);
    auto caption = rt::make<ruvo::Label>();
    caption->setText(QStringLiteral("营业点："));
    caption->setFontSize(14);
    caption->setX(10);
    caption->setY(10);
    caption->setWidth(80);
    caption->setHeight(24);
    m_panel->addChild(caption);
    m_list = rt::make<widgets::AppPageList>();
    m_list->setItemRendererClass(ruvo::ComponentClass::of<widgets::HandListRenderer>());
    m_list->setLabelField(QStringLiteral("descript"));
    // Three columns by four rows show 12 outlets a page. updateDisplayList() divides by the same
    // 3, so keep them equal.
    m_list->setColumns(3);
    m_list->setRows(4);
    m_list->setGap(6);
    m_list->setX(40);
    m_list->setY(40);
    m_list->setWidth(300);
    m_list->setHeight(160);
    m_list->setDataProvider(m_outlets);
    m_list->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) { outletChanged(); });
    m_panel->addChild(m_list);

    m_caption = rt::make<ruvo::Label>();
    m_caption->setText(QStringLiteral("营业点"));
    m_caption->setFontSize(14);
    m_caption->setTextAlign(QStringLiteral("right"));
    // The caption runs from 380 - 200 = 180 to 370, which leaves 10 pixels at the right edge.
    m_caption->setX(kWidth - 200);
    m_caption->setY(10);
    m_caption->setWidth(190);
    m_caption->setHeight(24);
    m_caption->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { setOpen(!m_open); });
    addChild(m_caption);

    // the outlets, once, a moment after the filter is made
    m_timer = std::make_shared<rt::Timer>(300, 1);
    // Tested when the timer fires and again when the server answers, because the filter may be
    // destroyed during either wait.
    std::weak_ptr<int> alive = m_alive;
    m_timer->addEventListener(QStringLiteral("timer"), [this, alive](rt::Event&) {
        if (alive.expired())
            return;
        PosTableFacade::getPosPccode([this, alive](rt::ResultEvent& e) {
            if (alive.expired())
                return;
            // Entries that are not objects are dropped, since the list and outletChanged() read
            // named fields from each one.
            auto list = rt::Array::make();
            if (const auto a = e.result().asArray())
                for (const rt::Value& v : a->items())
                    if (v.isObject())
                        list->push(v);
            m_outlets = list;
            m_list->setDataProvider(m_outlets);
            // The panel's height depends on the number of outlets, so a panel already open must be
            // drawn again.
            invalidateDisplayList();
        });
    });
    m_timer->start();
}

void TableSelectViewFilterViewTakeAway::setOpen(bool open)
{
    m_open = open;
    if (m_panel)
        m_panel->setVisible(open);
    invalidateDisplayList();
}

QString TableSelectViewFilterViewTakeAway::captionText() const { return m_caption ? m_caption->text() : QString(); }

void TableSelectViewFilterViewTakeAway::outletChanged()
{
    // With no outlet selected, the caption stays as it is and no event goes out.
    const rt::Value chosen = m_list->selectedItem();
    if (!chosen.isObject())
        return;
    const rt::Value descript = chosen.get(QStringLiteral("descript"));
    m_caption->setText(descript.isNullOrUndefined() ? QString() : descript.toString());
    // The event lives on the stack for the dispatch only, so a listener must copy what it needs,
    // as CounterBillList does with both codes.
    model::TableFilterEvent e(FILTER_EVENT);
    const rt::Value code = chosen.get(QStringLiteral("code"));
    e.pccode = code.isNullOrUndefined() ? QString() : code.toString();
    e.typecode = QStringLiteral("all");
    dispatchEvent(e);
}

void TableSelectViewFilterViewTakeAway::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    // the strip takes the pointer; the panel is drawn only while open
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, kWidth, kStrip);
    g.endFill();
    if (m_open && m_panel) {
        // Each row of three outlets takes 46 pixels: 13 outlets need 5 rows, giving 100 + 230 =
        // 330. Two rows come to 192 and are raised to the minimum of 200. An empty list counts as
        // one row.
        const double rows = std::max(1.0, std::ceil(double(m_outlets->length()) / 3.0));
        const double h = std::max(200.0, 100 + rows * 46);
        auto& pg = m_panel->graphics();
        // A closed panel keeps its old drawing; setOpen() asks for a redraw, so it is renewed on
        // opening.
        pg.clear();
        pg.lineStyle(1, widgets::Theme::THEME_COLOR_BLUE, 1);
        pg.beginFill(0xFFFFFF, 1);
        pg.drawRect(0, 0, kWidth, h);
        pg.endFill();
        pg.lineStyle();
    }
}

} // namespace views
