#pragma once
// Decoded bitmaps kept by name for the life of the process.
#include "ruvo/manager/BitmapdataCache.h"

#include <vector>

namespace ruvo {

class CacheManager {
public:
    // The bitmap stored under the exact name, or nullptr.
    static std::shared_ptr<rt::BitmapData> getBitmapdata(const QString& name);
    // Stores the bitmap (replacing the one stored under the name, if any).
    static void setBitmapdata(const QString& name, std::shared_ptr<rt::BitmapData> bitmap);

    static const std::vector<BitmapdataCache>& bitmapdataCaches() { return caches_; }
    // Empties the cache (tests).
    static void reset() { caches_.clear(); }

private:
    static inline std::vector<BitmapdataCache> caches_;
};

} // namespace ruvo
