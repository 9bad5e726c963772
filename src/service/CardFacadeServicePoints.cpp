#include "service/CardFacadeService.h"

// The card facade's calls on points: the point rules and their details,
// point calculation, transfer and adjustment, and the exchange items.

void CardFacadeService::listCardPointRule(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardPointRule"), {}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateCardPointRule(const Rec& cpr /* CardPointRule */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateCardPointRule"), {remote::rec(cpr)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardPointRules(const QString& typeAndLevelString, const QString& ruleDetails, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardPointRules"), {remote::text(typeAndLevelString), remote::text(ruleDetails)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateSpecifiedCardPointRule(const QString& cardType, const QString& cardLevel, const Rec& cprd /* CardPointRuleDe */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateSpecifiedCardPointRule"), {remote::text(cardType), remote::text(cardLevel), remote::rec(cprd)}, std::move(success), std::move(fault));
}

void CardFacadeService::copyCardPointRuleDetailToCard(const QString& cardType, const QString& cardLevel, const Rec& cprd /* CardPointRuleDe */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("copyCardPointRuleDetailToCard"), {remote::text(cardType), remote::text(cardLevel), remote::rec(cprd)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardPointRuleDetail(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardPointRuleDetail"), {}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardPointRuleById(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardPointRuleById"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardPointRuleDetail(const QString& cardType, const QString& cardLevel, const QString& code, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardPointRuleDetail"), {remote::text(cardType), remote::text(cardLevel), remote::text(code)}, std::move(success), std::move(fault));
}

void CardFacadeService::calcPointDetail(const Rec& pcdto /* PointCalcDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("calcPointDetail"), {remote::rec(pcdto)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateAllCardPointRuleDetail(const RecList& arr, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateAllCardPointRuleDetail"), {remote::list(arr)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardPointDetailByLinkId(const QString& linkId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardPointDetailByLinkId"), {remote::text(linkId)}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardPointDetailById(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardPointDetailById"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::calcPoint(const QString& linkId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("calcPoint"), {remote::text(linkId)}, std::move(success), std::move(fault));
}

void CardFacadeService::transferPoint(const QString& sourceCard, const QString& desCard, const QString& point, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("transferPoint"), {remote::text(sourceCard), remote::text(desCard), remote::text(point), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::adjustPoint(const QString& cardNo, const QString& operatorCode, const QString& point, const QString& remark, const QDateTime& invaliDate, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("adjustPoint"), {remote::text(cardNo), remote::text(operatorCode), remote::text(point), remote::text(remark), remote::date(invaliDate)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardPointRulesByTypeAndLevel(const QString& cardType, const QString& cardLevel, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardPointRulesByTypeAndLevel"), {remote::text(cardType), remote::text(cardLevel)}, std::move(success), std::move(fault));
}

void CardFacadeService::addPointRuleToSpecifiedCard(const QString& cardTypeAndLevel, const Rec& cprd /* CardPointRuleDe */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("addPointRuleToSpecifiedCard"), {remote::text(cardTypeAndLevel), remote::rec(cprd)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardPointInt(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardPointInt"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveConsumptionDetailForPoint(const Rec& cardChargeDto /* CardChargeDto */, const QString& linkId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveConsumptionDetailForPoint"), {remote::rec(cardChargeDto), remote::text(linkId)}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteConsumtionDetailForPoint(const QString& id, const QString& mPDId, const QString& mPCId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteConsumtionDetailForPoint"), {remote::text(id), remote::text(mPDId), remote::text(mPCId)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveCancelPointExchange(const QString& hotelGroupId, const QString& hotelId, const QString& cardPointId, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCancelPointExchange"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardPointId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::getCardExchangeItemByCode(const QString& hotelId, const QString& itemCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardExhangeItemByCode"), {remote::text(hotelId), remote::text(itemCode)}, std::move(success), std::move(fault));
}

void CardFacadeService::pointExchange(const Rec& pointExchange /* CardExchange */, const QString& source, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("pointExchange"), {remote::rec(pointExchange), remote::text(source)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardExchangeItem(const Rec& cardExchangeItem /* CardExchangeItem */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardExchangeItem"), {remote::rec(cardExchangeItem)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveCardExchangeItem(const Rec& cardExchangeItem /* CardExchangeItem */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCardExchangeItem"), {remote::rec(cardExchangeItem)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveCardExchangeItemGroup(const Rec& cardExchangeItem /* CardExchangeItem */, const QString& hotels, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCardExchangeItemGroup"), {remote::rec(cardExchangeItem), remote::text(hotels)}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardExchangeItem(const QString& itemCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardExchangeItem"), {remote::text(itemCode)}, std::move(success), std::move(fault));
}
