#include "service/PosResFacade.h"

void PosResFacade::getTableMap(const QString& hotelGroupId, const QString& hotelId, const QString& bizDate, const QString& shift, const QString& pccode, const QString& status, const QString& type, const QString& flag, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getTableMap"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(bizDate), remote::text(shift), remote::text(pccode), remote::text(status), remote::text(type), remote::text(flag)}, std::move(success), std::move(fault));
}

void PosResFacade::getResList(const QString& sql, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getResList"), {remote::text(sql)}, std::move(success), std::move(fault));
}

void PosResFacade::getMasterList(const QString& sql, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getMasterList"), {remote::text(sql)}, std::move(success), std::move(fault));
}

void PosResFacade::getShiftCloseList(const QString& hotelGroupId, const QString& hotelId, const QString& pccode, const QString& empid, const QString& shift, const QString& biz_date, const QString& reportNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getShiftCloseList"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(pccode), remote::text(empid), remote::text(shift), remote::text(biz_date), remote::text(reportNo)}, std::move(success), std::move(fault));
}

void PosResFacade::saveAccess(const QString& tnum, const QString& pcode, const QString& punit, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveAccess"), {remote::text(tnum), remote::text(pcode), remote::text(punit)}, std::move(success), std::move(fault));
}

void PosResFacade::getAccessList(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getAccessList"), {}, std::move(success), std::move(fault));
}

void PosResFacade::savePosStation(const Rec& posStation /* PosStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosStation"), {remote::rec(posStation)}, std::move(success), std::move(fault));
}

void PosResFacade::getResPayList(const Rec& posPay /* PosPay */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getResPayList"), {remote::rec(posPay)}, std::move(success), std::move(fault));
}

void PosResFacade::getResPayRemoteList(const Rec& posPay /* PosPay */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getResPayRemoteList"), {remote::rec(posPay)}, std::move(success), std::move(fault));
}

void PosResFacade::updateMasterChooseRes(const Rec& posRes /* PosRes */, const Rec& posMaster /* PosMaster */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMasterChooseRes"), {remote::rec(posRes), remote::rec(posMaster)}, std::move(success), std::move(fault));
}

void PosResFacade::getPosPayByLikeFoliono(const QString& foliono, const QString& filterSql, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosPayByLikeFoliono"), {remote::text(foliono), remote::text(filterSql)}, std::move(success), std::move(fault));
}

