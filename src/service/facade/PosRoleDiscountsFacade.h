#pragma once
// The role-discount facade: the role's discount and treat limits and authorised changes.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posRoleDiscountsFacade" through a new Service.

#include "service/FacadeSupport.h"

class PosRoleDiscountsFacade {
public:
    static inline const QString kDestination = QStringLiteral("posRoleDiscountsFacade");

    static void getPosRoleDiscountsList(const Rec& posRoleDiscounts /* PosRoleDiscounts */, ResultHandler success = {}, FaultHandler fault = {});
    static void savePosRoleDiscounts(const Rec& posRoleDiscounts /* PosRoleDiscounts */, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosRoleDiscounts(const Rec& posRoleDiscounts /* PosRoleDiscounts */, ResultHandler success = {}, FaultHandler fault = {});
    static void deletePosRoleDiscounts(const Rec& posRoleDiscounts /* PosRoleDiscounts */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosRoleDiscountsFromRpos(ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosMasterByPosRole(const Rec& posMaster /* PosMaster */, qint64 id, const QString& checkFlag, const Rec& user /* User */, const QString& dsc, const QString& amount5, ResultHandler success = {}, FaultHandler fault = {});
};

