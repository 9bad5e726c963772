#pragma once
// Generic event of the event hub (EventLocator); its type is one of EventTypes.

#include "runtime/events/Event.h"
#include "runtime/value/Value.h"

namespace model {

class CommonEvent : public rt::Event {
public:
    explicit CommonEvent(const QString& type, const rt::Value& relatedObject = rt::Value::null(),
                         bool bubbles = false, bool cancelable = false, const rt::Value& data = rt::Value::null());

    // The payload; for the two error-message types an object with the text
    // members title, faultString and faultDetail.
    const rt::Value& relatedObject() const { return relatedObject_; }
    const rt::Value& data() const { return data_; }

    // The payload of CLIENT_ERROR_MSG / CLIENT_ERROR_BIZ_MSG.
    static rt::Value errorPayload(const QString& title, const QString& faultString, const QString& faultDetail);

private:
    rt::Value relatedObject_;
    rt::Value data_;
};

} // namespace model
