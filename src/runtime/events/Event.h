#pragma once
// The base event: a string type, phases, propagation control and default prevention.
#include <QString>
#include <memory>

namespace rt {

class EventDispatcher;

enum EventPhase { NONE_PHASE = 0, CAPTURING_PHASE = 1, AT_TARGET = 2, BUBBLING_PHASE = 3 };

class Event {
public:
    static inline const QString ENTER_FRAME = QStringLiteral("enterFrame");
    static inline const QString RENDER = QStringLiteral("render");
    static inline const QString ADDED = QStringLiteral("added");
    static inline const QString REMOVED = QStringLiteral("removed");
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
    static inline const QString RESIZE = QStringLiteral("resize");
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString CANCEL = QStringLiteral("cancel");
    static inline const QString CLOSE = QStringLiteral("close");
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString SELECT = QStringLiteral("select");
    static inline const QString ACTIVATE = QStringLiteral("activate");
    static inline const QString DEACTIVATE = QStringLiteral("deactivate");
    static inline const QString SCROLL = QStringLiteral("scroll");
    static inline const QString IO_ERROR = QStringLiteral("ioError");

    explicit Event(const QString& type, bool bubbles = false, bool cancelable = false);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event();

    const QString& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    int eventPhase() const { return phase_; }
    // Valid while the event is dispatched (and after, while the nodes live).
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedImmediate_ = true; }
    // Only has an effect on a cancelable event.
    void preventDefault()
    {
        if (cancelable_)
            prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }
    bool isPropagationStopped() const { return stopped_; }
    bool isImmediatePropagationStopped() const { return stoppedImmediate_; }

    // A fresh copy of the event (type, flags and payload; not the dispatch state).
    // Subclasses override it so a redispatch keeps their fields.
    virtual std::shared_ptr<Event> clone() const;
    virtual QString toString() const;

protected:
    // Clears phase, targets, stop and prevent flags (for clones made by copying).
    void resetDispatchState();

private:
    friend class EventDispatcher;

    QString type_;
    bool bubbles_ = false;
    bool cancelable_ = false;
    int phase_ = NONE_PHASE;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedImmediate_ = false;
    bool prevented_ = false;
    bool dispatching_ = false;
};

} // namespace rt
