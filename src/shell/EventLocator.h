#pragma once
// The error bus: named notices, each delivered to at most one handler (the
// first one registered for its name), and only when that handler exists.

#include "runtime/events/EventDispatcher.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class EventLocator {
public:
    using Handler = std::function<void(rt::Event&)>;

    static inline const QString CLIENT_SESSION_INVALID = QStringLiteral("CLIENT_SESSION_INVALID");
    static inline const QString CLIENT_ERROR_MSG = QStringLiteral("CLIENT_ERROR_MSG");
    static inline const QString CLIENT_ERROR_BIZ_MSG = QStringLiteral("CLIENT_ERROR_BIZ_MSG");

    // The one bus, created on first use.
    static EventLocator& getInstance();
    // A second construction throws std::logic_error("EventLocator is singleton!").
    EventLocator();
    ~EventLocator();

    // Makes fn the listener of the name, only when the name has none yet.
    // The returned key identifies the registration for remove().
    int registerHandler(const QString& eventname, Handler fn);
    // Removes the registration made under that key (ignored when it is not
    // the current listener of the name).
    void remove(const QString& eventname, int key);
    // Delivers to the listener of the event's type, if any.
    void dispatchEvent(rt::Event& e);
    bool hasEventListener(const QString& type) const;

    // Drops every registration (tests).
    static void reset();

private:
    struct Entry {
        int key = 0;
        Handler fn;
    };
    QHash<QString, Entry> handlers_;
    int nextKey_ = 1;
};
