/*
 * Dispatches a new event from the view itself and ignores a null view, so ViewContainer::show()
 * can pass currentView() unchecked.
 */
#include "component/ViewNotices.h"

#include <memory>

#include "ruvo/core/UIComponent.h"
#include "runtime/events/Event.h"

namespace widgets {

void notify(ruvo::UIComponent* view, const QString& type)
{
    if (view)
        view->dispatchEvent(std::make_shared<rt::Event>(type));
}

} // namespace widgets
