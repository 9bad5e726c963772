/*
 * Decides, per version row from the server, whether a local table is downloaded again and which
 * tables are dropped first. cacheStepFor filters by alias, then tests for a missing local row, a
 * forced rebuild and a newer server time, in that order.
 */
#include "entity/CacheVersionRules.h"

namespace model {

QStringList cachedEntityNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (const char* c : {"SysOption", "CodeBase", "PosIp", "PosSortAll", "PosPluAll", "PosCondst", "PosConddtl",
                              "PosPccodeNote", "UserPosAuth", "UserPosAuthUserAuth", "CodeTransaction", "MrtReport"})
            n << QStringLiteral("com.zarvelle.entity.") + QLatin1String(c);
        return n;
    }();
    return names;
}

QString cacheTableOf(const QString& entityName)
{
    return entityName.section(QLatin1Char('.'), -1);
}

CacheStep cacheStepFor(const CodeCache& server, const CodeCache* local, bool rebuild)
{
    CacheStep step;
    const QString entity = server.entityName();
    if (!isCachedEntity(entity))
        return step;
    const QString table = cacheTableOf(entity);
    // A missing local row wins over rebuild, because there is no version row to update yet.
    if (!local) {
        step.action = CacheStep::InsertVersion;
        if (table == QLatin1String("PosPluAll"))
            step.dropFirst << table;
        return step;
    }
    if (rebuild) {
        step.action = CacheStep::UpdateVersion;
        step.dropFirst << table;
        return step;
    }
    const QDateTime s = server.modifyDatetime();
    const QDateTime l = local->modifyDatetime();
    // An equal or invalid server time leaves Skip; a valid one beats an invalid local time.
    if (s.isValid() && (!l.isValid() || s > l)) {
        step.action = CacheStep::UpdateVersion;
        if (table == QLatin1String("PosPluAll") || table == QLatin1String("PosPccodeNote"))
            step.dropFirst << table;
    }
    return step;
}

} // namespace model
