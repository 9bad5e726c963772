/*
 * Routes each remoting fault to one outcome. A service error event enters through onServiceError()
 * and reaches errorMessageHandler(), which tests for a lost session first, then for a changed
 * business date, and passes the rest to errorNotice() only if an alert was asked for.
 * routeAsUnhandled() is a second way into errorNotice() that skips the first two kinds. Notices
 * leave through notify(), on the EventLocator bus and in a message box, while the business-date
 * event goes out on dispatcher().
 */
#include "shell/ExceptUtil.h"

#include "component/CusAlert.h"
#include "event/CommonEvent.h"
#include "event/ShowErrorMegWndEvent.h"
#include "service/Service.h"
#include "shell/EventLocator.h"
#include "shell/LoginConstant.h"
#include "shell/TimeOutUtilCore.h"
#include "shell/UserManager.h"

namespace {

bool g_started = false;
// Has a meaning only while g_started is true; reset() needs it to remove the subscription.
rt::ListenerId g_listener = 0;

} // namespace

rt::EventDispatcher& ExceptUtil::dispatcher()
{
    static auto d = std::make_shared<rt::EventDispatcher>();
    return *d;
}

QString ExceptUtil::messagingText(const QString& key)
{
    if (key == QLatin1String("sendFailed"))
        return QStringLiteral("发送失败");
    if (key == QLatin1String("cannotConnectToDestination"))
        return QStringLiteral("无法连接到服务器");
    if (key == QLatin1String("noErrorForMessage"))
        return QStringLiteral("服务器未确认该请求");
    if (key == QLatin1String("requestTimedOut.details"))
        return QStringLiteral("请求超时");
    if (key == QLatin1String("deliveryInDoubt.details"))
        return QStringLiteral("请求可能未送达服务器");
    // An unknown key comes back unchanged, so a notice shows the key itself and not an empty text.
    return key;
}

void ExceptUtil::start()
{
    if (g_started)
        return;
    g_started = true;
    g_listener = Service::dispatcher().addEventListener(model::ServiceErrorEvent::SERVICE_ERROR, &ExceptUtil::onServiceError);
}

bool ExceptUtil::started() { return g_started; }

void ExceptUtil::reset()
{
    // Without a start there is no listener id to remove, so only the channel's own listeners are
    // dropped then.
    if (g_started)
        Service::dispatcher().removeEventListener(model::ServiceErrorEvent::SERVICE_ERROR, g_listener);
    g_started = false;
    g_listener = 0;
    dispatcher().removeAllEventListeners();
}

void ExceptUtil::onServiceError(rt::Event& e)
{
    // The cast is unchecked, so whatever is dispatched under SERVICE_ERROR must be a
    // ServiceErrorEvent. The pointer passed on refers to the event being dispatched and must not
    // be kept.
    auto& se = static_cast<model::ServiceErrorEvent&>(e);
    errorMessageHandler(&se, se.errorMessage, se.showAlert, se.faultEvent);
}

// Sends the notice on the bus first, then opens the box whether or not a handler took it. A bus
// handler has therefore run before the operator sees the text.
void ExceptUtil::notify(const QString& type, const QString& title, const QString& faultString,
                        const QString& faultDetail)
{
    model::CommonEvent ce(type, model::CommonEvent::errorPayload(title, faultString, faultDetail));
    EventLocator::getInstance().dispatchEvent(ce);
    // Nobody else shows these: the operator sees them here.
    QString text = faultString;
    // Avoids showing the same text twice. "A" with detail "A" gives "A", "A" with "B" gives two
    // lines, and an empty fault string with "B" gives "B" without a leading line break.
    if (!faultDetail.isEmpty() && faultDetail != faultString)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + faultDetail;
    widgets::CusAlert::show(text, title);
}

void ExceptUtil::errorMessageHandler(model::ServiceErrorEvent* event,
                                     const std::shared_ptr<rt::ErrorMessage>& errorMessage, bool showAlertFlag,
                                     const std::shared_ptr<rt::FaultEvent>& fault)
{
    if (!errorMessage)
        return;
    const QString code = errorMessage->faultCode;
    const QString detail = errorMessage->faultDetail;

    // 1. lost session
    if (detail == LoginConstant::SESSION_INVALID || code == LoginConstant::DUPLICATE_SESSION) {
        // With no user code there is no session to recover, so the fault ends here without any
        // notice, even when an alert was asked for.
        if (UserManager::getUserCode().isEmpty())
            return;
        // Set before the two dispatches below, so their handlers already see the session marked as
        // invalid.
        Service::session_invalid = true;
        rt::Event pop(QStringLiteral("popTimeOutWnd"));
        TimeOutUtilCore::eventDispatcher().dispatchEvent(pop);
        model::CommonEvent ce(EventLocator::CLIENT_SESSION_INVALID);
        EventLocator::getInstance().dispatchEvent(ce);
        // Lost-session faults stop here and ignore showAlertFlag, so they don't open an error box
        // as well.
        return;
    }

    // 2. business date changed
    if (detail == LoginConstant::BIZ_DATE_CHANGE) {
        std::shared_ptr<model::ServiceErrorEvent> copy;
        // The event comes as a raw pointer without ownership, so the window event gets its own
        // shared copy, or null when the caller passed no event.
        if (event)
            copy = std::make_shared<model::ServiceErrorEvent>(*event);
        model::ShowErrorMegWndEvent wnd(model::ShowErrorMegWndEvent::SHOW_MSG_BIZ_WND, QStringLiteral("信息提醒"), copy,
                                        errorMessage, errorMessage->faultString, detail);
        dispatcher().dispatchEvent(wnd);
        return;
    }

    // 3. error notices for calls without a fault callback
    if (!showAlertFlag)
        return;
    errorNotice(errorMessage, fault);
}

// Needs no alert flag: calling it is already the request for a notice. It returns nothing and does
// nothing for a null message.
void ExceptUtil::routeAsUnhandled(const std::shared_ptr<rt::ErrorMessage>& errorMessage,
                                  const std::shared_ptr<rt::FaultEvent>& fault)
{
    if (!errorMessage)
        return;
    const QString code = errorMessage->faultCode;
    const QString detail = errorMessage->faultDetail;
    // These conditions must match branches 1 and 2 of errorMessageHandler(). A kind handled there
    // but not listed here would be reported twice.
    if (detail == LoginConstant::SESSION_INVALID || code == LoginConstant::DUPLICATE_SESSION ||
        detail == LoginConstant::BIZ_DATE_CHANGE)
        return;
    errorNotice(errorMessage, fault);
}

// Expects a non-null errorMessage, which both callers check first; fault may be null and then only
// the request prefix is left out.
void ExceptUtil::errorNotice(const std::shared_ptr<rt::ErrorMessage>& errorMessage,
                             const std::shared_ptr<rt::FaultEvent>& fault)
{
    const QString code = errorMessage->faultCode;
    const QString detail = errorMessage->faultDetail;
    const QString title = QStringLiteral("提示");
    // Faults marked "ZV" are shown with their own texts, without a request prefix or an appended
    // fault code.
    if (errorMessage->extended(QStringLiteral("from")) == QLatin1String("ZV")) {
        if (errorMessage->extended(QStringLiteral("bizType")) == QLatin1String("1")) {
            // Passes the detail as it came. An empty one stays empty here, unlike in the
            // CLIENT_ERROR_MSG case below.
            notify(EventLocator::CLIENT_ERROR_BIZ_MSG, title, errorMessage->faultString, detail);
            return;
        }
        // Writes into the shared message, so other holders of the same ErrorMessage see the filled
        // detail too.
        if (errorMessage->faultDetail.isEmpty())
            errorMessage->faultDetail = errorMessage->faultString;
        notify(EventLocator::CLIENT_ERROR_MSG, title, errorMessage->faultString, errorMessage->faultDetail);
        return;
    }

    QString prefix;
    // Each link is tested because a fault can lack a token, or a token its message; prefix then
    // stays empty.
    if (fault && fault->token() && fault->token()->remotingMessage()) {
        auto m = fault->token()->remotingMessage();
        // With message id 7, destination "shop" and operation "load" this gives "messageId:7
        // destination:shop.load" and two spaces.
        prefix = QStringLiteral("messageId:") + fault->messageId() + QStringLiteral(" destination:") + m->destination +
                 QLatin1Char('.') + m->operation + QStringLiteral("  ");
    }
    const QString sendFailed = messagingText(QStringLiteral("sendFailed"));
    // Stays empty for a code not listed below, and that sends the fault to the general notice at
    // the end.
    QString key;
    if (code == QLatin1String("Channel.Call.Failed"))
        key = QStringLiteral("cannotConnectToDestination");
    else if (code == QLatin1String("Server.Acknowledge.Failed"))
        key = QStringLiteral("noErrorForMessage");
    else if (code == QLatin1String("Client.Error.RequestTimeout"))
        key = QStringLiteral("requestTimedOut.details");
    else if (code == QLatin1String("Client.Error.MessageSend"))
        key = QStringLiteral("sendFailed");
    else if (code == QLatin1String("Client.Error.DeliveryInDoubt"))
        key = QStringLiteral("deliveryInDoubt.details");

    // Transport failures share the send-failed text as their first line. The second line holds the
    // request, the specific text for the key and the raw code.
    if (!key.isEmpty()) {
        notify(EventLocator::CLIENT_ERROR_MSG, title, sendFailed,
               prefix + messagingText(key) + QStringLiteral(" - ") + code);
        return;
    }
    if (errorMessage->faultDetail.isEmpty())
        errorMessage->faultDetail = errorMessage->faultString;
    // The local detail was copied before the fill above, so the field is read again. With fault
    // string "X", no detail and code "C", the box shows "X" and then "X - C".
    notify(EventLocator::CLIENT_ERROR_MSG, title, errorMessage->faultString,
           errorMessage->faultDetail + QStringLiteral(" - ") + code);
}
