#pragma once
// The server's register of workstations: run, hang and exit states, station
// statistics and a workstation's descriptive data.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "workStationStatusFacadeService" through a new Service; exitWorkStation
// alone goes out on a bare remote object (see there).

#include "service/FacadeSupport.h"

class WorkStationStatusFacadeService {
public:
    static inline const QString kDestination = QStringLiteral("workStationStatusFacadeService");

    static void hungWorkStation(ResultHandler success = {}, FaultHandler fault = {});
    // Sent on a bare remote object over the shared channel set: no request
    // headers (no identity), no time-out, outside the busy counter, past the
    // idle rule and the session gate; a fault reaches only `fault` and is
    // dropped silently without one.
    static void exitWorkStation(ResultHandler success = {}, FaultHandler fault = {});
    static void runWorkStation(ResultHandler success = {}, FaultHandler fault = {});
    static void runWorkStationNoLogintime(ResultHandler success = {}, FaultHandler fault = {});
    static void listWorkStationStatusDto(ResultHandler success = {}, FaultHandler fault = {});
    static void listAuditWorkStationStatusDto(ResultHandler success = {}, FaultHandler fault = {});
    static void listInterfaceWorkStationStatusDto(ResultHandler success = {}, FaultHandler fault = {});
    static void listStationCountDto(const QDateTime& beginDate, const QDateTime& endDate, ResultHandler success = {},
                                    FaultHandler fault = {});
    static void listStationCountDtoByCode(const QDateTime& beginDate, const QDateTime& endDate,
                                          const QString& stationCode, const QString& appCode,
                                          ResultHandler success = {}, FaultHandler fault = {});
    static void listStationDetail(const QDateTime& beginDate, const QDateTime& endDate, const QString& user,
                                  const QString& city, const QString& station, const QString& app,
                                  const QString& localIP, const QString& wlanIP, const QString& firstResult,
                                  const QString& pageSize, ResultHandler success = {}, FaultHandler fault = {});
    static void countStationDetail(const QDateTime& beginDate, const QDateTime& endDate, const QString& user,
                                   const QString& city, const QString& station, const QString& app,
                                   const QString& localIP, const QString& wlanIP, ResultHandler success = {},
                                   FaultHandler fault = {});
    static void listStationDetailCount(const QDateTime& beginDate, const QDateTime& endDate, const QString& user,
                                       const QString& city, const QString& station, const QString& app,
                                       const QString& localIP, const QString& wlanIP, const QString& jd,
                                       const QString& ms, ResultHandler success = {}, FaultHandler fault = {});
    // (workstation id, description, English description, person in charge, phone)
    static void updateWorkStationDescript(const QString& workstationId, const QString& descript,
                                          const QString& descriptEn, const QString& principal, const QString& phone,
                                          ResultHandler success = {}, FaultHandler fault = {});
};
