#pragma once
// The synchronisation facade: exchange between a local POS server and the cloud or the hotel system.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posSycFacade" through a new Service.

#include "service/FacadeSupport.h"

class PosSycFacade {
public:
    static inline const QString kDestination = QStringLiteral("posSycFacade");

    static void saveSyncMaster(ResultHandler success = {}, FaultHandler fault = {});
    static void getRes(ResultHandler success = {}, FaultHandler fault = {});
    static void getCode(ResultHandler success = {}, FaultHandler fault = {});
    static void getCodeCondition(ResultHandler success = {}, FaultHandler fault = {});
    static void getPmsCode(ResultHandler success = {}, FaultHandler fault = {});
    static void getPmsCodeByFlag(const QString& flag, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosAuditUpdatePosBizdate(ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosServerRegisterAuditFlag(const QString& url, const QString& serverCode, const Rec& user /* UserDto */, const QString& doType, ResultHandler success = {}, FaultHandler fault = {});
};

