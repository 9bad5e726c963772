#include "service/facade/FCommonFacadeService.h"

#include "runtime/value/Array.h"
#include "runtime/value/Object.h"

namespace {

bool ids(qint64 hotelGroupId, qint64 hotelId, rt::Value* group, rt::Value* hotel)
{
    return remote::int32(hotelGroupId, group) && remote::int32(hotelId, hotel);
}

} // namespace

void FCommonFacadeService::findBizObjBySyslistMetaCode(qint64 hotelGroupId, qint64 hotelId,
                                                       const QString& sysListMetaCode, const QString& currentPage,
                                                       const QString& pageSize, const QString& filterSql,
                                                       ResultHandler success, FaultHandler fault)
{
    const QString op = QStringLiteral("findBizObjBySyslistMetaCode");
    rt::Value group, hotel;
    if (!ids(hotelGroupId, hotelId, &group, &hotel))
        return remote::refuse(kDestination, op, QStringLiteral("hotel id does not fit a 32-bit integer"),
                              std::move(success), std::move(fault));
    remote::invoke(kDestination, op,
                   {group, hotel, remote::text(sysListMetaCode), remote::text(currentPage), remote::text(pageSize),
                    remote::text(filterSql)},
                   std::move(success), std::move(fault), remote::CallOptions{false, false});
}

void FCommonFacadeService::listBySyslistMeta(qint64 hotelGroupId, qint64 hotelId, const QString& sysListMetaCode,
                                             const QString& filterSql, ResultHandler success, FaultHandler fault)
{
    const QString op = QStringLiteral("listBySyslistMeta");
    rt::Value group, hotel;
    if (!ids(hotelGroupId, hotelId, &group, &hotel))
        return remote::refuse(kDestination, op, QStringLiteral("hotel id does not fit a 32-bit integer"),
                              std::move(success), std::move(fault));
    remote::invoke(kDestination, op, {group, hotel, remote::text(sysListMetaCode), remote::text(filterSql)},
                   std::move(success), std::move(fault), remote::CallOptions{false, false});
}

void FCommonFacadeService::listByFunction(const QString& functionName, const RecList& params, ResultHandler success,
                                          FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listByFunction"), {remote::text(functionName), remote::list(params)},
                   std::move(success), std::move(fault));
}

void FCommonFacadeService::listBySql(const QString& sql, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listBySql"), {remote::text(sql)}, std::move(success),
                   std::move(fault));
}
