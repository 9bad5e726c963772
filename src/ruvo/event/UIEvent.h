#pragma once
// The toolkit's event.
#include "runtime/events/Event.h"

#include <cstdint>

namespace ruvo {

class IItemRenderer;

class UIEvent : public rt::Event {
public:
    static inline const QString PREINITIALIZE = QStringLiteral("ui_preinitialize");
    static inline const QString CREATION_COMPLETE = QStringLiteral("ui_creationComplete");
    static inline const QString ENTER = QStringLiteral("ui_enter");
    static inline const QString UPDATE_COMPLETE = QStringLiteral("ui_updateComplete");
    static inline const QString RESIZE = QStringLiteral("ui_resize");
    static inline const QString CLOSE = QStringLiteral("ui_close");
    static inline const QString SELECTED = QStringLiteral("ui_selected");
    static inline const QString CHANGE = QStringLiteral("ui_change");

    // Values of detail on "ui_close".
    static constexpr std::int32_t OK = 4;
    static constexpr std::int32_t CANCEL = 8;

    explicit UIEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable)
    {
    }

    std::int32_t detail = 0;
    std::int32_t newIndex = 0;
    std::int32_t oldIndex = 0;
    // The cell that sent "ui_selected"; valid while the event is dispatched.
    IItemRenderer* renderer = nullptr;

    // A copy with type and flags only; the payload keeps its initial values.
    std::shared_ptr<rt::Event> clone() const override
    {
        return std::make_shared<UIEvent>(type(), bubbles(), cancelable());
    }
    QString toString() const override;
};

} // namespace ruvo
