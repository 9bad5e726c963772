/*
 * Creates and copies navigator requests, settling at construction which view a removal refers to.
 */
#include "event/BillListSortEvent.h"
#include "event/CacheOrderEvent.h"
#include "event/ChangeTableEvent.h"
#include "event/CheckOutEvent.h"
#include "event/CodeInputExEvent.h"
#include "event/HotelTransferQueryEvent.h"
#include "event/NavigatorEvent.h"
#include "event/PosPayChooseEvent.h"
#include "event/QueryViewEvent.h"
#include "event/RoleSuccessEvent.h"
#include "event/SplitNumEvent.h"
#include "event/TableFilterEvent.h"
#include "event/XiadanEvent.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"

namespace model {

namespace {

// Climbs from the given view to the direct child of the nearest listening container. If a button
// sits in a page and the page's parent listens, the page is returned. Null stays null, and the
// given view is the fallback.
std::shared_ptr<rt::InteractiveObject> removalTarget(const std::shared_ptr<rt::InteractiveObject>& given)
{
    if (!given)
        return given;
    for (rt::DisplayObject* node = given.get(); node; node = node->parent()) {
        rt::DisplayObjectContainer* parent = node->parent();
        if (parent && parent->hasEventListener(NavigatorEvent::REMOVE_FROM_NAVIGATOR)) {
            auto found = std::dynamic_pointer_cast<rt::InteractiveObject>(node->sharedFromThis());
            return found ? found : given;
        }
    }
    return given;
}

} // namespace

// The parent chain is read here, so a view must already be attached when its removal event is
// built.
NavigatorEvent::NavigatorEvent(const QString& type, std::shared_ptr<rt::InteractiveObject> related, bool bubbles,
                               bool cancelable)
    : rt::Event(type, bubbles, cancelable),
      relatedObject_(type == REMOVE_FROM_NAVIGATOR ? removalTarget(related) : std::move(related))
{
}

// Takes the related object as it is. Climbing again for a copy could reach an outer container if
// the nearest one had stopped listening.
NavigatorEvent::NavigatorEvent(const QString& type, bool bubbles, bool cancelable,
                               std::shared_ptr<rt::InteractiveObject> kept)
    : rt::Event(type, bubbles, cancelable), relatedObject_(std::move(kept))
{
}

std::shared_ptr<rt::Event> NavigatorEvent::clone() const
{
    // Uses new because make_shared cannot call a private constructor.
    auto c = std::shared_ptr<NavigatorEvent>(new NavigatorEvent(type(), bubbles(), cancelable(), relatedObject_));
    // The constructor leaves modal at true, so it is copied by hand.
    c->modal = modal;
    return c;
}

} // namespace model
