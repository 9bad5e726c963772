#pragma once
// The ordering and checkout facade: unplaced lines, sending, line changes, kitchen tickets and checkout.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posPluFacade" through a new Service.

#include "service/FacadeSupport.h"

namespace service {

class PosPluFacade {
public:
    static inline const QString kDestination = QStringLiteral("posPluFacade");

    static void savePosOrderNew(const Rec& posMaster /* PosMaster */, const QString& tableNo, const Rec& posPluAll /* PosPluAll */, const QString& dishNum, ResultHandler success = {}, FaultHandler fault = {});
    static void savePosOrder(const Rec& posMaster /* PosMaster */, const QString& tableNo, const Rec& posPluAll /* PosPluAll */, ResultHandler success = {}, FaultHandler fault = {});
    static void savePosOrderBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QStringList& plucode, ResultHandler success = {}, FaultHandler fault = {});
    static void deletePosOrder(const Rec& posMaster /* PosMaster */, const QString& tableNo, ResultHandler success = {}, FaultHandler fault = {});
    static void updateOrderToDetail(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& info, ResultHandler success = {}, FaultHandler fault = {});
    static void saveCachePosOrder(const QString& accnt, const QString& tableNo, const RecList& arr /* PosOrder */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateDealNum(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& dealType, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCahngeNum(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& flag1, const QString& num, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCahngePrice(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& price, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCahngeDescriptOr(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& descript, const QString& num, const QString& price, const QString& unit, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCanclePlu(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& info, const QString& number, ResultHandler success = {}, FaultHandler fault = {});
    static void updateFreePlu(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, double id, const QString& info, const QString& number, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCancleFreePlu(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& info, ResultHandler success = {}, FaultHandler fault = {});
    static void updateDecPlu(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& reason, const QString& amount5, const QString& dec, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePluCookPrice(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& codes, const QString& cook, const QString& remark, const RecList& cookList /* PosConddtl */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateZhuanSetail(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& num, const QString& zaccnt, const QString& ztable, ResultHandler success = {}, FaultHandler fault = {});
    static void updateRevokePlu(const QString& accnt, const QString& id, const QString& info, ResultHandler success = {}, FaultHandler fault = {});
    static void getStdList(const QString& accnt, const QString& tableNo, const QString& type, const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void updateIn(const QString& accnt, const QString& tableNo, const QString& type, const QString& ids, const QString& mainId, ResultHandler success = {}, FaultHandler fault = {});
    static void updateOut(const QString& accnt, const QString& tableNo, const QString& type, const QString& ids, const QString& mainId, ResultHandler success = {}, FaultHandler fault = {});
    static void updateDealNumBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& id, const QString& dealType, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCanclePluBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& ids, const QString& info, const QString& number, ResultHandler success = {}, FaultHandler fault = {});
    static void updateDecPluArray(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& id, const QString& reason, const QString& amount5, const QString& dec, ResultHandler success = {}, FaultHandler fault = {});
    static void updateDecPluBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& ids, const QString& reason, const QString& amount5, const QString& dec, ResultHandler success = {}, FaultHandler fault = {});
    static void updateDecPluBatch2(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const RecList& posDetailArray /* PosDetail */, const QString& reason, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePluCookPriceBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& id, const QString& codes, const QString& cook, const QString& remark, const RecList& cookList /* PosConddtl */, bool addFlag, ResultHandler success = {}, FaultHandler fault = {});
    static void updateZhuanSetailBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QStringList& id, const QStringList& num, const QString& zaccnt, const QString& ztable, ResultHandler success = {}, FaultHandler fault = {});
    static void updateRevokePluBatch(const QString& accnt, const QString& ids, const QString& info, ResultHandler success = {}, FaultHandler fault = {});
    static void updateKitchenInputDishcard(const QString& accnt, const QString& id, const QString& type, ResultHandler success = {}, FaultHandler fault = {});
    static void updateKitchenInputDishcardBatch(const QString& accnt, const QStringList& ids, const QString& type, ResultHandler success = {}, FaultHandler fault = {});
    static void updateInputDishcardReplay(const QString& accnt, const QString& tableno, const QString& id, const QString& type, const QString& changed, const QString& kitmsg, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCheckOut(const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const QString& taCode, const QString& pay, const QString& reason, const QString& reasonDesc, const QString& cardno, const QString& remark, const QString& balance, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCheckOutTolvarTicket(const QString& ticketsn, const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const QString& taCode, const QString& pay, const QString& reason, const QString& reasonDesc, const QString& cardno, const QString& remark, const QString& balance, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCheckOutHotelTransfer(const Rec& obj /* PosHotelTransfer */, const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const QString& taCode, const QString& pay, const QString& reason, const QString& reasonDesc, const QString& cardno, const QString& remark, const QString& balance, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCheckOutWithDto(const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const Rec& posCheckOutInfo /* PosCheckOutInfoDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCheckOutForVipTreat(const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const RecList& checkOutArr /* PosCheckOutInfoDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCheckOutForBreloxCouPon(const QString& coi, const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& accnts, const Rec& posCheckOutInfo /* PosCheckOutInfoDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCancleAccount(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void createQrCode(const Rec& posMaster /* PosMaster */, const QString& money, const QString& scanChannel, const QString& type, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosBillDtoByAccnt(const QString& accnt, const QString& tableNo, ResultHandler success = {}, FaultHandler fault = {});
    static void getPluAllPhotoZip(ResultHandler success = {}, FaultHandler fault = {});
    static void updateScanSat(const Rec& obj /* POSInterfaceScanDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void wechatPluAllCacheRebuildMsg(const QString& hotelGroupId, const QString& hotelId, const QString& hotelGroupCode, const QString& hotelCode, const QString& workStationCode, ResultHandler success = {}, FaultHandler fault = {});
    static void getTpPluAllTreeDto(ResultHandler success = {}, FaultHandler fault = {});
    static void updateParamGroup(const rt::Value& object, ResultHandler success = {}, FaultHandler fault = {});
    static void updateChangeNumBatch(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QStringList& id, const QString& num, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCahngeDescript(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& descript, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePluCook(const Rec& posMaster /* PosMaster */, const QString& tableNo, const QString& type, const QString& id, const QString& codes, const QString& cook, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCanclePluSimphony(const Rec& posMaster /* PosMaster */, const QString& tableNo, const Rec& posDetail /* PosDetail */, ResultHandler success = {}, FaultHandler fault = {});
};

} // namespace service
