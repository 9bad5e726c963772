#pragma once
// The hyperlink event model shared by a loaded module and its host: a
// bubbling "hyperlinkClick" event whose record carries the link's anchor and
// its parameters, each a pair of name and value (a two-element array).
#include "runtime/events/Event.h"
#include "runtime/value/Array.h"
#include "runtime/value/Value.h"

#include <QString>

#include <memory>

namespace rt {

struct HyperlinkRecord {
    QString anchor;
    // Items are arrays [name, value]; the order of the link, names may repeat.
    std::shared_ptr<Array> parameters = Array::make();
    QString target;    // the frame a link names, "" when none
    QString tooltip;

    void addParameter(const QString& name, const Value& value)
    {
        parameters->push(Value::array({Value(name), value}));
    }
};

class HyperlinkEvent : public Event {
public:
    static inline const QString HYPERLINK_CLICK = QStringLiteral("hyperlinkClick");

    explicit HyperlinkEvent(const QString& type, std::shared_ptr<HyperlinkRecord> record = {},
                            bool bubbles = true, bool cancelable = false)
        : Event(type, bubbles, cancelable)
        , record(record ? std::move(record) : std::make_shared<HyperlinkRecord>())
    {
    }

    HyperlinkEvent(const HyperlinkEvent&) = default;
    ~HyperlinkEvent() override;
    std::shared_ptr<Event> clone() const override;

    std::shared_ptr<HyperlinkRecord> record;
};

} // namespace rt
