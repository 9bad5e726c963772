/*
 * Keeps one handler per event name in a hash on a single heap object that getInstance() creates
 * and does not delete. A registration returns a key, and remove() needs both the name and that
 * key. Dispatch looks up the event's type and calls the handler directly, so it has finished when
 * dispatchEvent() returns.
 */
#include "shell/EventLocator.h"

#include <stdexcept>

namespace {
EventLocator* g_instance = nullptr;
bool g_constructing = false;
}

EventLocator& EventLocator::getInstance()
{
    static EventLocator* bus = [] {
        g_constructing = true;
        auto* b = new EventLocator();
        g_constructing = false;
        return b;
    }();
    return *bus;
}

EventLocator::EventLocator()
{
    // g_constructing is true only inside getInstance(), so a direct construction throws even
    // before the bus exists.
    if (!g_constructing || g_instance)
        throw std::logic_error("EventLocator is singleton!");
    g_instance = this;
}

EventLocator::~EventLocator()
{
    if (g_instance == this)
        g_instance = nullptr;
}

int EventLocator::registerHandler(const QString& eventname, Handler fn)
{
    // Returns 0 for an empty function or a taken name. Real keys start at 1, so passing that 0 to
    // remove() removes nothing.
    if (!fn || handlers_.contains(eventname))
        return 0;
    const int key = nextKey_++;
    handlers_.insert(eventname, Entry{key, std::move(fn)});
    return key;
}

void EventLocator::remove(const QString& eventname, int key)
{
    auto it = handlers_.find(eventname);
    // The key check stops an old owner from removing a handler that was registered later under the
    // same name.
    if (it != handlers_.end() && it->key == key)
        handlers_.erase(it);
}

void EventLocator::dispatchEvent(rt::Event& e)
{
    auto it = handlers_.constFind(e.type());
    if (it == handlers_.constEnd())
        return;
    Handler fn = it->fn; // the handler may remove itself
    fn(e);
}

bool EventLocator::hasEventListener(const QString& type) const
{
    return handlers_.contains(type);
}

void EventLocator::reset()
{
    getInstance().handlers_.clear();
}
