/*
 * Declares the pointer event, with its type names, a position in two coordinate spaces, button and
 * modifier state, and the wheel delta.
 */
#pragma once
#include "runtime/events/Event.h"

namespace rt {

class InteractiveObject;

class MouseEvent : public Event {
public:
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString MOUSE_DOWN = QStringLiteral("mouseDown");
    static inline const QString MOUSE_UP = QStringLiteral("mouseUp");
    static inline const QString MOUSE_MOVE = QStringLiteral("mouseMove");
    static inline const QString MOUSE_OVER = QStringLiteral("mouseOver");
    static inline const QString MOUSE_OUT = QStringLiteral("mouseOut");
    static inline const QString ROLL_OVER = QStringLiteral("rollOver");
    static inline const QString ROLL_OUT = QStringLiteral("rollOut");
    static inline const QString DOUBLE_CLICK = QStringLiteral("doubleClick");
    static inline const QString MOUSE_WHEEL = QStringLiteral("mouseWheel");
    static inline const QString RELEASE_OUTSIDE = QStringLiteral("releaseOutside");

    // Takes the local position but no stage position, so stageX and stageY stay 0 until assigned
    // afterwards. Modifiers are passed as ctrl, alt, shift, whereas the fields below are declared
    // ctrl, shift, alt.
    explicit MouseEvent(const QString& type, bool bubbles = true, bool cancelable = false,
                        double localX = 0, double localY = 0, InteractiveObject* relatedObject = nullptr,
                        bool ctrlKey = false, bool altKey = false, bool shiftKey = false,
                        bool buttonDown = false, int delta = 0);

    double stageX = 0;
    double stageY = 0;
    double localX = 0;
    double localY = 0;
    int delta = 0;
    bool buttonDown = false;
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
    // A plain pointer that does not keep the object alive; null when no second object is involved.
    InteractiveObject* relatedObject = nullptr;

    // Stage coordinates are not constructor arguments, so a copy has to carry them over
    // separately.
    std::shared_ptr<Event> clone() const override;
};

} // namespace rt
