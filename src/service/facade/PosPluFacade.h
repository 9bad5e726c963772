#pragma once
// The menu facade: open-dish names, dish copies, timed dishes and coupon write-offs.
// Static only: each operation takes the server operation's arguments in
// order, then the optional success and fault callbacks, and sends one call
// to "posPluFacade" through a new Service.

#include "service/FacadeSupport.h"

namespace facade {

class PosPluFacade {
public:
    static inline const QString kDestination = QStringLiteral("posPluFacade");

    static void getOpenFoodList(const QString& code, ResultHandler success = {}, FaultHandler fault = {});
    static void saveOpenFoodHistory(const Rec& posOpenFood /* PosOpenFoodHistory */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateOpenFoodHistory(const Rec& posOpenFood /* PosOpenFoodHistory */, ResultHandler success = {}, FaultHandler fault = {});
    static void deleteOpenFoodHistory(const Rec& posOpenFood /* PosOpenFoodHistory */, ResultHandler success = {}, FaultHandler fault = {});
    static void savePosOrderCopyPlu2(const Rec& posMaster /* PosMaster */, const QString& accnt, const QString& tableno, const QString& type, const QString& amount, ResultHandler success = {}, FaultHandler fault = {});
    static void getTimingRuleByCode(const QString& code, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosDetailForTiming(const QString& accnt, const QString& tableno, const QDateTime& beginDate, const QString& num, const Rec& posPluAll /* PosPluAll */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosDetailForTimingNot(const QString& accnt, const QString& detailId, const QString& type, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosDetailForTimingNotByType(const QString& accnt, const QString& type, const QDateTime& date1, qint64 times, const Rec& posdetail /* PosDetail */, ResultHandler success = {}, FaultHandler fault = {});
    static void getTimeingAmountForDetail(const QString& accnt, const QString& detailId, const QString& tableno, const QString& code, const QDateTime& begin, const QDateTime& end, ResultHandler success = {}, FaultHandler fault = {});
    static void getposCouponUserDetailList(const Rec& posCouponUserDetail /* PosCouponUserDetail */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCouPonCheckOut(const QString& couPonNo, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCancelCouponUseForFB(const Rec& posCouponUserDetail /* PosCouponUserDetail */, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    static void getTpPluAllTreeDto(ResultHandler success = {}, FaultHandler fault = {});
    static void updateParamGroup(const rt::Value& object, ResultHandler success = {}, FaultHandler fault = {});
    static void getTpPluAllTreeDtoPccode(const QString& pccode, ResultHandler success = {}, FaultHandler fault = {});
    static void getMaxPosPluId(const QString& sortCode, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePluAllPic(ResultHandler success = {}, FaultHandler fault = {});
    static void getPosSortAllTreeDto(ResultHandler success = {}, FaultHandler fault = {});
    static void getPosPluAllTreeDto(ResultHandler success = {}, FaultHandler fault = {});
    static void getPosSortAllList(ResultHandler success = {}, FaultHandler fault = {});
    static void updatePosPluFlag(const QString& selSort, const QString& strFlag, const QString& num, const QString& serverCode, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosPluByText(const QString& ctext, ResultHandler success = {}, FaultHandler fault = {});
    static void getFlagByCode(const QString& pcode, const QString& num, ResultHandler success = {}, FaultHandler fault = {});
    static void getPosAccessList(const Rec& posAccess /* PosAccess */, ResultHandler success = {}, FaultHandler fault = {});
};

} // namespace facade
