#pragma once
// The code facade: generic record saves, server address rows and new-hotel initialisation.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posCodeFacade" through a new Service.

#include "service/FacadeSupport.h"

class PosCodeFacade {
public:
    static inline const QString kDestination = QStringLiteral("posCodeFacade");

    static void getPosSortAll(ResultHandler success = {}, FaultHandler fault = {});
    static void saveCode(const Rec& object, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCode(const Rec& object, ResultHandler success = {}, FaultHandler fault = {});
    static void saveCodeGroup(const Rec& object, const QString& hotels, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCodeGroup(const Rec& object, ResultHandler success = {}, FaultHandler fault = {});
    static void deleteCode(const Rec& object, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCodeSta(const Rec& object, ResultHandler success = {}, FaultHandler fault = {});
    static void saveCodeCollection(const RecList& object, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosip(const Rec& posIp /* PosIp */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosIpAll(const Rec& posIp /* PosIp */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosIpByCode(const QString& code, ResultHandler success = {}, FaultHandler fault = {});
    static void updateNewHotelInit(const QString& hotelGroupID, const QString& hotelid, const QString& type, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosIpByPosIp(const Rec& posIp /* PosIp */, ResultHandler success = {}, FaultHandler fault = {});
};

