/*
 * Carries the texts and the failure behind them to whatever shows the error window, with the type
 * choosing between two kinds of window.
 */
#pragma once
// Request to show an error window.

#include "event/ServiceErrorEvent.h"

namespace model {

class ShowErrorMegWndEvent : public rt::Event {
public:
    static inline const QString SHOW_MSG_WND = QStringLiteral("show_msg_wnd");
    static inline const QString SHOW_MSG_BIZ_WND = QStringLiteral("show_msg_biz_wnd");

    // The title comes before the fault text here, although the members are declared the other way
    // round. The error message is not taken from the service event, so pass both when both are
    // wanted; neither pointer is checked for null.
    ShowErrorMegWndEvent(const QString& type, const QString& title, std::shared_ptr<ServiceErrorEvent> event,
                         std::shared_ptr<rt::ErrorMessage> errorMessage, const QString& faultString,
                         const QString& faultDetail = QStringLiteral(""), bool onlyOne = false,
                         bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable), faultString(faultString), title(title),
          faultDetail(faultDetail), onlyOne(onlyOne), errorMessage(std::move(errorMessage)),
          serviceErrorEvent(std::move(event)) {}

    QString faultString;
    QString title;
    QString faultDetail;
    bool onlyOne = false; // show at most one such window
    std::shared_ptr<rt::ErrorMessage> errorMessage;
    std::shared_ptr<ServiceErrorEvent> serviceErrorEvent;
};

} // namespace model
