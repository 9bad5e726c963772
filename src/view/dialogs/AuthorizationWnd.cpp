/*
 * Sends the identity collected by the base panel together with `authCode` and turns the answer
 * into an event, a refusal or silence. Success and cancelling both end in closeWithCallback().
 */
#include "view/dialogs/AuthorizationWnd.h"

#include "entity/User.h"
#include "runtime/remoting/RemotingEvents.h"
#include "service/PosSystemFacade.h"

namespace views {

bool AuthorizationWnd::setOpenerField(const QString& name, const rt::Value& value)
{
    if (name != QLatin1String("authCode"))
        return false;
    authCode = value.isNullOrUndefined() ? QString() : value.toString();
    return true;
}

bool AuthorizationWnd::runOpenerOperation(const QString& name)
{
    if (name != QLatin1String("init"))
        return false;
    init();
    return true;
}

// The identification mode is ignored here, as only the user and the right are sent.
void AuthorizationWnd::submit(const std::shared_ptr<model::User>& user, bool)
{
    std::weak_ptr<int> guard = alive();
    PosSystemFacade::saveLogAndAuthorization(user, authCode, [this, guard](rt::ResultEvent& e) {
        // The guard is tested first because the answer may arrive after the dialog is gone. A
        // result that is no text leaves the dialog open without a message.
        if (guard.expired() || !e.result().isString())
            return;
        if (e.result().toString() != QStringLiteral("授权成功")) {
            refuse(e.result().toString());
            return;
        }
        dispatchEvent(std::make_shared<rt::Event>(AUTHORIZATION_SUCCESS));
        closeWithCallback();
    });
}

void AuthorizationWnd::cancel()
{
    closeWithCallback();
}

void AuthorizationWnd::closeWithCallback()
{
    // Closed first, so a callback that opens another pop-up does not find this one still in place.
    close();
    if (callback)
        callback();
}

} // namespace views
