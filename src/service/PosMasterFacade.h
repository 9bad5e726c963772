#pragma once
// The bill facade: bill headers and everything done to a bill as a whole.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posMasterFacade" through a new Service.

#include "service/FacadeSupport.h"

class PosMasterFacade {
public:
    static inline const QString kDestination = QStringLiteral("posMasterFacade");

    static void savePosMaster(const Rec& posMaster /* PosMaster */, const QString& pcid, ResultHandler success = {}, FaultHandler fault = {});
    static void updateResNewMaster(const Rec& posRes /* PosRes */, const Rec& posMaster /* PosMaster */, const QString& pcid, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosMasterDtoByAccnt(const QString& accnt, const QString& tableNo, const QString& sta, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosMaterByAccnt(const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void updateGetPosMasterDtoForCo(const QString& accnt, const QString& tableNo, const QDateTime& bizDate, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosMasterDto(const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosMasterHistoryData(const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosLinkDtot(const QString& accnt, const QString& tableNo, const QDateTime& bizDate, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosDetailTotalList(const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosMasterInfo(const Rec& pm /* PosMaster */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateExtTableno(const QString& accnt, const QString& extTablenos, ResultHandler success = {}, FaultHandler fault = {});
    static void getTableMapTakeAway(const QString& hotelGroupId, const QString& hotelId, const QString& bizDate, const QString& shift, const QString& pccode, const QString& status, const QString& type, const QString& flag, ResultHandler success = {}, FaultHandler fault = {});
    static void updateTableNoByAccnt(const QString& bizDate, const QString& accnt, const QString& shift, const QString& oldTableNo, const QString& newTableNo, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosAccntSyncByPosMasterChanged(const QString& hotelGroupId, const QString& hotelId, const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void updateMasterByLink(const QString& oldAccnts, const QString& newAccnts, const QString& accnt, const QString& pcrec, ResultHandler success = {}, FaultHandler fault = {});
    static void updateMasterCancelWarning(const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void updateMasterRevoke(bool isSure, const QString& accnt, const QString& shift, const QString& user, const QString& workStation, const QString& reason, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCheckoutRevoke(const QString& bizDate, const QString& billno, const QString& shift, const QString& flag, const QString& user, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosDec(const QString& accnts, const QString& dec, const QString& reason, const QString& mode, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosMode(const QString& accnts, const QString& mode, ResultHandler success = {}, FaultHandler fault = {});
    static void updateVeskoraVipInfo(const QString& accnt, const QString& cardno, const QString& foodDiscount, const QString& beveDiscount, const QString& miscDiscount, const QString& discount1, const QString& discount2, ResultHandler success = {}, FaultHandler fault = {});
    static void getFoFkList(const QString& key, const QString& rsvClass, ResultHandler success = {}, FaultHandler fault = {});
    static void getFoListHotelTransferFk(const Rec& obj /* PosHotelTransfer */, const QString& key, const QString& rsvClass, ResultHandler success = {}, FaultHandler fault = {});
    static void getDataByLockNumber(const QString& lockNumber, ResultHandler success = {}, FaultHandler fault = {});
    static void getDataBySerialNumber(const QString& serialNumber, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosFoFkLinkByGuestIdDto(const QString& masterId, ResultHandler success = {}, FaultHandler fault = {});
    static void getArFkList(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getArListHotelTransferFk(const Rec& obj /* PosHotelTransfer */, const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getArGuestList(const QString& arId, const QString& relationCode, ResultHandler success = {}, FaultHandler fault = {});
    static void getGuestFkList(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getCompanyFkList(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getGuestSpecials(const QString& guestId, const QString& type, ResultHandler success = {}, FaultHandler fault = {});
    static void getCardFkList(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getCardFkWithPccodeList(const QString& key, const QString& pccode, ResultHandler success = {}, FaultHandler fault = {});
    static void getVeskoraCardFkList(const QString& key, const QString& pccode, ResultHandler success = {}, FaultHandler fault = {});
    static void getVeskoraCardFkListByPos(const QString& accnt, const QString& pccode, const QString& type1, const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getCardPyrnList(const QString& key, const QString& passWord, const QString& isNeedPd, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardInfoByCardPayCode(const QString& cardPayCode, const QString& pccode, ResultHandler success = {}, FaultHandler fault = {});
    static void getCardAccountMasterInfoByCardId(const QString& cardId, ResultHandler success = {}, FaultHandler fault = {});
    static void getCahFkList(const QString& key, const QString& pccode, ResultHandler success = {}, FaultHandler fault = {});
    static void getCardYearSaleInfo(const QString& cardId, const QString& year, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosHotelTransfer(ResultHandler success = {}, FaultHandler fault = {});
    static void getBreloxCouPonInfo(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void updateKitchenMsg(const QString& accnt, const QString& type, const QString& mode, const QString& id, const QString& oldTableNo, const QString& newTableNo, const QString& kitMsg, ResultHandler success = {}, FaultHandler fault = {});
    static void updateKitchenMsgBatch(const QString& accnt, const QString& type, const QString& mode, const QStringList& id, const QString& oldTableNo, const QString& newTableNo, const QString& kitMsg, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosDishcardMsg(const QString& accnt, const QString& flag, ResultHandler success = {}, FaultHandler fault = {});
    static void getScanList(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getScanListWithDate(const QString& key, const QDateTime& bDate, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosReceiptDto(const QString& accnt, const QString& pcrec, const QString& showX, const QString& showLink, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosReceiptCashier(const QString& type, const QString& isHistory, const Rec& posReceiptDto /* PosReceiptListDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void checkPosReceiptNo(const QString& receiptNo, ResultHandler success = {}, FaultHandler fault = {});
    static void getMakeInvoiceList(const Rec& posMaster /* PosMaster */, const QString& accnts, const QString& source, ResultHandler success = {}, FaultHandler fault = {});
    static void savePosInvoceInterfaceWebByItem(const QString& hotelGroupId, const QString& hotelId, const Rec& invoice /* FerrowInvoiceInfo */, const RecList& dataList, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosMasterByAccnt(const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosDetailModeView(const QString& biz_date, const QString& accnts, const QString& flag, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosAccountPayView(const QString& biz_date, const QString& accnts, ResultHandler success = {}, FaultHandler fault = {});
    static void saveSplitPosMasterDto(const QString& type, const QString& accnt, const QString& tableNo, const RecList& splitPosMasterDto /* PosMasterDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePrepareBeginAudit(const QDateTime& bizDate, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosAuditProcessCkeck(const QString& biz_date, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosAuditBeginCheck(const QString& hotelGroupId, const QString& hotelId, const QString& bizDate, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosAccntSyncList(ResultHandler success = {}, FaultHandler fault = {});
    static void updateUserPassword(const QString& userId, const QString& oldPwd, const QString& pwd, ResultHandler success = {}, FaultHandler fault = {});
    static void countPosWechatMaster(const QString& hotelId, const QString& hotelGroupId, const QString& workStationCode, ResultHandler success = {}, FaultHandler fault = {});
    static void getWeChatMasterList(const QString& hotelId, const QString& hotelGroupId, const QString& workStationCode, ResultHandler success = {}, FaultHandler fault = {});
    static void doUpdatePosWechatMasterFlag(const QString& hotelId, const QString& hotelGroupId, const QString& accnt, const QString& stateFlag, ResultHandler success = {}, FaultHandler fault = {});
    static void getWeChatOrderPaySta(const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void getFoList(const QString& key, const QString& rsvClass, ResultHandler success = {}, FaultHandler fault = {});
    static void getFoListHotelTransfer(const Rec& obj /* PosHotelTransfer */, const QString& key, const QString& rsvClass, ResultHandler success = {}, FaultHandler fault = {});
    static void getArList(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getArListHotelTransfer(const Rec& obj /* PosHotelTransfer */, const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getCardList(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getGuestList(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getCompanyList(const QString& key, ResultHandler success = {}, FaultHandler fault = {});
    static void getCardPyrnListForVip(const QString& key, const QString& passWord, const QString& isNeedPd, ResultHandler success = {}, FaultHandler fault = {});
    static void updateVeskoraVipDiscount(const QString& accnt, const QString& cardno, ResultHandler success = {}, FaultHandler fault = {});
    static void updateMasterPcrec(const QString& oldAccnt, const QString& newAccnt, const QString& flag, ResultHandler success = {}, FaultHandler fault = {});
    static void updateMasterMergerTable(const QString& oldAccnt, const QString& newAccnt, const QString& oldTableno, const QString& newTableno, const QString& flag, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosSuspend(const QString& accnt, const QString& shift, const QString& user, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosPccodeByCode(const QString& code, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosMasterExtra(const Rec& pm /* PosMaster */, ResultHandler success = {}, FaultHandler fault = {});
    static void listPosMaster(const Rec& posMaster /* PosMaster */, ResultHandler success = {}, FaultHandler fault = {});
    static void getMasterLogInfos(const QString& accnt, ResultHandler success = {}, FaultHandler fault = {});
    static void simphonyCheckOutByRoom(const Rec& posMaster /* PosMaster */, const Rec& baseCheckOut /* PosCheckOutInfoDto */, const QString& pmsHotelId, const QString& guestName, const QString& guestNum, const QString& roomNum, ResultHandler success = {}, FaultHandler fault = {});
    static void SimphonyupdateCheckOut(const Rec& posMaster /* PosMaster */, const Rec& baseCheckOut /* PosCheckOutInfoDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void getSimphonyMasterPayInfo(const QString& tableno, ResultHandler success = {}, FaultHandler fault = {});
    static void updateSimphonyCancelPayAccount(const QString& amount, const Rec& posAccount /* PosAccount */, ResultHandler success = {}, FaultHandler fault = {});
    static void createEdmVerify(const QString& linkType, const QString& linkId, const QString& linkCode, const QString& linkMobile, const QString& linkMoney, ResultHandler success = {}, FaultHandler fault = {});
    static void useEdmVerify(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosMasterBySQLIsCloud(const QString& hotelGroupId, const QString& hotelId, const QString& sql, ResultHandler success = {}, FaultHandler fault = {});
};

