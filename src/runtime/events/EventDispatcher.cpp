/*
 * Keeps a dispatcher's listeners sorted by priority and runs them along the parent chain, or for a
 * broadcast from a process-wide registry. Adding goes through addKeyed, which also registers
 * broadcast types. Removal marks a Listener before erasing it, so a running dispatch that holds a
 * copy of the list skips it. Listeners whose owner is gone count as dead at once but stay listed
 * until prune sweeps their type. Nothing here locks, so calls must not overlap across threads.
 */
#include "runtime/events/EventDispatcher.h"

#include "runtime/core/Uncaught.h"

#include <algorithm>
#include <set>

namespace rt {

// ---------------------------------------------------------------- Trackable

Trackable::Trackable()
    : token_(std::make_shared<int>(0))
{
}

// A copy gets its own token: sharing the pointer would keep the source's listeners alive until
// both objects were gone.
Trackable::Trackable(const Trackable&)
    : token_(std::make_shared<int>(0))
{
}

Trackable& Trackable::operator=(const Trackable&) { return *this; }

Trackable::~Trackable() = default;

// The token's value means nothing. Replacing it expires the weak_ptrs that listeners hold, and
// listeners added later observe the new one.
void Trackable::dropOwnedListeners() { token_ = std::make_shared<int>(0); }

// ---------------------------------------------------------------- registry

struct EventDispatcher::Listener {
    ListenerId id = 0;
    Handler fn;
    bool capture = false;
    int priority = 0;
    std::weak_ptr<void> token;
    // False for a listener added without an owner. Its empty weak_ptr reports expired too, so
    // alive() must not look at the token then.
    bool tracked = false;
    const void* receiver = nullptr;
    std::string key;
    bool removed = false;

    bool alive() const { return !removed && !(tracked && token.expired()); }
};

namespace {

ListenerId g_nextListenerId = 1;
std::uint64_t g_nextSerial = 1;
std::uint64_t g_nextRegistration = 1;

bool isBroadcastType(const QString& type)
{
    return type == Event::ENTER_FRAME || type == Event::RENDER || type == Event::ACTIVATE
        || type == Event::DEACTIVATE;
}

// Two mirrored maps that must change together: byOrder gives the calling order, byDispatcher finds
// a dispatcher's number. They hold raw pointers, so the EventDispatcher destructor has to call
// removeAll.
struct BroadcastRegistry {
    // type -> registration order -> dispatcher; and the reverse.
    std::map<QString, std::map<std::uint64_t, EventDispatcher*>> byOrder;
    std::map<QString, std::map<EventDispatcher*, std::uint64_t>> byDispatcher;

    void add(const QString& type, EventDispatcher* d)
    {
        auto& rev = byDispatcher[type];
        if (rev.count(d))
            return;
        const auto order = g_nextRegistration++;
        rev[d] = order;
        byOrder[type][order] = d;
    }
    void remove(const QString& type, EventDispatcher* d)
    {
        auto it = byDispatcher.find(type);
        if (it == byDispatcher.end())
            return;
        auto r = it->second.find(d);
        if (r == it->second.end())
            return;
        byOrder[type].erase(r->second);
        it->second.erase(r);
    }
    // Checks the number as well as the pointer. If a dispatcher registered as 7 dies and a new one
    // at the same address registers as 9, has(type, d, 7) is false.
    bool has(const QString& type, EventDispatcher* d, std::uint64_t order) const
    {
        auto it = byOrder.find(type);
        if (it == byOrder.end())
            return false;
        auto o = it->second.find(order);
        return o != it->second.end() && o->second == d;
    }
    void removeAll(EventDispatcher* d)
    {
        for (auto& [type, rev] : byDispatcher) {
            auto r = rev.find(d);
            if (r != rev.end()) {
                byOrder[type].erase(r->second);
                rev.erase(r);
            }
        }
    }
};

BroadcastRegistry& registry()
{
    // Never destroyed: dispatchers that are statics themselves unregister at exit.
    static BroadcastRegistry& r = *new BroadcastRegistry;
    return r;
}

// Clears the flag even when a listener throws; otherwise the event would look busy and later
// dispatches would send clones.
struct DispatchGuard {
    Event& e;
    bool& flag;
    ~DispatchGuard() { flag = false; }
};

// The propagation path of one dispatch; deep trees spill to the heap.
class PathBuffer {
public:
    // Indexes 0 to 31 sit in the inline array; the 33rd node has index 32 and lands in spill_[0].
    void push_back(EventDispatcher* d)
    {
        if (size_ < kInline)
            inline_[size_] = d;
        else
            spill_.push_back(d);
        ++size_;
    }
    std::size_t size() const { return size_; }
    EventDispatcher* operator[](std::size_t i) const { return i < kInline ? inline_[i] : spill_[i - kInline]; }

private:
    static constexpr std::size_t kInline = 32;
    EventDispatcher* inline_[kInline];
    std::vector<EventDispatcher*> spill_;
    std::size_t size_ = 0;
};

} // namespace

// Holds the target and its path alive once a listener is about to run: a
// listener may remove or drop any of them. Until the first one runs no other
// code does, so nothing on the path can go away before.
struct EventDispatcher::PathKeeper {
    EventDispatcher* target;
    const PathBuffer& path;
    std::shared_ptr<EventDispatcher> self;
    std::vector<std::shared_ptr<EventDispatcher>> kept;
    bool holding = false;

    // Takes its references once per dispatch. lock() gives null for a node that no shared_ptr
    // owns, and such a node is not kept alive.
    void hold()
    {
        if (holding)
            return;
        holding = true;
        self = target->weak_from_this().lock();
        kept.reserve(path.size());
        for (std::size_t i = 0; i < path.size(); ++i)
            kept.push_back(path[i]->weak_from_this().lock());
    }
};

// ---------------------------------------------------------------- dispatcher

EventDispatcher::EventDispatcher()
    : serial_(g_nextSerial++)
{
}

EventDispatcher::~EventDispatcher() { registry().removeAll(this); }

ListenerId EventDispatcher::addEventListener(const QString& type, Handler fn, bool useCapture,
                                             int priority, const Trackable* owner)
{
    std::weak_ptr<void> token;
    if (owner)
        token = owner->trackToken();
    return addKeyed(type, std::move(fn), useCapture, priority, token, owner != nullptr, owner,
                    std::string());
}

// Returns the new listener's id, or 0 for an empty fn. With a key, a live listener of the same
// receiver, key and phase wins: its id is returned and the new fn and priority are dropped.
ListenerId EventDispatcher::addKeyed(const QString& type, Handler fn, bool useCapture, int priority,
                                     std::weak_ptr<void> token, bool tracked, const void* receiver,
                                     std::string key)
{
    if (!fn)
        return 0;
    // Has to come before listenersOf: pruning may erase the type's entry, which would leave found
    // dangling.
    prune(type);
    ListenerList* found = listenersOf(type);
    if (!found) {
        listeners_.push_back(TypedListeners{type, {}});
        found = &listeners_.back().list;
    }
    auto& list = *found;
    if (!key.empty()) {
        for (const auto& l : list)
            if (l->alive() && l->capture == useCapture && l->receiver == receiver && l->key == key)
                return l->id;
    }
    auto l = std::make_shared<Listener>();
    l->id = g_nextListenerId++;
    l->fn = std::move(fn);
    l->capture = useCapture;
    l->priority = priority;
    l->token = std::move(token);
    l->tracked = tracked;
    l->receiver = receiver;
    l->key = std::move(key);
    // Stops at the first lower priority, so equals keep the order they were added in: into 5, 0, 0
    // a new 3 goes second and a new 0 goes last.
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](const std::shared_ptr<Listener>& x) { return x->priority < priority; });
    list.insert(pos, l);
    if (isBroadcastType(type))
        registry().add(type, this);
    return l->id;
}

EventDispatcher::ListenerList* EventDispatcher::listenersOf(const QString& type) const
{
    for (auto& entry : listeners_)
        if (entry.type == type)
            return &entry.list;
    return nullptr;
}

bool EventDispatcher::removeEventListener(const QString& type, ListenerId id)
{
    ListenerList* found = listenersOf(type);
    if (!found || id == 0)
        return false;
    auto& list = *found;
    for (auto i = list.begin(); i != list.end(); ++i) {
        if ((*i)->id == id) {
            (*i)->removed = true;
            list.erase(i);
            updateBroadcastRegistration(type);
            return true;
        }
    }
    return false;
}

bool EventDispatcher::removeKeyed(const QString& type, const void* receiver, const std::string& key,
                                  bool useCapture)
{
    ListenerList* found = listenersOf(type);
    if (!found)
        return false;
    auto& list = *found;
    for (auto i = list.begin(); i != list.end(); ++i) {
        const auto& l = *i;
        if (!l->removed && l->capture == useCapture && l->receiver == receiver && l->key == key) {
            l->removed = true;
            list.erase(i);
            updateBroadcastRegistration(type);
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListenersOf(const void* ownerOrReceiver)
{
    // The names are copied because prune() may erase entries of listeners_, which would break a
    // loop over it.
    std::vector<QString> types;
    for (auto& [type, list] : listeners_) {
        for (auto& l : list)
            if (l->receiver == ownerOrReceiver)
                l->removed = true;
        types.push_back(type);
    }
    for (const auto& t : types)
        prune(t);
}

void EventDispatcher::removeAllEventListeners()
{
    // Mark first: clear() does not reach the list copies that a running dispatch may hold.
    for (auto& [type, list] : listeners_)
        for (auto& l : list)
            l->removed = true;
    listeners_.clear();
    registry().removeAll(this);
}

void EventDispatcher::prune(const QString& type) const
{
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const TypedListeners& entry) { return entry.type == type; });
    if (it == listeners_.end())
        return;
    auto& list = it->list;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::shared_ptr<Listener>& l) {
                                  if (!l->alive()) {
                                      l->removed = true;
                                      return true;
                                  }
                                  return false;
                              }),
               list.end());
    // A broadcast type leaves the registry together with its last listener; listening again later
    // gets a new number, at the end of the order.
    if (list.empty()) {
        listeners_.erase(it);
        if (isBroadcastType(type))
            registry().remove(type, const_cast<EventDispatcher*>(this));
    }
}

void EventDispatcher::updateBroadcastRegistration(const QString& type)
{
    prune(type);
}

// Asks alive() instead of the list's size, since listeners of a destroyed owner stay until the
// next prune.
bool EventDispatcher::hasEventListener(const QString& type) const
{
    const ListenerList* found = listenersOf(type);
    if (!found)
        return false;
    for (const auto& l : *found)
        if (l->alive())
            return true;
    return false;
}

bool EventDispatcher::willTrigger(const QString& type) const
{
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type))
            return true;
    return false;
}

void EventDispatcher::invokeListeners(Event& e, int phase, PathKeeper* keeper)
{
    const ListenerList* found = listenersOf(e.type());
    if (!found)
        return;
    // Target and bubbling phase both run the non-capture listeners, so a capture listener on the
    // target itself is not called.
    const bool wantCapture = phase == CAPTURING_PHASE;
    e.currentTarget_ = this;
    e.phase_ = phase;
    // most ancestors listen to an event in one phase only: the other passes
    // them without copying their listeners
    const auto& listening = *found;
    if (std::none_of(listening.begin(), listening.end(), [&](const auto& l) { return l->capture == wantCapture; }))
        return;
    // the listeners as they are now: one added meanwhile waits for the next event
    const auto call = [&](const std::shared_ptr<Listener>& l) {
        // Asked right before each call, because an earlier listener may have removed this one or
        // destroyed its owner.
        if (l->capture != wantCapture || !l->alive())
            return true;
        l->fn(e);
        // Only stopImmediatePropagation ends the list here; after stopPropagation the node's other
        // listeners still run and dispatchEvent stops between nodes.
        return !e.stoppedImmediate_;
    };
    if (listening.size() == 1) {
        // the usual case, without a list to copy
        const std::shared_ptr<Listener> only = listening.front();
        if (keeper)
            keeper->hold();
        call(only);
        return;
    }
    const ListenerList copy = listening;
    if (keeper)
        keeper->hold();
    for (const auto& l : copy)
        if (!call(l))
            break;
}

bool EventDispatcher::dispatchEvent(const std::shared_ptr<Event>& e)
{
    return e ? dispatchEvent(*e) : false;
}

bool EventDispatcher::dispatchEvent(Event& e)
{
    // An event sent again from its own listener goes out as a clone, so the outer dispatch keeps
    // its target, phase and flags. The result is the clone's.
    if (e.dispatching_) {
        auto copy = e.clone();
        return dispatchEvent(*copy);
    }
    e.resetDispatchState();
    e.dispatching_ = true;
    DispatchGuard guard{e, e.dispatching_};
    e.target_ = this;

    // The path is fixed when the dispatch starts.
    PathBuffer path;
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent())
        path.push_back(p);
    PathKeeper keeper{this, path, {}, {}};

    // With parent P and root R the path is [P, R]: capture walks it backwards as R, P, then the
    // target runs, then bubbling goes P, R.
    for (std::size_t i = path.size(); i-- > 0 && !e.stopped_;)
        path[i]->invokeListeners(e, CAPTURING_PHASE, &keeper);
    if (!e.stopped_)
        invokeListeners(e, AT_TARGET, &keeper);
    if (e.bubbles_)
        for (std::size_t i = 0; i < path.size() && !e.stopped_; ++i)
            path[i]->invokeListeners(e, BUBBLING_PHASE, &keeper);
    e.currentTarget_ = nullptr;
    return !e.prevented_;
}

// Loops over a snapshot, since listeners may register or unregister dispatchers meanwhile; one
// that joins during the loop waits for the next broadcast.
void EventDispatcher::broadcast(const Event& prototype, const std::function<bool(EventDispatcher&)>& accept)
{
    const QString type = prototype.type();
    std::vector<std::pair<std::uint64_t, EventDispatcher*>> order;
    {
        auto& reg = registry();
        auto it = reg.byOrder.find(type);
        if (it == reg.byOrder.end())
            return;
        order.assign(it->second.begin(), it->second.end());
    }
    for (const auto& [seq, d] : order) {
        if (!registry().has(type, d, seq))
            continue;   // destroyed or stopped listening meanwhile
        if (!d->hasEventListener(type)) {
            d->prune(type);
            continue;
        }
        // Taken before accept runs, as that callback or a listener could drop the last reference
        // to d.
        auto keep = d->weak_from_this().lock();
        if (accept && !accept(*d))
            continue;
        auto e = prototype.clone();
        e->dispatching_ = true;
        DispatchGuard guard{*e, e->dispatching_};
        e->target_ = d;
        // One failing listener does not keep the frame from the others.
        guarded([&] { d->invokeListeners(*e, AT_TARGET); });
    }
}

int EventDispatcher::broadcastListenerCount(const QString& type)
{
    auto& reg = registry();
    auto it = reg.byOrder.find(type);
    if (it == reg.byOrder.end())
        return 0;
    int n = 0;
    // Counts dispatchers, not listeners: one with three live listeners adds 1, one with only dead
    // listeners adds 0.
    for (const auto& [seq, d] : it->second)
        if (d->hasEventListener(type))
            ++n;
    return n;
}

} // namespace rt
