#pragma once
// The reservation facade: table map, reservation and bill lists, shift close, sold-out quantities, station outlets, deposits.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posResFacade" through a new Service.

#include "service/FacadeSupport.h"

class PosResFacade {
public:
    static inline const QString kDestination = QStringLiteral("posResFacade");

    static void getTableMap(const QString& hotelGroupId, const QString& hotelId, const QString& bizDate, const QString& shift, const QString& pccode, const QString& status, const QString& type, const QString& flag, ResultHandler success = {}, FaultHandler fault = {});
    static void getResList(const QString& sql, ResultHandler success = {}, FaultHandler fault = {});
    static void getMasterList(const QString& sql, ResultHandler success = {}, FaultHandler fault = {});
    static void getShiftCloseList(const QString& hotelGroupId, const QString& hotelId, const QString& pccode, const QString& empid, const QString& shift, const QString& biz_date, const QString& reportNo, ResultHandler success = {}, FaultHandler fault = {});
    static void saveAccess(const QString& tnum, const QString& pcode, const QString& punit, ResultHandler success = {}, FaultHandler fault = {});
    static void getAccessList(ResultHandler success = {}, FaultHandler fault = {});
    static void savePosStation(const Rec& posStation /* PosStation */, ResultHandler success = {}, FaultHandler fault = {});
    static void getResPayList(const Rec& posPay /* PosPay */, ResultHandler success = {}, FaultHandler fault = {});
    static void getResPayRemoteList(const Rec& posPay /* PosPay */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateMasterChooseRes(const Rec& posRes /* PosRes */, const Rec& posMaster /* PosMaster */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosPayByLikeFoliono(const QString& foliono, const QString& filterSql, ResultHandler success = {}, FaultHandler fault = {});
};

