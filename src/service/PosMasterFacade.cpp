#include "service/PosMasterFacade.h"

void PosMasterFacade::savePosMaster(const Rec& posMaster /* PosMaster */, const QString& pcid, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosMaster"), {remote::rec(posMaster), remote::text(pcid)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateResNewMaster(const Rec& posRes /* PosRes */, const Rec& posMaster /* PosMaster */, const QString& pcid, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateResNewMaster"), {remote::rec(posRes), remote::rec(posMaster), remote::text(pcid)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosMasterDtoByAccnt(const QString& accnt, const QString& tableNo, const QString& sta, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosMasterDtoByAccnt"), {remote::text(accnt), remote::text(tableNo), remote::text(sta)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosMaterByAccnt(const QString& accnt, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosMaterByAccnt"), {remote::text(accnt)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateGetPosMasterDtoForCo(const QString& accnt, const QString& tableNo, const QDateTime& bizDate, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateGetPosMasterDtoForCo"), {remote::text(accnt), remote::text(tableNo), remote::date(bizDate)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosMasterDto(const QString& accnt, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosMasterDto"), {remote::text(accnt)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosMasterHistoryData(const QString& accnt, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosMasterHistoryData"), {remote::text(accnt)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosLinkDtot(const QString& accnt, const QString& tableNo, const QDateTime& bizDate, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosLinkDtot"), {remote::text(accnt), remote::text(tableNo), remote::date(bizDate)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosDetailTotalList(const QString& accnt, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosDetailTotalList"), {remote::text(accnt)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosMasterInfo(const Rec& pm /* PosMaster */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosMasterInfo"), {remote::rec(pm)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateExtTableno(const QString& accnt, const QString& extTablenos, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateExtTableno"), {remote::text(accnt), remote::text(extTablenos)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getTableMapTakeAway(const QString& hotelGroupId, const QString& hotelId, const QString& bizDate, const QString& shift, const QString& pccode, const QString& status, const QString& type, const QString& flag, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getTableMapTakeAway"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(bizDate), remote::text(shift), remote::text(pccode), remote::text(status), remote::text(type), remote::text(flag)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateTableNoByAccnt(const QString& bizDate, const QString& accnt, const QString& shift, const QString& oldTableNo, const QString& newTableNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateTableNoByAccnt"), {remote::text(bizDate), remote::text(accnt), remote::text(shift), remote::text(oldTableNo), remote::text(newTableNo)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosAccntSyncByPosMasterChanged(const QString& hotelGroupId, const QString& hotelId, const QString& accnt, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosAccntSyncByPosMasterChanged"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(accnt)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateMasterByLink(const QString& oldAccnts, const QString& newAccnts, const QString& accnt, const QString& pcrec, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMasterByLink"), {remote::text(oldAccnts), remote::text(newAccnts), remote::text(accnt), remote::text(pcrec)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateMasterCancelWarning(const QString& accnt, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCancelWarning"), {remote::text(accnt)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateMasterRevoke(bool isSure, const QString& accnt, const QString& shift, const QString& user, const QString& workStation, const QString& reason, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMasterRevoke"), {rt::Value(isSure), remote::text(accnt), remote::text(shift), remote::text(user), remote::text(workStation), remote::text(reason), rt::Value(QStringLiteral("0"))}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateCheckoutRevoke(const QString& bizDate, const QString& billno, const QString& shift, const QString& flag, const QString& user, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCheckoutRevoke"), {remote::text(bizDate), remote::text(billno), remote::text(shift), remote::text(flag), remote::text(user)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosDec(const QString& accnts, const QString& dec, const QString& reason, const QString& mode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosDec"), {remote::text(accnts), remote::text(dec), remote::text(reason), remote::text(mode)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosMode(const QString& accnts, const QString& mode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosMode"), {remote::text(accnts), remote::text(mode)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateVeskoraVipInfo(const QString& accnt, const QString& cardno, const QString& foodDiscount, const QString& beveDiscount, const QString& miscDiscount, const QString& discount1, const QString& discount2, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateVeskoraVipInfo"), {remote::text(accnt), remote::text(cardno), remote::text(foodDiscount), remote::text(beveDiscount), remote::text(miscDiscount), remote::text(discount1), remote::text(discount2)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getFoFkList(const QString& key, const QString& rsvClass, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getFoFkList"), {remote::text(key), remote::text(rsvClass)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getFoListHotelTransferFk(const Rec& obj /* PosHotelTransfer */, const QString& key, const QString& rsvClass, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getFoListHotelTransferFk"), {remote::rec(obj), remote::text(key), remote::text(rsvClass)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getDataByLockNumber(const QString& lockNumber, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getDataByLockNumber"), {remote::text(lockNumber)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getDataBySerialNumber(const QString& serialNumber, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getDataBySerialNumber"), {remote::text(serialNumber)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosFoFkLinkByGuestIdDto(const QString& masterId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosFoFkLinkByGuestIdDto"), {remote::text(masterId)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getArFkList(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getArFkList"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getArListHotelTransferFk(const Rec& obj /* PosHotelTransfer */, const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getArListHotelTransferFk"), {remote::rec(obj), remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getArGuestList(const QString& arId, const QString& relationCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getArGuestList"), {remote::text(arId), remote::text(relationCode)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getGuestFkList(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getGuestFkList"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCompanyFkList(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCompanyFkList"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getGuestSpecials(const QString& guestId, const QString& type, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getGuestSpecials"), {remote::text(guestId), remote::text(type)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCardFkList(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardFkList"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCardFkWithPccodeList(const QString& key, const QString& pccode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardFkWithPccodeList"), {remote::text(key), remote::text(pccode)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getVeskoraCardFkList(const QString& key, const QString& pccode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getVeskoraCardFkList"), {remote::text(key), remote::text(pccode)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getVeskoraCardFkListByPos(const QString& accnt, const QString& pccode, const QString& type1, const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getVeskoraCardFkListByPos"), {remote::text(accnt), remote::text(pccode), remote::text(type1), remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCardPyrnList(const QString& key, const QString& passWord, const QString& isNeedPd, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardPyrnList"), {remote::text(key), remote::text(passWord), remote::text(isNeedPd)}, std::move(success), std::move(fault));
}

void PosMasterFacade::findCardInfoByCardPayCode(const QString& cardPayCode, const QString& pccode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardInfoByCardPayCode"), {remote::text(cardPayCode), remote::text(pccode)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCardAccountMasterInfoByCardId(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardAccountMasterInfoByCardId"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCahFkList(const QString& key, const QString& pccode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCahFkList"), {remote::text(key), remote::text(pccode)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCardYearSaleInfo(const QString& cardId, const QString& year, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardYearSaleInfo"), {remote::text(cardId), remote::text(year)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosHotelTransfer(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosHotelTransfer"), {}, std::move(success), std::move(fault));
}

void PosMasterFacade::getBreloxCouPonInfo(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getBreloxCouPonInfo"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateKitchenMsg(const QString& accnt, const QString& type, const QString& mode, const QString& id, const QString& oldTableNo, const QString& newTableNo, const QString& kitMsg, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateKitchenMsg"), {remote::text(accnt), remote::text(type), remote::text(mode), remote::text(id), remote::text(oldTableNo), remote::text(newTableNo), remote::text(kitMsg)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateKitchenMsgBatch(const QString& accnt, const QString& type, const QString& mode, const QStringList& id, const QString& oldTableNo, const QString& newTableNo, const QString& kitMsg, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateKitchenMsgBatch"), {remote::text(accnt), remote::text(type), remote::text(mode), remote::texts(id), remote::text(oldTableNo), remote::text(newTableNo), remote::text(kitMsg)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosDishcardMsg(const QString& accnt, const QString& flag, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosDishcardMsg"), {remote::text(accnt), remote::text(flag)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getScanList(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getScanList"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getScanListWithDate(const QString& key, const QDateTime& bDate, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getScanListWithDate"), {remote::text(key), remote::date(bDate)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosReceiptDto(const QString& accnt, const QString& pcrec, const QString& showX, const QString& showLink, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosReceiptDto"), {remote::text(accnt), remote::text(pcrec), remote::text(showX), remote::text(showLink)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosReceiptCashier(const QString& type, const QString& isHistory, const Rec& posReceiptDto /* PosReceiptListDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosReceiptCashier"), {remote::text(type), remote::text(isHistory), remote::rec(posReceiptDto)}, std::move(success), std::move(fault));
}

void PosMasterFacade::checkPosReceiptNo(const QString& receiptNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("checkPosReceiptNo"), {remote::text(receiptNo)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getMakeInvoiceList(const Rec& posMaster /* PosMaster */, const QString& accnts, const QString& source, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getMakeInvoiceList"), {remote::rec(posMaster), remote::text(accnts), remote::text(source)}, std::move(success), std::move(fault));
}

void PosMasterFacade::savePosInvoceInterfaceWebByItem(const QString& hotelGroupId, const QString& hotelId, const Rec& invoice /* FerrowInvoiceInfo */, const RecList& dataList, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosInvoceInterfaceWebByItem"), {remote::text(hotelGroupId), remote::text(hotelId), remote::rec(invoice), remote::list(dataList)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosMasterByAccnt(const QString& accnt, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosMasterByAccnt"), {remote::text(accnt)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosDetailModeView(const QString& biz_date, const QString& accnts, const QString& flag, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosDetailModeView"), {remote::text(biz_date), remote::text(accnts), remote::text(flag)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosAccountPayView(const QString& biz_date, const QString& accnts, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosAccountPayView"), {remote::text(biz_date), remote::text(accnts)}, std::move(success), std::move(fault));
}

void PosMasterFacade::saveSplitPosMasterDto(const QString& type, const QString& accnt, const QString& tableNo, const RecList& splitPosMasterDto /* PosMasterDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveSplitPosMasterDto"), {remote::text(type), remote::text(accnt), remote::text(tableNo), remote::list(splitPosMasterDto)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePrepareBeginAudit(const QDateTime& bizDate, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePrepareBeginAudit"), {remote::date(bizDate)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosAuditProcessCkeck(const QString& biz_date, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosAuditProcessCkeck"), {remote::text(biz_date)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosAuditBeginCheck(const QString& hotelGroupId, const QString& hotelId, const QString& bizDate, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosAuditBeginCheck"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(bizDate)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosAccntSyncList(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosAccntSyncList"), {}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateUserPassword(const QString& userId, const QString& oldPwd, const QString& pwd, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateUserPassword"), {remote::text(userId), remote::text(oldPwd), remote::text(pwd)}, std::move(success), std::move(fault));
}

void PosMasterFacade::countPosWechatMaster(const QString& hotelId, const QString& hotelGroupId, const QString& workStationCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("countPosWechatMaster"), {remote::text(hotelId), remote::text(hotelGroupId), remote::text(workStationCode)}, std::move(success), std::move(fault), remote::CallOptions{false, false});
}

void PosMasterFacade::getWeChatMasterList(const QString& hotelId, const QString& hotelGroupId, const QString& workStationCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getWeChatMasterList"), {remote::text(hotelId), remote::text(hotelGroupId), remote::text(workStationCode)}, std::move(success), std::move(fault), remote::CallOptions{false, false});
}

void PosMasterFacade::doUpdatePosWechatMasterFlag(const QString& hotelId, const QString& hotelGroupId, const QString& accnt, const QString& stateFlag, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("doUpdatePosWechatMasterFlag"), {remote::text(hotelId), remote::text(hotelGroupId), remote::text(accnt), remote::text(stateFlag)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getWeChatOrderPaySta(const QString& accnt, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getWeChatOrderPaySta"), {remote::text(accnt)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getFoList(const QString& key, const QString& rsvClass, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getFoList"), {remote::text(key), remote::text(rsvClass)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getFoListHotelTransfer(const Rec& obj /* PosHotelTransfer */, const QString& key, const QString& rsvClass, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getFoListHotelTransfer"), {remote::rec(obj), remote::text(key), remote::text(rsvClass)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getArList(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getArList"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getArListHotelTransfer(const Rec& obj /* PosHotelTransfer */, const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getArListHotelTransfer"), {remote::rec(obj), remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCardList(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardList"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getGuestList(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getGuestList"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCompanyList(const QString& key, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCompanyList"), {remote::text(key)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getCardPyrnListForVip(const QString& key, const QString& passWord, const QString& isNeedPd, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardPyrnListForVip"), {remote::text(key), remote::text(passWord), remote::text(isNeedPd)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateVeskoraVipDiscount(const QString& accnt, const QString& cardno, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateVeskoraVipDiscount"), {remote::text(accnt), remote::text(cardno)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateMasterPcrec(const QString& oldAccnt, const QString& newAccnt, const QString& flag, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMasterPcrec"), {remote::text(oldAccnt), remote::text(newAccnt), remote::text(flag)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateMasterMergerTable(const QString& oldAccnt, const QString& newAccnt, const QString& oldTableno, const QString& newTableno, const QString& flag, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMasterMergerTable"), {remote::text(oldAccnt), remote::text(newAccnt), remote::text(oldTableno), remote::text(newTableno), remote::text(flag)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosSuspend(const QString& accnt, const QString& shift, const QString& user, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosSuspend"), {remote::text(accnt), remote::text(shift), remote::text(user)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getPosPccodeByCode(const QString& code, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosPccodeByCode"), {remote::text(code)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosMasterExtra(const Rec& pm /* PosMaster */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosMasterExtra"), {remote::rec(pm)}, std::move(success), std::move(fault));
}

void PosMasterFacade::listPosMaster(const Rec& posMaster /* PosMaster */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listPosMaster"), {remote::rec(posMaster)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getMasterLogInfos(const QString& accnt, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getMasterLogInfos"), {remote::text(accnt)}, std::move(success), std::move(fault));
}

void PosMasterFacade::simphonyCheckOutByRoom(const Rec& posMaster /* PosMaster */, const Rec& baseCheckOut /* PosCheckOutInfoDto */, const QString& pmsHotelId, const QString& guestName, const QString& guestNum, const QString& roomNum, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("simphonyCheckOutByRoom"), {remote::rec(posMaster), remote::rec(baseCheckOut), remote::text(pmsHotelId), remote::text(guestName), remote::text(guestNum), remote::text(roomNum)}, std::move(success), std::move(fault));
}

void PosMasterFacade::SimphonyupdateCheckOut(const Rec& posMaster /* PosMaster */, const Rec& baseCheckOut /* PosCheckOutInfoDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("SimphonyupdateCheckOut"), {remote::rec(posMaster), remote::rec(baseCheckOut)}, std::move(success), std::move(fault));
}

void PosMasterFacade::getSimphonyMasterPayInfo(const QString& tableno, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getSimphonyMasterPayInfo"), {remote::text(tableno)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updateSimphonyCancelPayAccount(const QString& amount, const Rec& posAccount /* PosAccount */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateSimphonyCancelPayAccount"), {remote::text(amount), remote::rec(posAccount)}, std::move(success), std::move(fault));
}

void PosMasterFacade::createEdmVerify(const QString& linkType, const QString& linkId, const QString& linkCode, const QString& linkMobile, const QString& linkMoney, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("createEdmVerify"), {remote::text(linkType), remote::text(linkId), remote::text(linkCode), remote::text(linkMobile), remote::text(linkMoney)}, std::move(success), std::move(fault));
}

void PosMasterFacade::useEdmVerify(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("useEdmVerify"), {remote::text(id)}, std::move(success), std::move(fault));
}

void PosMasterFacade::updatePosMasterBySQLIsCloud(const QString& hotelGroupId, const QString& hotelId, const QString& sql, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosMasterBySQLIsCloud"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(sql)}, std::move(success), std::move(fault));
}

