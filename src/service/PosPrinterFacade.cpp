#include "service/PosPrinterFacade.h"

void PosPrinterFacade::getPosDishcardList(const Rec& posDiscard /* PosDishcard */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosDishcardList"), {remote::rec(posDiscard)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::updatePosDishCardList(const RecList& posDishCardList /* PosDishcard */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosDishCardList"), {remote::list(posDishCardList)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::getPrinterList(const Rec& printer /* PosPrinter */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPrinterList"), {remote::rec(printer)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::savePrinter(const Rec& printer /* PosPrinter */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePrinter"), {remote::rec(printer)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::updatePrinter(const Rec& printer /* PosPrinter */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePrinter"), {remote::rec(printer)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::deletePrinter(const Rec& printer /* PosPrinter */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deletePrinter"), {remote::rec(printer)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::saveSortPrnscope(const Rec& posPrnscope /* PosPrnscope */, const QString& saveType, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveSortPrnscope"), {remote::rec(posPrnscope), remote::text(saveType)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::updateStation(const Rec& station /* PosStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateStation"), {remote::rec(station)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::getStationList(const Rec& station /* PosStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getStationList"), {remote::rec(station)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::findPosPrnscope(const Rec& posPrnscope /* PosPrnscope */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findPosPrnscope"), {remote::rec(posPrnscope)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::getPosDishcardListBysql(const QString& sql, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosDishcardListBysql"), {remote::text(sql)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::getPosDishcardHistoryListBysql(const QString& sql, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosDishcardHistoryListBysql"), {remote::text(sql)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::getPosPserver(const Rec& posPserver /* PosPserver */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosPserver"), {remote::rec(posPserver)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::saveOrUpdatePosPserver(const Rec& posPserver /* PosPserver */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdatePosPserver"), {remote::rec(posPserver)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::deletePosPserver(const Rec& posPserver /* PosPserver */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deletePosPserver"), {remote::rec(posPserver)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::getPosPrnscopeList(const Rec& posPrnscope /* PosPrnscope */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosPrnscopeList"), {remote::rec(posPrnscope)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::getPosVirtualStation(const Rec& posVirtualStation /* PosVirtualStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosVirtualStation"), {remote::rec(posVirtualStation)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::savePosVirtualStation(const Rec& posVirtualStation /* PosVirtualStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosVirtualStation"), {remote::rec(posVirtualStation)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::updatePosVirtualStation(const Rec& posVirtualStation /* PosVirtualStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosVirtualStation"), {remote::rec(posVirtualStation)}, std::move(success), std::move(fault));
}

void PosPrinterFacade::deletePosVirtualStation(const Rec& posVirtualStation /* PosVirtualStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deletePosVirtualStation"), {remote::rec(posVirtualStation)}, std::move(success), std::move(fault));
}

