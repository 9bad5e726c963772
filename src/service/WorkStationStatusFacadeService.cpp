#include "service/WorkStationStatusFacadeService.h"

#include "runtime/core/Make.h"

using remote::date;
using remote::text;

namespace {

void send(const char* operation, std::vector<rt::Value> args, ResultHandler success, FaultHandler fault)
{
    remote::invoke(WorkStationStatusFacadeService::kDestination, QString::fromLatin1(operation), std::move(args),
                   std::move(success), std::move(fault));
}

// The filter the station statistics share: the period, then user, city,
// station, app and the two addresses.
std::vector<rt::Value> stationFilter(const QDateTime& beginDate, const QDateTime& endDate, const QString& user,
                                     const QString& city, const QString& station, const QString& app,
                                     const QString& localIP, const QString& wlanIP,
                                     std::initializer_list<QString> more = {})
{
    std::vector<rt::Value> args = {date(beginDate), date(endDate), text(user),    text(city),
                                   text(station),   text(app),     text(localIP), text(wlanIP)};
    for (const QString& m : more) args.push_back(text(m));
    return args;
}

} // namespace

void WorkStationStatusFacadeService::hungWorkStation(ResultHandler success, FaultHandler fault)
{
    send("hungWorkStation", {}, std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::exitWorkStation(ResultHandler success, FaultHandler fault)
{
    auto ro = rt::make<rt::RemoteObject>(kDestination);
    ro->setChannelSet(Service::singletonChannelSet());
    if (success)
        ro->addEventListener(rt::ResultEvent::RESULT,
                             [success](rt::Event& e) { success(static_cast<rt::ResultEvent&>(e)); });
    ro->addEventListener(rt::FaultEvent::FAULT, [fault](rt::Event& e) {
        if (fault) fault(&static_cast<rt::FaultEvent&>(e));
    });
    ro->send(QStringLiteral("exitWorkStation"), {});
}

void WorkStationStatusFacadeService::runWorkStation(ResultHandler success, FaultHandler fault)
{
    send("runWorkStation", {}, std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::runWorkStationNoLogintime(ResultHandler success, FaultHandler fault)
{
    send("runWorkStationNoLogintime", {}, std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::listWorkStationStatusDto(ResultHandler success, FaultHandler fault)
{
    send("listWorkStationStatusDto", {}, std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::listAuditWorkStationStatusDto(ResultHandler success, FaultHandler fault)
{
    send("listAuditWorkStationStatusDto", {}, std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::listInterfaceWorkStationStatusDto(ResultHandler success, FaultHandler fault)
{
    send("listInterfaceWorkStationStatusDto", {}, std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::listStationCountDto(const QDateTime& beginDate, const QDateTime& endDate,
                                                         ResultHandler success, FaultHandler fault)
{
    send("listStationCountDto", {date(beginDate), date(endDate)}, std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::listStationCountDtoByCode(const QDateTime& beginDate, const QDateTime& endDate,
                                                               const QString& stationCode, const QString& appCode,
                                                               ResultHandler success, FaultHandler fault)
{
    send("listStationCountDtoByCode", {date(beginDate), date(endDate), text(stationCode), text(appCode)},
         std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::listStationDetail(const QDateTime& beginDate, const QDateTime& endDate,
                                                       const QString& user, const QString& city,
                                                       const QString& station, const QString& app,
                                                       const QString& localIP, const QString& wlanIP,
                                                       const QString& firstResult, const QString& pageSize,
                                                       ResultHandler success, FaultHandler fault)
{
    send("listStationDetail",
         stationFilter(beginDate, endDate, user, city, station, app, localIP, wlanIP, {firstResult, pageSize}),
         std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::countStationDetail(const QDateTime& beginDate, const QDateTime& endDate,
                                                        const QString& user, const QString& city,
                                                        const QString& station, const QString& app,
                                                        const QString& localIP, const QString& wlanIP,
                                                        ResultHandler success, FaultHandler fault)
{
    send("countStationDetail", stationFilter(beginDate, endDate, user, city, station, app, localIP, wlanIP),
         std::move(success), std::move(fault));
}

void WorkStationStatusFacadeService::listStationDetailCount(const QDateTime& beginDate, const QDateTime& endDate,
                                                            const QString& user, const QString& city,
                                                            const QString& station, const QString& app,
                                                            const QString& localIP, const QString& wlanIP,
                                                            const QString& jd, const QString& ms,
                                                            ResultHandler success, FaultHandler fault)
{
    send("listStationDetailCount",
         stationFilter(beginDate, endDate, user, city, station, app, localIP, wlanIP, {jd, ms}), std::move(success),
         std::move(fault));
}

void WorkStationStatusFacadeService::updateWorkStationDescript(const QString& workstationId, const QString& descript,
                                                               const QString& descriptEn, const QString& principal,
                                                               const QString& phone, ResultHandler success,
                                                               FaultHandler fault)
{
    send("updateWorkStationDescript",
         {text(workstationId), text(descript), text(descriptEn), text(principal), text(phone)}, std::move(success),
         std::move(fault));
}
