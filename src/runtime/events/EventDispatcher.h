#pragma once
// Listener registry and dispatch (capture, target, bubble), with listener
// lifetime tied to Trackable owners.
#include "runtime/events/Event.h"

#include <QString>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace rt {

using ListenerId = std::uint64_t;

// Anything that can own listeners. When it is destroyed, every listener it owns
// is removed from every dispatcher: it never runs again and no longer counts
// for hasEventListener.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&);               // a copy owns no listeners
    Trackable& operator=(const Trackable&);    // keeps its own listeners
    virtual ~Trackable();

    // Removes every listener this object owns, everywhere, now.
    void dropOwnedListeners();

    // Token observed by dispatchers; expires with the object.
    std::weak_ptr<void> trackToken() const { return token_; }

private:
    std::shared_ptr<int> token_;
};

class EventDispatcher : public Trackable, public std::enable_shared_from_this<EventDispatcher> {
public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Called by rt::make once the object is fully built and shared.
    virtual void constructed() {}

    // A function listener; remove it with the returned id. With an owner, the
    // listener goes away when the owner is destroyed.
    ListenerId addEventListener(const QString& type, Handler fn, bool useCapture = false,
                                int priority = 0, const Trackable* owner = nullptr);

    // A member-function listener. Identity is (receiver, method, useCapture):
    // adding it again keeps one listener (with its first priority). When R is a
    // Trackable the listener goes away with the receiver.
    template <class R, class E>
    void addEventListener(const QString& type, R* receiver, void (R::*method)(E&),
                          bool useCapture = false, int priority = 0)
    {
        static_assert(std::is_base_of_v<Event, E>, "listener argument must be an Event");
        std::weak_ptr<void> token;
        if constexpr (std::is_base_of_v<Trackable, R>)
            token = static_cast<const Trackable*>(receiver)->trackToken();
        addKeyed(type,
                 [receiver, method](Event& e) { (receiver->*method)(static_cast<E&>(e)); },
                 useCapture, priority, token, true, receiver, methodKey(method));
    }

    bool removeEventListener(const QString& type, ListenerId id);
    template <class R, class E>
    bool removeEventListener(const QString& type, R* receiver, void (R::*method)(E&),
                             bool useCapture = false)
    {
        return removeKeyed(type, receiver, methodKey(method), useCapture);
    }
    // Removes every listener of this dispatcher that the owner owns (or whose receiver it is).
    void removeEventListenersOf(const void* ownerOrReceiver);
    void removeAllEventListeners();

    bool hasEventListener(const QString& type) const;
    // This node or a node on its propagation path listens for the type.
    bool willTrigger(const QString& type) const;

    // Sends the event: capture phase from the top of the path down to the
    // parent, then the target, then (when it bubbles) back up. Returns
    // !isDefaultPrevented(). An event that is being dispatched is cloned.
    bool dispatchEvent(Event& e);
    bool dispatchEvent(const std::shared_ptr<Event>& e);

    std::shared_ptr<EventDispatcher> sharedFromThis() { return weak_from_this().lock(); }
    std::shared_ptr<const EventDispatcher> sharedFromThis() const { return weak_from_this().lock(); }

    // The next node up the propagation path (the display parent for display nodes).
    virtual EventDispatcher* eventParent() const { return nullptr; }

    // Sends a fresh copy of the event to every dispatcher that listens for its
    // type (target phase only), in the order they first listened. Used for
    // "enterFrame" and "render". `accept` may exclude dispatchers.
    static void broadcast(const Event& prototype,
                          const std::function<bool(EventDispatcher&)>& accept = {});
    // Number of dispatchers currently registered for broadcasts of the type.
    static int broadcastListenerCount(const QString& type);

protected:
    // Runs the listeners of this dispatcher for one phase.
    void invokeListeners(Event& e, int phase) { invokeListeners(e, phase, nullptr); }

private:
    struct Listener;
    struct PathKeeper;
    using ListenerList = std::vector<std::shared_ptr<Listener>>;
    // The listeners of one event type, in calling order.
    struct TypedListeners {
        QString type;
        ListenerList list;
    };
    // Runs the listeners for one phase; `keeper`, when given, is told before the first listener runs.
    void invokeListeners(Event& e, int phase, PathKeeper* keeper);
    ListenerList* listenersOf(const QString& type) const;
    template <class M>
    static std::string methodKey(M method)
    {
        std::string key(typeid(M).name());
        key.push_back('#');
        key.append(reinterpret_cast<const char*>(&method), sizeof(M));
        return key;
    }
    ListenerId addKeyed(const QString& type, Handler fn, bool useCapture, int priority,
                        std::weak_ptr<void> token, bool tracked, const void* receiver,
                        std::string key);
    bool removeKeyed(const QString& type, const void* receiver, const std::string& key,
                     bool useCapture);
    void prune(const QString& type) const;
    void updateBroadcastRegistration(const QString& type);

    // A node listens to a few types: a short list compared by equality is
    // cheaper to search than a tree ordered by string comparison.
    mutable std::vector<TypedListeners> listeners_;
    std::uint64_t serial_;
};

} // namespace rt
