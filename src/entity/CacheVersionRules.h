#pragma once
// How the synchronisation after login treats one version row (CodeCache) of
// the server against the local one.

#include "entity/CodeCache.h"

#include <QStringList>

namespace model {

// The wire aliases of the twelve cached record classes.
QStringList cachedEntityNames();
inline bool isCachedEntity(const QString& entityName) { return cachedEntityNames().contains(entityName); }
// The local table of a cached entity: the class name after the last ".".
QString cacheTableOf(const QString& entityName);

struct CacheStep {
    enum Action {
        Skip,          // nothing to do
        InsertVersion, // download, then insert the version row
        UpdateVersion, // download, then update the version row
    };
    Action action = Skip;
    QStringList dropFirst; // local tables dropped before the download
};

CacheStep cacheStepFor(const CodeCache& server, const CodeCache* local, bool rebuild);

} // namespace model
