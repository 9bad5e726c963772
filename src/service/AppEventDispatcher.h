#pragma once
// The application bus: one plain event dispatcher for the whole program, on
// which "appLogin", "appLogout", "maskAdd" and "maskRemove" are sent and
// heard. Sending delivers at once, on the calling thread.

#include "runtime/events/EventDispatcher.h"

class AppEventDispatcher : public rt::EventDispatcher {
public:
    // The bus, created on first use.
    static AppEventDispatcher& getInstance();
    // Drops every listener (tests).
    static void reset();
};
