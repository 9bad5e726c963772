#include "service/CardFacadeService.h"

// The card facade's calls on promotions, gold passports and members:
// merging members and linking them with their WeChat accounts.

void CardFacadeService::findCardPromotionByCode(const QString& hotelGroupId, const QString& promotionCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardPromotionByCode"), {remote::text(hotelGroupId), remote::text(promotionCode)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateCardPromotion(const Rec& cardPromotion /* CardPromotion */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateCardPromotion"), {remote::rec(cardPromotion)}, std::move(success), std::move(fault));
}

void CardFacadeService::getPromotionParameters(const QString& promotionTrigger, const QString& parameter, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPromotionParameters"), {remote::text(promotionTrigger), remote::text(parameter)}, std::move(success), std::move(fault));
}

void CardFacadeService::delCardPromotion(const QString& promotionCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("delCardPromotion"), {remote::text(promotionCode)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateCardGoldPassport(const Rec& cardGoldPass /* CardGoldPassport */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateCardGoldPassport"), {remote::rec(cardGoldPass)}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardGoldPassport(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardGoldPassport"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardGoldPassport(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardGoldPassport"), {}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardGoldPassportById(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardGoldPassportById"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateMergeMember(const RecList& beMergedCardList, const QString& mergeToMemberId, const RecList& DeleteMemberIds, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMergeMember"), {remote::list(beMergedCardList), remote::text(mergeToMemberId), remote::list(DeleteMemberIds)}, std::move(success), std::move(fault));
}

void CardFacadeService::weixinToMember(const QString& cardId, const QString& guestId, const QString& weixinId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("weixinToMember"), {remote::text(cardId), remote::text(guestId), remote::text(weixinId)}, std::move(success), std::move(fault));
}

void CardFacadeService::listMemberWeixinDtoRecent(const QString& hotelGroupId, const QString& hotelId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listMemberWeixinDtoRecent"), {remote::text(hotelGroupId), remote::text(hotelId)}, std::move(success), std::move(fault));
}

void CardFacadeService::listMemberSimpleInfo(const QString& hotelGroupId, const QString& cardNo, const QString& idCode, const QString& idNo, const QString& mobile, const QString& email, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listMemberSimpleInfo"), {remote::text(hotelGroupId), remote::text(cardNo), remote::text(idCode), remote::text(idNo), remote::text(mobile), remote::text(email)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateMemberInfoForWeixinMem(const QString& hotelGroupId, const QString& memberId, const QString& name, const QString& sex, const QString& idCode, const QString& idNo, const QDateTime& birth, const QString& mobile, const QString& email, const QString& password, const QString& loginPwd, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMemberInfoForWeixinMem"), {remote::text(hotelGroupId), remote::text(memberId), remote::text(name), remote::text(sex), remote::text(idCode), remote::text(idNo), remote::date(birth), remote::text(mobile), remote::text(email), remote::text(password), remote::text(loginPwd)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateMemberMergeWithWeiMem(const QString& hotelGroupId, const QString& sourceMemberId, const QString& memberId, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMemberMergeWithWeiMem"), {remote::text(hotelGroupId), remote::text(sourceMemberId), remote::text(memberId), remote::text(remark)}, std::move(success), std::move(fault));
}
