#pragma once
// Decoded bitmaps kept by name for the life of the process.
#include "ruvo/manager/BitmapdataCache.h"

#include <QHash>

#include <functional>
#include <vector>

namespace rt {
class ImageLoadHandle;
}

namespace ruvo {

class CacheManager {
public:
    // The bitmap stored under the exact name, or nullptr.
    static std::shared_ptr<rt::BitmapData> getBitmapdata(const QString& name);
    // Stores the bitmap (replacing the one stored under the name, if any).
    static void setBitmapdata(const QString& name, std::shared_ptr<rt::BitmapData> bitmap);

    static const std::vector<BitmapdataCache>& bitmapdataCaches() { return caches_; }
    // Empties the cache; loads in flight are no longer joined (tests).
    static void reset();

    // Loads the picture at the address, joining a load of the same address
    // already in flight for the cache: many images asking for one picture
    // before its first load ends (the tiles of a page made together) read
    // and decode it once. The callbacks come later, never inside the call;
    // cancelling the handle drops only this caller's callbacks.
    using Done = std::function<void(std::shared_ptr<rt::BitmapData>)>;
    using Fail = std::function<void(const QString& error)>;
    static std::shared_ptr<rt::ImageLoadHandle> loadShared(const QString& url, Done done, Fail fail);

private:
    struct InFlight;
    static inline std::vector<BitmapdataCache> caches_;
    static inline QHash<QString, std::shared_ptr<InFlight>> inFlight_;
};

} // namespace ruvo
