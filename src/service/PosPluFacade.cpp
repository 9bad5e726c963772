#include "service/PosPluFacade.h"

namespace service {

void PosPluFacade::savePosOrderNew(const Rec& posMaster /* PosMaster */, const QString& tableNo, const Rec& posPluAll /* PosPluAll */, const QString& dishNum, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosOrderNew"), {remote::rec(posMaster), remote::text(tableNo), remote::rec(posPluAll), remote::text(dishNum)}, std::move(success), std::move(fault));
}

void PosPluFacade::savePosOrder(const Rec& posMaster /* PosMaster */, const QString& tableNo, const Rec& posPluAll /* PosPluAll */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosOrder"), {remote::rec(posMaster), remote::text(tableNo), remote::rec(posPluAll)}, std::move(success), std::move(fault));
}

void PosPluFacade::savePosOrderBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QStringList& plucode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosOrderBatch"), {remote::rec(posMaster), remote::text(tableNo), remote::texts(plucode)}, std::move(success), std::move(fault));
}

void PosPluFacade::deletePosOrder(const Rec& posMaster /* PosMaster */, const QString& tableNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deletePosOrder"), {remote::rec(posMaster), remote::text(tableNo)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateOrderToDetail(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& info, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateOrderToDetail"), {remote::rec(posMaster), remote::text(tableNo), remote::text(info)}, std::move(success), std::move(fault));
}

void PosPluFacade::saveCachePosOrder(const QString& accnt, const QString& tableNo, const RecList& arr /* PosOrder */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCachePosOrder"), {remote::text(accnt), remote::text(tableNo), remote::list(arr)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateDealNum(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& dealType, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateDealNum"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(dealType)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCahngeNum(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& flag1, const QString& num, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCahngeNum"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(flag1), remote::text(num)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCahngePrice(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& price, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCahngePrice"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(price)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCahngeDescriptOr(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& descript, const QString& num, const QString& price, const QString& unit, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCahngeDescriptOr"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(descript), remote::text(num), remote::text(price), remote::text(unit)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCanclePlu(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& info, const QString& number, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCanclePlu"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(info), remote::text(number)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateFreePlu(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, double id, const QString& info, const QString& number, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateFreePlu"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), rt::Value(id), remote::text(info), remote::text(number)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCancleFreePlu(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& info, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCancleFreePlu"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(info)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateDecPlu(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& reason, const QString& amount5, const QString& dec, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateDecPlu"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(reason), remote::text(amount5), remote::text(dec)}, std::move(success), std::move(fault));
}

void PosPluFacade::updatePluCookPrice(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& codes, const QString& cook, const QString& remark, const RecList& cookList /* PosConddtl */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePluCookPrice"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(codes), remote::text(cook), remote::text(remark), remote::list(cookList)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateZhuanSetail(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& num, const QString& zaccnt, const QString& ztable, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateZhuanSetail"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(num), remote::text(zaccnt), remote::text(ztable)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateRevokePlu(const QString& accnt, const QString& id, const QString& info, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateRevokePlu"), {remote::text(accnt), remote::text(id), remote::text(info)}, std::move(success), std::move(fault));
}

void PosPluFacade::getStdList(const QString& accnt, const QString& tableNo, const QString& type, const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getStdList"), {remote::text(accnt), remote::text(tableNo), remote::text(type), remote::text(id)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateIn(const QString& accnt, const QString& tableNo, const QString& type, const QString& ids, const QString& mainId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateIn"), {remote::text(accnt), remote::text(tableNo), remote::text(type), remote::text(ids), remote::text(mainId)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateOut(const QString& accnt, const QString& tableNo, const QString& type, const QString& ids, const QString& mainId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateOut"), {remote::text(accnt), remote::text(tableNo), remote::text(type), remote::text(ids), remote::text(mainId)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateDealNumBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& id, const QString& dealType, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateDealNumBatch"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::texts(id), remote::text(dealType)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCanclePluBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& ids, const QString& info, const QString& number, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCanclePluBatch"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::texts(ids), remote::text(info), remote::text(number)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateDecPluArray(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& id, const QString& reason, const QString& amount5, const QString& dec, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateDecPluArray"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::texts(id), remote::text(reason), remote::text(amount5), remote::text(dec)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateDecPluBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& ids, const QString& reason, const QString& amount5, const QString& dec, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateDecPluBatch"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::texts(ids), remote::text(reason), remote::text(amount5), remote::text(dec)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateDecPluBatch2(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const RecList& posDetailArray /* PosDetail */, const QString& reason, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateDecPluBatch2"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::list(posDetailArray), remote::text(reason)}, std::move(success), std::move(fault));
}

void PosPluFacade::updatePluCookPriceBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& id, const QString& codes, const QString& cook, const QString& remark, const RecList& cookList /* PosConddtl */, bool addFlag, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePluCookPriceBatch"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::texts(id), remote::text(codes), remote::text(cook), remote::text(remark), remote::list(cookList), rt::Value(addFlag)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateZhuanSetailBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& id, const QStringList& num, const QString& zaccnt, const QString& ztable, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateZhuanSetailBatch"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::texts(id), remote::texts(num), remote::text(zaccnt), remote::text(ztable)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateRevokePluBatch(const QString& accnt, const QString& ids, const QString& info, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateRevokePluBatch"), {remote::text(accnt), remote::text(ids), remote::text(info)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateKitchenInputDishcard(const QString& accnt, const QString& id, const QString& type, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateKitchenInputDishcard"), {remote::text(accnt), remote::text(id), remote::text(type)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateKitchenInputDishcardBatch(const QString& accnt, const QStringList& ids, const QString& type, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateKitchenInputDishcardBatch"), {remote::text(accnt), remote::texts(ids), remote::text(type)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateInputDishcardReplay(const QString& accnt, const QString& tableno, const QString& id, const QString& type, const QString& changed, const QString& kitmsg, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateInputDishcardReplay"), {remote::text(accnt), remote::text(tableno), remote::text(id), remote::text(type), remote::text(changed), remote::text(kitmsg)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCheckOut(const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const QString& taCode, const QString& pay, const QString& reason, const QString& reasonDesc, const QString& cardno, const QString& remark, const QString& balance, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCheckOut"), {remote::text(coi), remote::rec(posMaster), remote::text(tableNo), remote::text(accnts), remote::text(taCode), remote::text(pay), remote::text(reason), remote::text(reasonDesc), remote::text(cardno), remote::text(remark), remote::text(balance)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCheckOutTolvarTicket(const QString& ticketsn, const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const QString& taCode, const QString& pay, const QString& reason, const QString& reasonDesc, const QString& cardno, const QString& remark, const QString& balance, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCheckOutTolvarTicket"), {remote::text(ticketsn), remote::text(coi), remote::rec(posMaster), remote::text(tableNo), remote::text(accnts), remote::text(taCode), remote::text(pay), remote::text(reason), remote::text(reasonDesc), remote::text(cardno), remote::text(remark), remote::text(balance)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCheckOutHotelTransfer(const Rec& obj /* PosHotelTransfer */, const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const QString& taCode, const QString& pay, const QString& reason, const QString& reasonDesc, const QString& cardno, const QString& remark, const QString& balance, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCheckOutHotelTransfer"), {remote::rec(obj), remote::text(coi), remote::rec(posMaster), remote::text(tableNo), remote::text(accnts), remote::text(taCode), remote::text(pay), remote::text(reason), remote::text(reasonDesc), remote::text(cardno), remote::text(remark), remote::text(balance)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCheckOutWithDto(const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const Rec& posCheckOutInfo /* PosCheckOutInfoDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCheckOutWithDto"), {remote::text(coi), remote::rec(posMaster), remote::text(tableNo), remote::text(accnts), remote::rec(posCheckOutInfo)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCheckOutForVipTreat(const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const RecList& checkOutArr /* PosCheckOutInfoDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCheckOutForVipTreat"), {remote::text(coi), remote::rec(posMaster), remote::text(tableNo), remote::text(accnts), remote::list(checkOutArr)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCheckOutForBreloxCouPon(const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const Rec& posCheckOutInfo /* PosCheckOutInfoDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCheckOutForBreloxCouPon"), {remote::text(coi), remote::rec(posMaster), remote::text(tableNo), remote::text(accnts), remote::rec(posCheckOutInfo)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCancleAccount(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCancleAccount"), {remote::text(id)}, std::move(success), std::move(fault));
}

void PosPluFacade::createQrCode(const Rec& posMaster /* PosMaster */, const QString& money, const QString& scanChannel, const QString& type, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("createQrCode"), {remote::rec(posMaster), remote::text(money), remote::text(scanChannel), remote::text(type)}, std::move(success), std::move(fault));
}

void PosPluFacade::getPosBillDtoByAccnt(const QString& accnt, const QString& tableNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosBillDtoByAccnt"), {remote::text(accnt), remote::text(tableNo)}, std::move(success), std::move(fault));
}

void PosPluFacade::getPluAllPhotoZip(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPluAllPhotoZip"), {}, std::move(success), std::move(fault));
}

void PosPluFacade::updateScanSat(const Rec& obj /* POSInterfaceScanDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateScanSat"), {remote::rec(obj)}, std::move(success), std::move(fault));
}

void PosPluFacade::wechatPluAllCacheRebuildMsg(const QString& hotelGroupId, const QString& hotelId, const QString& hotelGroupCode, const QString& hotelCode, const QString& workStationCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("wchatPluAllSync"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(hotelGroupCode), remote::text(hotelCode), remote::text(workStationCode)}, std::move(success), std::move(fault));
}

void PosPluFacade::getTpPluAllTreeDto(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getTpPluAllTreeDto"), {}, std::move(success), std::move(fault));
}

void PosPluFacade::updateParamGroup(const rt::Value& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateParamGroup"), {object}, std::move(success), std::move(fault));
}

void PosPluFacade::updateChangeNumBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QStringList& id, const QString& num, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateChangeNumBatch"), {remote::rec(posMaster), remote::text(tableNo), remote::texts(id), remote::text(num)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCahngeDescript(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& descript, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCahngeDescript"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(descript)}, std::move(success), std::move(fault));
}

void PosPluFacade::updatePluCook(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& codes, const QString& cook, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePluCook"), {remote::rec(posMaster), remote::text(tableNo), remote::text(type), remote::text(id), remote::text(codes), remote::text(cook), remote::text(remark)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCanclePluSimphony(const Rec& posMaster /* PosMaster */, const QString& tableNo, const Rec& posDetail /* PosDetail */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCanclePluSimphony"), {remote::rec(posMaster), remote::text(tableNo), remote::rec(posDetail)}, std::move(success), std::move(fault));
}

} // namespace service
