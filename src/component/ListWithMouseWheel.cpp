/*
 * Scrolls a list by the mouse wheel and restores the vertical position after the data is replaced.
 * Both paths clamp the target to the current scroll range.
 */
#include "component/ListWithMouseWheel.h"

#include <algorithm>

#include "runtime/events/MouseEvent.h"

namespace widgets {

ListWithMouseWheel::ListWithMouseWheel()
{
    addEventListener(rt::MouseEvent::MOUSE_WHEEL, this, &ListWithMouseWheel::onWheel);
}

void ListWithMouseWheel::onWheel(rt::Event& e)
{
    const int delta = static_cast<rt::MouseEvent&>(e).delta;
    if (verticalScrollEnabled) {
        // A delta of 3 moves the position back by 15. The inner max keeps the upper bound from
        // falling below the lower one, which std::clamp requires.
        const double p = std::clamp(verticalScrollPosition() - delta * 5.0, minVerticalScrollPosition(),
                                    std::max(minVerticalScrollPosition(), maxVerticalScrollPosition()));
        setVerticalScrollPosition(p);
    } else if (horizontalScrollEnabled) {
        const double p = std::clamp(horizontalScrollPosition() - delta * 5.0, minHorizontalScrollPosition(),
                                    std::max(minHorizontalScrollPosition(), maxHorizontalScrollPosition()));
        setHorizontalScrollPosition(p);
    }
}

void ListWithMouseWheel::setDataProvider(const std::shared_ptr<rt::Array>& v)
{
    // Must be read before the base class takes the new data.
    oldVP = verticalScrollPosition();
    ruvo::List::setDataProvider(v);
    // Deferred so that the range can reflect the new rows: an old position of 500 becomes 300 if
    // the maximum is now 300.
    callLater([this] {
        const double p = std::clamp(oldVP, minVerticalScrollPosition(),
                                    std::max(minVerticalScrollPosition(), maxVerticalScrollPosition()));
        setVerticalScrollPosition(p);
    }).descript = QStringLiteral("restoreVerticalScrollPosition");
}

} // namespace widgets
