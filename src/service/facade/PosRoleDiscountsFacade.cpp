#include "service/facade/PosRoleDiscountsFacade.h"

void PosRoleDiscountsFacade::getPosRoleDiscountsList(const Rec& posRoleDiscounts /* PosRoleDiscounts */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosRoleDiscountsList"), {remote::rec(posRoleDiscounts)}, std::move(success), std::move(fault));
}

void PosRoleDiscountsFacade::savePosRoleDiscounts(const Rec& posRoleDiscounts /* PosRoleDiscounts */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosRoleDiscounts"), {remote::rec(posRoleDiscounts)}, std::move(success), std::move(fault));
}

void PosRoleDiscountsFacade::updatePosRoleDiscounts(const Rec& posRoleDiscounts /* PosRoleDiscounts */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosRoleDiscounts"), {remote::rec(posRoleDiscounts)}, std::move(success), std::move(fault));
}

void PosRoleDiscountsFacade::deletePosRoleDiscounts(const Rec& posRoleDiscounts /* PosRoleDiscounts */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deletePosRoleDiscounts"), {remote::rec(posRoleDiscounts)}, std::move(success), std::move(fault));
}

void PosRoleDiscountsFacade::getPosRoleDiscountsFromRpos(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosRoleDiscountsFromRpos"), {}, std::move(success), std::move(fault));
}

void PosRoleDiscountsFacade::updatePosMasterByPosRole(const Rec& posMaster /* PosMaster */, qint64 id, const QString& checkFlag, const Rec& user /* User */, const QString& dsc, const QString& amount5, ResultHandler success, FaultHandler fault)
{
    rt::Value id_v;
    if (!remote::int32(id, &id_v))
        return remote::refuse(kDestination, QStringLiteral("updatePosMasterByPosRole"), QStringLiteral("id does not fit a 32-bit integer"), std::move(success), std::move(fault));
    remote::invoke(kDestination, QStringLiteral("updatePosMasterByPosRole"), {remote::rec(posMaster), id_v, remote::text(checkFlag), remote::rec(user), remote::text(dsc), remote::text(amount5)}, std::move(success), std::move(fault));
}

