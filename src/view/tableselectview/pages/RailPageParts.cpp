/*
 * Supplies the building blocks that list pages put together: factories for tabs, lists and
 * buttons, and helpers for binding, drawing and layout. Nothing is kept here between calls; pages
 * own what the factories return and pass it back to the helpers. The callbacks given to the
 * factories live inside the event listeners, so whatever they capture has to stay valid as long as
 * the control can fire.
 */
#include "view/tableselectview/pages/RailPageParts.h"

#include "component/AppPageList.h"
#include "component/YesButton.h"
#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/value/Array.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/ComponentClass.h"
#include "ruvo/event/UIEvent.h"
#include "theme/Theme.h"
#include "view/tableselectview/TableSelectViewButtonBarButton.h"

namespace views::railpage {

std::shared_ptr<ruvo::ButtonGroup> makeTabs(const std::shared_ptr<rt::Array>& tabs, double height)
{
    auto group = rt::make<ruvo::ButtonGroup>();
    group->setItemRendererClass(ruvo::ComponentClass::of<TableSelectViewButtonBarButton>());
    // A selection is required here, so the row does not fall back to no tab; the first one is
    // chosen once the records are in.
    group->setRequestSelection(true);
    group->setDataProvider(tabs);
    group->setSelectedIndex(0);
    group->setHeight(height);
    return group;
}

std::shared_ptr<widgets::AppPageList> makeList(const ruvo::ComponentClass* renderer, int rows, std::function<void()> tapped)
{
    auto list = rt::make<widgets::AppPageList>();
    list->setItemRendererClass(renderer);
    list->setColumns(1);
    list->setRows(rows);
    list->setDisplayItemRendererFull(true);
    list->setDataProvider(rt::Array::make());
    // An empty function would throw when called, so the listener is added only for a real one.
    if (tapped)
        list->addEventListener(ruvo::UIEvent::CHANGE, [tapped = std::move(tapped)](rt::Event&) { tapped(); });
    return list;
}

std::shared_ptr<widgets::YesButton> makeButton(const QString& label, double width, std::function<void()> pressed)
{
    auto b = rt::make<widgets::YesButton>();
    b->setLabel(label);
    b->setWidth(width);
    b->setHeight(38);
    b->setDoubleClickEnabled(false);
    b->addEventListener(rt::MouseEvent::CLICK, [pressed = std::move(pressed)](rt::Event&) { pressed(); });
    return b;
}

// Works in two steps: find the new position of the remembered key, then rebind. With chosenKey "C"
// and rows that went from A, B, C to C, A, the choice moves from index 2 to 0.
void bindKeepingChoice(widgets::AppPageList& list, const std::vector<rt::Value>& rows, QString& chosenKey,
                       const std::function<QString(const rt::Value&)>& keyOf)
{
    auto data = rt::Array::make();
    int at = -1;
    for (const rt::Value& r : rows) {
        // The first match wins when keys repeat. An empty chosenKey matches nothing, otherwise it
        // would pick the first row whose key is "".
        if (at < 0 && !chosenKey.isEmpty() && keyOf(r) == chosenKey)
            at = int(data->length());
        data->push(r);
    }
    // The caller's key is settled before the list is touched, so key and selection do not disagree
    // while the list changes.
    if (at < 0)
        chosenKey.clear();
    // The old index must not be applied to the new rows, hence the reset before the data and the
    // real index after it.
    list.setSelectedIndex(-1);
    list.setDataProvider(data);
    list.setSelectedIndex(at);
}

void drawBackground(rt::Graphics& g, double w, double h, double barH)
{
    // Without this, each redraw would add its shapes on top of the earlier ones.
    g.clear();
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(0, h - barH, w, barH);
    g.endFill();
}

void layOutButtons(const Buttons& buttons, double w, double barY, double barH)
{
    // Places the buttons from the last to the first, since only the right edge is fixed. With w =
    // 700 and two buttons 100 wide, the last sits at 585 and the first at 475.
    double x = w - 15;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        x -= (*it)->width();
        (*it)->setX(x);
        (*it)->setY(barY + (barH - (*it)->height()) / 2);
        x -= 10;
    }
}

// The first button with the label wins. The pointer does not own the button, so it is good only
// while the page holds it.
widgets::YesButton* buttonLabelled(const Buttons& buttons, widgets::YesButton* other, const QString& label)
{
    for (const auto& b : buttons)
        if (b->label() == label)
            return b.get();
    return other && other->label() == label ? other : nullptr;
}

} // namespace views::railpage
