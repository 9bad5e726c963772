/*
 * Passes pop-up calls on to the layer of the one registered application, so callers need no
 * reference to it. Until setApplication has run, the calls hand back the child and show or change
 * nothing.
 */
#include "ruvo/manager/PopUpManager.h"

#include "ruvo/core/Application.h"
#include "ruvo/core/popup/ApplicationPopUp.h"

#include <stdexcept>

namespace ruvo {

void PopUpManager::setApplication(Application* app)
{
    // A second registration throws, even for the same application, and there is no way here to
    // replace or clear the first.
    if (_application)
        throw std::logic_error("PopUpManager must be singleton");
    // A plain pointer without ownership: the application has to outlive the calls made through
    // this class.
    _application = app;
}

std::shared_ptr<rt::DisplayObject> PopUpManager::addPopUp(const std::shared_ptr<rt::DisplayObject>& child,
                                                          rt::DisplayObject* parent, bool modal,
                                                          bool closeWhenMouseClickOutside,
                                                          quint32 backgroundColor, double backgroundAlpha)
{
    if (!_application)
        return child;
    return _application->applicationPopUp().addPopUp(child, parent, modal, closeWhenMouseClickOutside,
                                                     backgroundColor, backgroundAlpha);
}

rt::DisplayObject* PopUpManager::removePopUp(rt::DisplayObject* child)
{
    if (!_application)
        return child;
    return _application->applicationPopUp().removePopUp(child);
}

rt::DisplayObject* PopUpManager::centerPopUp(rt::DisplayObject* child)
{
    if (!_application)
        return child;
    return _application->applicationPopUp().centerPopUp(child);
}

} // namespace ruvo
