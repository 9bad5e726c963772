#include "service/PosCodeFacade.h"

void PosCodeFacade::getPosSortAll(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosSortAll"), {}, std::move(success), std::move(fault));
}

void PosCodeFacade::saveCode(const Rec& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCode"), {remote::rec(object)}, std::move(success), std::move(fault));
}

void PosCodeFacade::updateCode(const Rec& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCode"), {remote::rec(object)}, std::move(success), std::move(fault));
}

void PosCodeFacade::saveCodeGroup(const Rec& object, const QString& hotels, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCodeGroup"), {remote::rec(object), remote::text(hotels)}, std::move(success), std::move(fault));
}

void PosCodeFacade::updateCodeGroup(const Rec& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCodeGroup"), {remote::rec(object)}, std::move(success), std::move(fault));
}

void PosCodeFacade::deleteCode(const Rec& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCode"), {remote::rec(object)}, std::move(success), std::move(fault));
}

void PosCodeFacade::updateCodeSta(const Rec& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCodeSta"), {remote::rec(object)}, std::move(success), std::move(fault));
}

void PosCodeFacade::saveCodeCollection(const RecList& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCodeCollection"), {remote::list(object)}, std::move(success), std::move(fault));
}

void PosCodeFacade::updatePosip(const Rec& posIp /* PosIp */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosip"), {remote::rec(posIp)}, std::move(success), std::move(fault));
}

void PosCodeFacade::getPosIpAll(const Rec& posIp /* PosIp */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosIpAll"), {remote::rec(posIp)}, std::move(success), std::move(fault));
}

void PosCodeFacade::getPosIpByCode(const QString& code, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosIpByCode"), {remote::text(code)}, std::move(success), std::move(fault));
}

void PosCodeFacade::updateNewHotelInit(const QString& hotelGroupID, const QString& hotelid, const QString& type, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateNewHotelInit"), {remote::text(hotelGroupID), remote::text(hotelid), remote::text(type)}, std::move(success), std::move(fault));
}

void PosCodeFacade::getPosIpByPosIp(const Rec& posIp /* PosIp */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosIpByPosIp"), {remote::rec(posIp)}, std::move(success), std::move(fault));
}

