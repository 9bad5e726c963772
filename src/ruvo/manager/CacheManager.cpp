#include "ruvo/manager/CacheManager.h"

#include "ruvo/core/RuvoUI.h"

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
            entry.bitmapdata = std::move(bitmap);
            return;
        }
    }
    caches_.emplace_back(name, std::move(bitmap));
}

} // namespace ruvo
