/*
 * Formats an event as one line of text with its type, flags and detail.
 */
#include "ruvo/event/UIEvent.h"

namespace ruvo {

QString UIEvent::toString() const
{
    return QStringLiteral("[UIEvent type=\"%1\" bubbles=%2 cancelable=%3 detail=%4]")
        .arg(type(), bubbles() ? QStringLiteral("true") : QStringLiteral("false"),
             cancelable() ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(detail);
}

} // namespace ruvo
