#pragma once
// A request to add a view to (or remove it from) a navigator or the pop-up layer.

#include "runtime/events/Event.h"

#include <QString>
#include <memory>

namespace rt {
class InteractiveObject;
}

namespace model {

class NavigatorEvent : public rt::Event {
public:
    static inline const QString ADD_TO_NAVIGATOR = QStringLiteral("ADD_TO_NAVIGATOR");
    static inline const QString REMOVE_FROM_NAVIGATOR = QStringLiteral("REMOVE_FROM_NAVIGATOR");
    static inline const QString ADD_TO_POPUP = QStringLiteral("ADD_TO_POPUP");
    static inline const QString REMOVE_FROM_POPUP = QStringLiteral("REMOVE_FROM_POPUP");

    // For REMOVE_FROM_NAVIGATOR the related object is the first of `related`
    // and its ancestors whose parent listens for REMOVE_FROM_NAVIGATOR
    // (`related` itself when none does); for the other types `related`.
    explicit NavigatorEvent(const QString& type, std::shared_ptr<rt::InteractiveObject> related = nullptr,
                            bool bubbles = true, bool cancelable = false);

    const std::shared_ptr<rt::InteractiveObject>& relatedObject() const { return relatedObject_; }
    bool modal = true;

    // A copy keeps the type, flags and related object.
    std::shared_ptr<rt::Event> clone() const override;

private:
    NavigatorEvent(const QString& type, bool bubbles, bool cancelable, std::shared_ptr<rt::InteractiveObject> kept);
    std::shared_ptr<rt::InteractiveObject> relatedObject_;
};

} // namespace model
