#include "service/facade/PosPluFacade.h"

namespace facade {

void PosPluFacade::getOpenFoodList(const QString& code, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getOpenFoodList"), {remote::text(code)}, std::move(success), std::move(fault));
}

void PosPluFacade::saveOpenFoodHistory(const Rec& posOpenFood /* PosOpenFoodHistory */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOpenFoodHistory"), {remote::rec(posOpenFood)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateOpenFoodHistory(const Rec& posOpenFood /* PosOpenFoodHistory */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateOpenFoodHistory"), {remote::rec(posOpenFood)}, std::move(success), std::move(fault));
}

void PosPluFacade::deleteOpenFoodHistory(const Rec& posOpenFood /* PosOpenFoodHistory */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteOpenFoodHistory"), {remote::rec(posOpenFood)}, std::move(success), std::move(fault));
}

void PosPluFacade::savePosOrderCopyPlu2(const Rec& posMaster /* PosMaster */, const QString& accnt, const QString& tableno, const QString& type, const QString& amount, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("savePosOrderCopyPlu2"), {remote::rec(posMaster), remote::text(accnt), remote::text(tableno), remote::text(type), remote::text(amount)}, std::move(success), std::move(fault));
}

void PosPluFacade::getTimingRuleByCode(const QString& code, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getTimingRuleByCode"), {remote::text(code)}, std::move(success), std::move(fault));
}

void PosPluFacade::updatePosDetailForTiming(const QString& accnt, const QString& tableno, const QDateTime& beginDate, const QString& num, const Rec& posPluAll /* PosPluAll */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosDetailForTiming"), {remote::text(accnt), remote::text(tableno), remote::date(beginDate), remote::text(num), remote::rec(posPluAll)}, std::move(success), std::move(fault));
}

void PosPluFacade::getPosDetailForTimingNot(const QString& accnt, const QString& detailId, const QString& type, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosDetailForTimingNot"), {remote::text(accnt), remote::text(detailId), remote::text(type)}, std::move(success), std::move(fault));
}

void PosPluFacade::updatePosDetailForTimingNotByType(const QString& accnt, const QString& type, const QDateTime& date1, qint64 times, const Rec& posdetail /* PosDetail */, ResultHandler success, FaultHandler fault)
{
    rt::Value times_v;
    if (!remote::int32(times, &times_v))
        return remote::refuse(kDestination, QStringLiteral("updatePosDetailForTimingNotByType"), QStringLiteral("times does not fit a 32-bit integer"), std::move(success), std::move(fault));
    remote::invoke(kDestination, QStringLiteral("updatePosDetailForTimingNotByType"), {remote::text(accnt), remote::text(type), remote::date(date1), times_v, remote::rec(posdetail)}, std::move(success), std::move(fault));
}

void PosPluFacade::getTimeingAmountForDetail(const QString& accnt, const QString& detailId, const QString& tableno, const QString& code, const QDateTime& begin, const QDateTime& end, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getTimeingAmountForDetail"), {remote::text(accnt), remote::text(detailId), remote::text(tableno), remote::text(code), remote::date(begin), remote::date(end)}, std::move(success), std::move(fault));
}

void PosPluFacade::getposCouponUserDetailList(const Rec& posCouponUserDetail /* PosCouponUserDetail */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getposCouponUserDetailList"), {remote::rec(posCouponUserDetail)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCouPonCheckOut(const QString& couPonNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCouPonCheckOut"), {remote::text(couPonNo)}, std::move(success), std::move(fault));
}

void PosPluFacade::updateCancelCouponUseForFB(const Rec& posCouponUserDetail /* PosCouponUserDetail */, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCancelCouponUseForFB"), {remote::rec(posCouponUserDetail), remote::text(remark)}, std::move(success), std::move(fault));
}

void PosPluFacade::getTpPluAllTreeDto(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getTpPluAllTreeDto"), {}, std::move(success), std::move(fault));
}

void PosPluFacade::updateParamGroup(const rt::Value& object, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateParamGroup"), {object}, std::move(success), std::move(fault));
}

void PosPluFacade::getTpPluAllTreeDtoPccode(const QString& pccode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getTpPluAllTreeDto"), {remote::text(pccode)}, std::move(success), std::move(fault));
}

void PosPluFacade::getMaxPosPluId(const QString& sortCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getMaxPosPluId"), {remote::text(sortCode)}, std::move(success), std::move(fault));
}

void PosPluFacade::updatePluAllPic(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePluAllPic"), {}, std::move(success), std::move(fault));
}

void PosPluFacade::getPosSortAllTreeDto(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosSortAllTreeDto"), {}, std::move(success), std::move(fault));
}

void PosPluFacade::getPosPluAllTreeDto(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosPluAllTreeDto"), {}, std::move(success), std::move(fault));
}

void PosPluFacade::getPosSortAllList(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosSortAllList"), {}, std::move(success), std::move(fault));
}

void PosPluFacade::updatePosPluFlag(const QString& selSort, const QString& strFlag, const QString& num, const QString& serverCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePosPluFlag"), {remote::text(selSort), remote::text(strFlag), remote::text(num), remote::text(serverCode)}, std::move(success), std::move(fault));
}

void PosPluFacade::getPosPluByText(const QString& ctext, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosPluByText"), {remote::text(ctext)}, std::move(success), std::move(fault));
}

void PosPluFacade::getFlagByCode(const QString& pcode, const QString& num, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getFlagByCode"), {remote::text(pcode), remote::text(num)}, std::move(success), std::move(fault));
}

void PosPluFacade::getPosAccessList(const Rec& posAccess /* PosAccess */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPosAccessList"), {remote::rec(posAccess)}, std::move(success), std::move(fault));
}

} // namespace facade
