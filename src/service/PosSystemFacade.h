/*
 * Declares the argument-packing entry points for system-wide requests; the methods return void and
 * report through callbacks. An omitted callback stays empty, and Service tests a handler before
 * calling it, so leaving either out is allowed. Without a fault handler, Service marks its
 * SERVICE_ERROR event with a true flag instead.
 */
#pragma once
// The system facade: SQL text queries and updates, look-ups by example, audit, password check, open-bill marks, authorisations.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posSystemFacade" through a new Service.

#include "service/FacadeSupport.h"

// Holds no instance data, so methods are called on the class itself and calls share nothing here
// but the destination name.
class PosSystemFacade {
public:
    // Being inline, the constant can be defined in the header and still be one object across the
    // program.
    static inline const QString kDestination = QStringLiteral("posSystemFacade");

    static void getDataBySql(const QString& sql, ResultHandler success = {}, FaultHandler fault = {});
    static void updateDataBySql(const QString& sql, ResultHandler success = {}, FaultHandler fault = {});
    static void getCodeBaseByParentCode(const QString& parentCode, ResultHandler success = {}, FaultHandler fault = {});
    // The record is the whole request; the type name that getCodeList takes is absent.
    static void getCodeDetail(const Rec& object, ResultHandler success = {}, FaultHandler fault = {});
    static void getCodeList(const QString& ename, const Rec& object, ResultHandler success = {}, FaultHandler fault = {});
    // filterR has no default, so the caller has to choose.
    static void getHotelTree(bool filterR, ResultHandler success = {}, FaultHandler fault = {});
    static void login(const QString& username, const QString& password, ResultHandler success = {}, FaultHandler fault = {});
    static void getCondstDto(const QString& pccode, const QString& sortCode, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosAuditProcess(ResultHandler success = {}, FaultHandler fault = {});
    static void getSyncProperties(ResultHandler success = {}, FaultHandler fault = {});
    static void saveSyncProperties(const QString& properties, ResultHandler success = {}, FaultHandler fault = {});
    static void saveSyncSpringQuartz(const QString& tasks, ResultHandler success = {}, FaultHandler fault = {});
    static void getCodeDetailHistory(const QString& ename, const Rec& object, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosPccodeAuditFlag(const QString& pcid, ResultHandler success = {}, FaultHandler fault = {});
    static void updateUserPassword(const QString& userId, const QString& oldPwd, const QString& pwd, ResultHandler success = {}, FaultHandler fault = {});
    // accnt and pcrec must be given again, in the same order, to find the mark with
    // getPosSelectedObjectByAccnt.
    static void savePosSelectedObject(const QString& accnt, const QString& pcrec, const QString& mode, ResultHandler success = {}, FaultHandler fault = {});
    static void deletePosSelectedObject(ResultHandler success = {}, FaultHandler fault = {});
    static void getPosSelectedObjectByAccnt(const QString& accnt, const QString& pcrec, ResultHandler success = {}, FaultHandler fault = {});
    // Asks about a password without changing it; updateUserPassword is the call that replaces it.
    static void getPassWordCheck(const QString& userId, const QString& userCode, const QString& passWord, ResultHandler success = {}, FaultHandler fault = {});
    static void getBillDefineCode(const QString& pccode, const QString& tableType, const QString& tableno, ResultHandler success = {}, FaultHandler fault = {});
    static void uploadingPosPrintData(const QString& serverCode, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosWecheatUrl(const QString& serverCode, const QString& serverIp, const QString& port, ResultHandler success = {}, FaultHandler fault = {});
    // The trailing comment names the record type expected, since Rec alone does not enforce it.
    static void saveLogAndAuthorization(const Rec& user /* User */, const QString& authCode, ResultHandler success = {}, FaultHandler fault = {});
};

