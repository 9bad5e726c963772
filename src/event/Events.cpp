/*
 * Builds and copies the events that carry a progress text or a general payload, and packs error
 * details into a dynamic object for the latter.
 */
#include "event/AppEvent.h"
#include "event/CardLoginEvent.h"
#include "event/CommonEvent.h"
#include "event/EventTypes.h"
#include "event/LoginEvent.h"
#include "event/ShowErrorMegWndEvent.h"

#include "runtime/value/Object.h"

namespace model {

AppEvent::AppEvent(const QString& type, const QString& text, double value, bool bubbles, bool cancelable)
    : rt::Event(type, bubbles, cancelable), text(text), value(value)
{
}

QString AppEvent::percentText() const
{
    // Written as a negated >= so that NaN is caught too: a plain value < 0 would let it through.
    // Zero passes and gets a percent sign, while -1 gives a null string.
    if (!(value >= 0))
        return QString();
    return rt::Value::numberToString(value) + QLatin1Char('%');
}

std::shared_ptr<rt::Event> AppEvent::clone() const
{
    // The text and value go into the copy along with the flags.
    return std::make_shared<AppEvent>(type(), text, value, bubbles(), cancelable());
}

CommonEvent::CommonEvent(const QString& type, const rt::Value& relatedObject, bool bubbles, bool cancelable,
                         const rt::Value& data)
    : rt::Event(type, bubbles, cancelable), relatedObject_(relatedObject), data_(data)
{
}

rt::Value CommonEvent::errorPayload(const QString& title, const QString& faultString, const QString& faultDetail)
{
    // Receivers look the three values up by these exact key names, so a renamed key must be
    // changed on their side as well. Empty texts are still stored.
    auto o = rt::Object::make();
    o->set(QStringLiteral("title"), rt::Value(title));
    o->set(QStringLiteral("faultString"), rt::Value(faultString));
    o->set(QStringLiteral("faultDetail"), rt::Value(faultDetail));
    return rt::Value(o);
}

} // namespace model
