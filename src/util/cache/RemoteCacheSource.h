/*
 * Declares the ICacheSource that SyncDBUtil::source() creates when no other has been set; it holds
 * no data, so one instance can serve every synchronisation.
 */
#pragma once
// The synchronisation's remote calls through the code-cache facade.

#include "util/cache/SyncDBUtil.h"

class RemoteCacheSource : public ICacheSource {
public:
    void findAllCodeCaches(Result ok, Fault fault) override;
    void findCompressedCache(const rt::Value& date, const QString& entityName, Result ok, Fault fault) override;
    void findCodecacheByCode(const QString& hotelId, const QString& entityName, Result ok, Fault fault) override;
    void findCodeTransaction2(const QString& hotelId, const rt::Value& date, Result ok, Fault fault) override;
};
