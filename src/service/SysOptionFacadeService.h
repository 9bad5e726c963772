/*
 * Gives callers typed entry points for option and date calls without an object to create. The
 * methods share only the destination name and return void, so a caller that needs the outcome has
 * to pass a callback; with the default empty ones it is told of neither answer nor fault.
 */
#pragma once
// The option facade: system options and business dates on the server.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "sysOptionFacadeService" through a new Service.

#include "service/FacadeSupport.h"

class SysOptionFacadeService {
public:
    static inline const QString kDestination = QStringLiteral("sysOptionFacadeService");

    static void getBizDate(ResultHandler success = {}, FaultHandler fault = {});
    static void findSysOptionByCatalogItem1(const QString& catalog, const QString& item, ResultHandler success = {}, FaultHandler fault = {});
    static void updateByItemGroup(const QString& hotelGroupId, const QString& hotelId, const Rec& sysOption /* SysOption */, ResultHandler success = {}, FaultHandler fault = {});
    static void findSysOptionByCatalogItem(const QString& catalog, const QString& item, ResultHandler success = {}, FaultHandler fault = {});
    // Adds the group and hotel ids to the lookup and reaches a different server operation from the
    // two-argument forms.
    static void findSysOptionByCatalogItem2(const QString& catalog, const QString& item, const QString& hotelGroupId, const QString& hotelId, ResultHandler success = {}, FaultHandler fault = {});
    // Sends a plain option lookup, so the catalog and item given by the caller decide which option
    // is read.
    static void getMaxTabpages(const QString& catalog, const QString& item, ResultHandler success = {}, FaultHandler fault = {});
    static void findSysOptionListByCatalog(const QString& catalog, ResultHandler success = {}, FaultHandler fault = {});
    static void findBizDate(ResultHandler success = {}, FaultHandler fault = {});
    // The ids come before the callbacks, so a caller who wants only a callback still has to fill
    // both places, as in findHotelBizDate({}, {}, onResult).
    static void findHotelBizDate(const QString& hotelGroupId = QString(), const QString& hotelId = QString(), ResultHandler success = {}, FaultHandler fault = {});
    static void currentDate(ResultHandler success = {}, FaultHandler fault = {});
    static void findInterfaceActionInfo(ResultHandler success = {}, FaultHandler fault = {});
    static void listProfileDeleteCondition(const QString& hotelGroupId, const QString& hotelId, const QString& catalog, ResultHandler success = {}, FaultHandler fault = {});
    static void updateByItem(const QString& item, const QString& value, ResultHandler success = {}, FaultHandler fault = {});
    static void updateSysOption(const QString& catalog, const QString& item, const QString& setValue, ResultHandler success = {}, FaultHandler fault = {});
};

