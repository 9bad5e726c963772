#pragma once
// One deferred call of a component, and the first-in-first-out list of them.
#include <QString>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace ruvo {

struct CallLaterMethod {
    // The call, with its arguments bound.
    std::function<void()> method;
    // Label for the debug trace; null unless the caller sets it.
    QString descript;
    // name of the component that queued the call, taken when it was queued.
    QString caller;
    // Holds the component that queued the call while the entry waits in the
    // root's queue, so a removed component still runs its entries.
    std::shared_ptr<void> keepAlive;
};

// First in, first out. Entries are taken from the front and appended at the
// back; the storage is kept between drains. A reference returned by
// push_back stays valid until the next change of the list.
class CallLaterQueue {
public:
    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }

    CallLaterMethod& push_back(CallLaterMethod&& m)
    {
        items_.push_back(std::move(m));
        return items_.back();
    }
    CallLaterMethod& front() { return items_[head_]; }
    const CallLaterMethod& front() const { return items_[head_]; }
    CallLaterMethod& back() { return items_.back(); }

    // Removes the first entry and gives it to the caller.
    CallLaterMethod takeFront()
    {
        CallLaterMethod m = std::move(items_[head_]);
        if (++head_ == items_.size())
            clear();
        return m;
    }
    // Puts the entries, in their order, ahead of everything queued.
    void prepend(std::vector<CallLaterMethod>&& entries)
    {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(head_),
                      std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    }
    void clear()
    {
        items_.clear();
        head_ = 0;
    }

    using const_iterator = std::vector<CallLaterMethod>::const_iterator;
    const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    const_iterator end() const { return items_.end(); }

private:
    std::vector<CallLaterMethod> items_;
    std::size_t head_ = 0;
};

} // namespace ruvo
