/*
 * Finds stored bitmaps by a linear search over exact names, and separately lets callers share one
 * running load for each address. loadShared gives each caller a waiter, which is also the handle
 * for cancelling. A load's record leaves the table when the load ends, when its last waiter
 * cancels or on reset. The two stores are independent: a finished load is handed to its waiters
 * but not stored under a name here. Nothing locks the static tables, so calls must not overlap on
 * different threads.
 */
#include "ruvo/manager/CacheManager.h"

#include "ruvo/core/RuvoUI.h"
#include "runtime/display/ImageLoader.h"

#include <algorithm>

namespace ruvo {

std::shared_ptr<rt::BitmapData> CacheManager::getBitmapdata(const QString& name)
{
    for (const BitmapdataCache& entry : caches_) {
        if (entry.name == name) {
            debug(QStringLiteral("[CacheManager] Get Cache: ") + name);
            return entry.bitmapdata;
        }
    }
    return nullptr;
}

void CacheManager::setBitmapdata(const QString& name, std::shared_ptr<rt::BitmapData> bitmap)
{
    debug(QStringLiteral("[CacheManager] Set Cache: ") + name);
    for (BitmapdataCache& entry : caches_) {
        if (entry.name == name) {
            // Replacing in place keeps one entry for each name, which the lookup relies on when it
            // stops at the first match.
            entry.bitmapdata = std::move(bitmap);
            return;
        }
    }
    caches_.emplace_back(name, std::move(bitmap));
}

// One load of an address and the callers waiting for it.
struct CacheManager::InFlight {
    class Waiter : public rt::ImageLoadHandle {
    public:
        Waiter(std::weak_ptr<InFlight> load, Done done, Fail fail)
            : load_(std::move(load)), done_(std::move(done)), fail_(std::move(fail))
        {
        }
        void cancel() override;
        bool pending() const override { return !cancelled_ && !finished_; }
        void finish(const std::shared_ptr<rt::BitmapData>& bitmap, const QString* error)
        {
            if (!pending())
                return;
            // Set before the callback runs, so a cancel from inside it returns at once and does
            // not clear the function being executed.
            finished_ = true;
            if (error) {
                if (fail_)
                    fail_(*error);
            } else if (done_) {
                done_(bitmap);
            }
        }

    private:
        // Weak, because the record owns its waiters; a strong pointer back would keep both alive.
        std::weak_ptr<InFlight> load_;
        Done done_;
        Fail fail_;
        bool cancelled_ = false;
        bool finished_ = false;
    };

    QString url;
    std::shared_ptr<rt::ImageLoadHandle> handle;
    std::vector<std::shared_ptr<Waiter>> waiters;

    // The load ended: it is no longer joined, and every caller still waiting hears of it.
    void end(const std::shared_ptr<rt::BitmapData>& bitmap, const QString* error)
    {
        handle.reset(); // the load's callbacks hold this record
        auto it = inFlight_.find(url);
        // After a reset the same address may belong to a newer record, which must stay joinable.
        if (it != inFlight_.end() && it.value().get() == this)
            inFlight_.erase(it);
        // The callbacks may cancel other waiters, which changes the record's list. Looping over a
        // moved-out copy keeps the iteration valid, and a waiter cancelled meanwhile is skipped by
        // finish.
        const auto waiting = std::move(waiters);
        waiters.clear();
        for (const auto& w : waiting)
            w->finish(bitmap, error);
    }
};

void CacheManager::InFlight::Waiter::cancel()
{
    if (!pending())
        return;
    cancelled_ = true;
    // Dropping the functions also releases whatever they captured.
    done_ = nullptr;
    fail_ = nullptr;
    auto load = load_.lock();
    if (!load)
        return;
    auto& ws = load->waiters;
    ws.erase(std::remove_if(ws.begin(), ws.end(), [this](const auto& w) { return w.get() == this; }), ws.end());
    if (!ws.empty())
        return;
    // nobody waits any more: the load itself stops
    auto it = inFlight_.find(load->url);
    if (it != inFlight_.end() && it.value() == load)
        inFlight_.erase(it);
    // A load that has ended has already given up its handle, so there is nothing to stop then.
    if (auto handle = std::move(load->handle))
        handle->cancel();
}

std::shared_ptr<rt::ImageLoadHandle> CacheManager::loadShared(const QString& url, Done done, Fail fail)
{
    std::shared_ptr<InFlight> load = inFlight_.value(url);
    if (!load) {
        load = std::make_shared<InFlight>();
        load->url = url;
        inFlight_.insert(url, load);
        // the callbacks keep the record until the load ends, also when the
        // cache forgets it meanwhile
        load->handle = rt::ImageLoader::load(
            url, [load](std::shared_ptr<rt::BitmapData> bitmap) { load->end(bitmap, nullptr); },
            [load](const QString& error) { load->end(nullptr, &error); });
    }
    // The waiter is added after the load was started, which relies on the callbacks never coming
    // inside that call; otherwise end would find an empty list.
    auto waiter = std::make_shared<InFlight::Waiter>(load, std::move(done), std::move(fail));
    load->waiters.push_back(waiter);
    return waiter;
}

void CacheManager::reset()
{
    caches_.clear();
    // loads in flight still reach those who asked; later askers load anew
    inFlight_.clear();
}

} // namespace ruvo
