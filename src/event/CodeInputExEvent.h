#pragma once
// Result of a code-input dialog: the entered item and an object that goes with it.

#include "runtime/events/Event.h"
#include "runtime/value/Value.h"

#include <QString>
#include <memory>

namespace model {

class CodeInputExEvent : public rt::Event {
public:
    static inline const QString OK = QStringLiteral("ok");
    static inline const QString CANCEL = QStringLiteral("cancel");
    static inline const QString TEXT_CHANGE = QStringLiteral("textChange");

    CodeInputExEvent(const QString& type, const rt::Value& item = rt::Value::null(),
                     const rt::Value& obj = rt::Value::null(), bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable), item(item), obj(obj)
    {
    }

    rt::Value item;
    rt::Value obj;

    // A copy keeps the type, item and obj; bubbles and cancelable fall back to false.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<CodeInputExEvent>(type(), item, obj);
    }
};

} // namespace model
