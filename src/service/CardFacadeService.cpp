#include "service/CardFacadeService.h"

#include "entity/card/CardStatic.h"
#include "runtime/value/Decimal.h"

namespace {

// An id or page number as the server takes it: a 64-bit real (empty text 0,
// a text that is no number NaN).
rt::Value idNumber(const QString& text)
{
    const rt::Decimal d = rt::Decimal::parse(text);
    return rt::Value(d.toDouble());
}

rt::Value cardSource(const QString& cardId) { return rt::Value(CardFacadeService::cardSourceOf(cardId)); }

} // namespace

QString CardFacadeService::cardSourceOf(const QString& cardId)
{
    return cardId == model::CardStatic::lastReadCardId ? QStringLiteral("READ") : QStringLiteral("INPUT");
}

void CardFacadeService::saveCardType(const Rec& cardType /* CardType */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCardType"), {remote::rec(cardType)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardType(const Rec& cardType /* CardType */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardType"), {remote::rec(cardType)}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardType(const Rec& cardType /* CardType */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardType"), {remote::rec(cardType)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardTypeById(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardTypeById"), {idNumber(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardTypeByCode(const QString& hotelGroupId, const QString& code, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardTypeByCode"), {remote::text(hotelGroupId), remote::text(code)}, std::move(success), std::move(fault));
}

void CardFacadeService::countCardType(const Rec& cardType /* CardType */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("countCardType"), {remote::rec(cardType)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardTypeByHotelAllow(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardTypeByHotelAllow"), {}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardType(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardType"), {}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardTypeLevelTree(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardTypeLevelTree"), {}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardLevelByCardTypeCode(const Rec& cardType /* CardType */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardLevelByCardTypeCode"), {remote::rec(cardType)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardTypeRoles(const Rec& cardTypeRole /* CardTypeRole */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardTypeRoles"), {remote::rec(cardTypeRole)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardTypeRoleByCardType(const QString& hotelGroupId, const QString& hotelId, const QString& cardTypeCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardTypeRoleByCardType"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardTypeCode)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardTypeRolesByCardType(const QString& hotelGroupId, const QString& cardTypeCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardTypeRolesByCardType"), {remote::text(hotelGroupId), remote::text(cardTypeCode)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveCardLevel(const Rec& cardLevel /* CardLevel */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCardLevel"), {remote::rec(cardLevel)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardLevel(const Rec& cardLevel /* CardLevel */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardLevel"), {remote::rec(cardLevel)}, std::move(success), std::move(fault));
}

void CardFacadeService::delCardLevel(const Rec& cardLevel /* CardLevel */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardLevel"), {remote::rec(cardLevel)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardLevelById(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardLevelByID"), {idNumber(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardLevelByCode(const QString& hotelGroupId, const QString& code, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardLevelByCode"), {remote::text(hotelGroupId), remote::text(code)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateCardLevelExtra(const Rec& cardLevelExtra /* CardLevelExtra */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateCardLevelExtra"), {remote::rec(cardLevelExtra)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardExtraById(const QString& cardExtraId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardExtraById"), {remote::text(cardExtraId)}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardExtraById(const QString& cardExtraId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardExtraById"), {remote::text(cardExtraId)}, std::move(success), std::move(fault));
}

void CardFacadeService::getUpgradePayinfo(const QString& hotelGroupId, const QString& hotelId, const QString& cardTypeOld, const QString& cardLevelOld, const QString& cardTypeNew, const QString& cardLevelNew, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getUpgradePayinfo"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardTypeOld), remote::text(cardLevelOld), remote::text(cardTypeNew), remote::text(cardLevelNew)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardLevelPayinfo(const QString& hotelGroupId, const QString& hotelId, const QString& cardLevel, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardLevelPayinfo"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardLevel)}, std::move(success), std::move(fault));
}

void CardFacadeService::transRateCodeCrs(const QString& cardLevel, const QString& ratecode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("transRateCodeCrs"), {remote::text(cardLevel), remote::text(ratecode)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveCardStation(const Rec& cardStation /* CardStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCardStation"), {remote::rec(cardStation)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardStation(const Rec& cardStation /* CardStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardStation"), {remote::rec(cardStation)}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardStation(const Rec& cardStation /* CardStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardStation"), {remote::rec(cardStation)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardStationById(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardStationById"), {idNumber(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardStationsByCardStationQuery(const Rec& cardStation /* CardStation */, const QString& pageSize, const QString& sysListMetaId, const QString& currentPage, const QString& filterSql, ResultHandler success, FaultHandler fault)
{
    // the page size and filter are not sent
    (void)pageSize;
    (void)filterSql;
    remote::invoke(kDestination, QStringLiteral("findCardStationsByCardStationQuery"), {remote::rec(cardStation), idNumber(currentPage), idNumber(sysListMetaId)}, std::move(success), std::move(fault));
}

void CardFacadeService::countCardStation(const Rec& cardStation /* CardStation */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("countCardStation"), {remote::rec(cardStation)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardCalcDefineByCalcModel(const QString& cardCalcModel, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardCalcDefineByCalcModel"), {remote::text(cardCalcModel)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardCalcDefine(const Rec& cardCalcDefine /* CardCalcDefine */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardCalcDefine"), {remote::rec(cardCalcDefine)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateAllCardCalcDefine(const RecList& cardCalcDefines, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateAllCardCalcDefine"), {remote::list(cardCalcDefines)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardCalcDate(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardCalcDate"), {}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardCalcDate(const Rec& cardCalcDate /* CardCalcDate */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardCalcDate"), {remote::rec(cardCalcDate)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateCardCalcDate(const Rec& cardCalcDate /* CardCalcDate */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateCardCalcDate"), {remote::rec(cardCalcDate)}, std::move(success), std::move(fault));
}

void CardFacadeService::registerNewMemeberCard(const Rec& cardBase /* CardBase */, const Rec& memberInfoDto /* MemberInfoDto */, const Rec& cardPayDto /* CardPayDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("frontRegisterMemeberCard"), {remote::rec(cardBase), remote::rec(memberInfoDto), remote::rec(cardPayDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::importNewMemeberCard(const Rec& cardBase /* CardBase */, const Rec& memberInfoDto /* MemberInfoDto */, const QString& strSMS, const QString& strEmail, const QString& feeCode, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("importNewMemeberCard"), {remote::rec(cardBase), remote::rec(memberInfoDto), remote::text(strSMS), remote::text(strEmail), remote::text(feeCode)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardBase(const Rec& cardBase /* CardBase */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardBase"), {remote::rec(cardBase)}, std::move(success), std::move(fault));
}

void CardFacadeService::deleteCardBase(const Rec& cardBase /* CardBase */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardBase"), {remote::rec(cardBase)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardBaseById(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardBaseById"), {idNumber(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::findPersonWithCardByCardNo(const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findPersonWithCardByCardNo"), {remote::text(cardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::updatePersonWithCard(const Rec& personWithCard /* MemberWithCardDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePersonWithCard"), {remote::rec(personWithCard)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardName(const QString& memberId, const QString& name, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardName"), {remote::text(memberId), remote::text(name)}, std::move(success), std::move(fault));
}

void CardFacadeService::produceCardNo(ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("produceCardNo"), {}, std::move(success), std::move(fault));
}

void CardFacadeService::findByCardSearchDto(const Rec& cardSearchDto /* CardSearchDto */, const QString& pageSize, const QString& sysListMetaId, const QString& currentPage, const QString& filterSql, const QString& selectedHotelId, ResultHandler success, FaultHandler fault)
{
    (void)selectedHotelId;   // not sent
    remote::invoke(kDestination, QStringLiteral("findByCardSearchDto"), {remote::rec(cardSearchDto), remote::text(sysListMetaId), remote::text(pageSize), remote::text(currentPage), remote::text(filterSql)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardByCardType(const QString& cardType, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardByCardType"), {remote::text(cardType)}, std::move(success), std::move(fault));
}

void CardFacadeService::checkCardNo(const QString& cardNo, const QString& cardType, const QString& cardLevel, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("checkCardNo"), {remote::text(cardNo), remote::text(cardType), remote::text(cardLevel)}, std::move(success), std::move(fault));
}

void CardFacadeService::inputCardNo(const QString& cardType, const QString& cardLevel, const QString& startNo, const QString& endNo, const QString& prefix, const QString& suffix, const QString& cardSrc, const QString& scope, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("inputCardNo"), {remote::text(cardType), remote::text(cardLevel), remote::text(startNo), remote::text(endNo), remote::text(prefix), remote::text(suffix), remote::text(cardSrc), remote::text(scope)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardPreproduceInfo(const QString& cardType, const QString& cardLevel, const QString& startNo, const QString& endNo, const QString& prefix, const QString& suffix, const QString& cardSrc, const QString& scope, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardPreproduceInfo"), {remote::text(cardType), remote::text(cardLevel), remote::text(startNo), remote::text(endNo), remote::text(prefix), remote::text(suffix), remote::text(cardSrc), remote::text(scope)}, std::move(success), std::move(fault));
}

void CardFacadeService::generateCardNo(const QString& cardType, const QString& cardLevel, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("generateCardNo"), {remote::text(cardType), remote::text(cardLevel)}, std::move(success), std::move(fault));
}

void CardFacadeService::checkCardAndMember(const QString& cardType, const QString& cardLevel, const QString& cardNo, const QString& idCode, const QString& IdNo, const QString& mobile, const QString& email, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("checkCardAndMember"), {remote::text(cardType), remote::text(cardLevel), remote::text(cardNo), remote::text(idCode), remote::text(IdNo), remote::text(mobile), remote::text(email)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardsByMemberId(const QString& memberId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardsByMemberId"), {remote::text(memberId)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardByMemberId(const QString& memberId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardByMemberId"), {remote::text(memberId)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateCardInfoDto(const Rec& cardInfoDto /* CardInfoDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateCardInfoDto"), {remote::rec(cardInfoDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardInfoDtoByCardNo(const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardInfoDtoByCardNo"), {remote::text(cardNo)}, std::move(success), std::move(fault), remote::CallOptions{false, false});
}

void CardFacadeService::findCardInfoDtoByInnerCardNo(const QString& innerCardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardInfoDtoByCardId"), {remote::text(innerCardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardBaseInfoForQuickCheckin(const QString& key, bool isRead, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardBaseInfoForQuickCheckin"), {remote::text(key), rt::Value(isRead)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardBaseByIdInfo(const QString& hotelGroupId, const QString& idCode, const QString& idNo, bool showBusy, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardBaseByIdInfo"), {remote::text(hotelGroupId), remote::text(idCode), remote::text(idNo)}, std::move(success), std::move(fault), remote::CallOptions{showBusy, false});
}

void CardFacadeService::readCard(const QString& str, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("readCard"), {remote::text(str)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardInfoByCardIdProc(const QString& hotelGroupId, const QString& hotelId, const QString& cardId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardInfoByCardIdProc"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::listMemberCardForSms(const QString& cardType, const QString& cardlevel, const QString& cardSta, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listMemberCardForSms"), {remote::text(cardType), remote::text(cardlevel), remote::text(cardSta)}, std::move(success), std::move(fault));
}

void CardFacadeService::HuanHCard(const QString& oldCardNo, const QString& cardNo, bool newCardAct, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("HuanHCard"), {remote::text(oldCardNo), remote::text(cardNo), rt::Value(newCardAct)}, std::move(success), std::move(fault));
}

void CardFacadeService::jjApplySliverCard(const Rec& mg /* MasterGuest */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("jjApplySliverCard"), {remote::rec(mg)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateMemberGuestIdByCondi(const QString& hotelGroupId, const QString& cardId, const QString& cardNo, const QString& guestId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateMemberGuestIdByCondi"), {remote::text(hotelGroupId), remote::text(cardId), remote::text(cardNo), remote::text(guestId)}, std::move(success), std::move(fault));
}

void CardFacadeService::changePassword(const QString& cardNo, const QString& oldPwd, const QString& newPwd, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("changePassword"), {remote::text(cardNo), remote::text(oldPwd), remote::text(newPwd)}, std::move(success), std::move(fault));
}

void CardFacadeService::resetPassword(const QString& cardNo, const QString& newPW, const QString& oldPW, bool isUser, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resetPassword"), {remote::text(cardNo), remote::text(newPW), remote::text(oldPW), rt::Value(isUser)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardBasePublish(const QString& cardId, const QString& crc, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardBasePublish"), {remote::text(cardId), remote::text(crc)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateSuccessCardPublish(const Rec& cor /* CardOperationRecord */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateSuccessCardPublish"), {remote::rec(cor)}, std::move(success), std::move(fault));
}

void CardFacadeService::getPublishCount(const QString& cardId, const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getPublishCount"), {remote::text(cardId), remote::text(cardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::checkLossResume(const QString& cardId, const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("checkLossResume"), {remote::text(cardId), remote::text(cardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::resumeHalt(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resumeHalt"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::resumeLossNoChange(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resumeLossNoChange"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::cardRenewal(const QString& id, const QDateTime& toDate, const QString& remark, const Rec& cardPayDto /* CardPayDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("cardRenewal"), {remote::text(id), remote::date(toDate), remote::text(remark), remote::rec(cardPayDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::resumeLoss(const QString& id, const QString& newCardNo, const QString& remark, const Rec& cardPayDto /* CardPayDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resumeLoss"), {remote::text(id), remote::text(newCardNo), remote::text(remark), remote::rec(cardPayDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::resumeSleep(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("resumeSleep"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::active(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("active"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::sleep(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("sleep"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::halt(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("halt"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::destory(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("destory"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::loss(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("loss"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::renewal(const RecList& selectedArray, const QDateTime& time, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("renewal"), {remote::list(selectedArray), remote::date(time)}, std::move(success), std::move(fault));
}

void CardFacadeService::removeMaster(const QString& id, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("removeMaster"), {remote::text(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::upgradeAndDegrade(const QString& id, const QString& cardNo, const QString& type, const QString& level, const QString& reason, const Rec& cardPayDto /* CardPayDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("upgradeAndDegrade"), {remote::text(id), remote::text(cardNo), remote::text(type), remote::text(level), remote::text(reason), remote::rec(cardPayDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::upgrade(const RecList& ids, const QString& type, const QString& level, const QString& reason, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("upgrade"), {remote::list(ids), remote::text(type), remote::text(level), remote::text(reason)}, std::move(success), std::move(fault));
}

void CardFacadeService::linkToMasterCard(const QString& id, const QString& masterCardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("linkToMasterCard"), {remote::text(id), remote::text(masterCardNo)}, std::move(success), std::move(fault));
}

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

void CardFacadeService::findCardAccountMasterBaseByCardId(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardAccountMasterBaseByCardId"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardAccountMasterTimesByCardId(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardAccountMasterTimesByCardId"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardAccountMasterMoneyByCardId(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardAccountMasterMoneyByCardId"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardAccountMasterById(const QString& accountMasterId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardAccountMasterById"), {remote::text(accountMasterId)}, std::move(success), std::move(fault));
}

void CardFacadeService::getAccountMasterBaseBalance(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getAccountMasterBaseBalance"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountInput(const QString& cardId, const QString& AccountId, const QString& pay, const QString& taCode, const QString& bank, const QString& source, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveAccountPay"), {remote::text(cardId), remote::text(AccountId), remote::text(pay), remote::text(taCode), remote::text(QStringLiteral("")), remote::text(bank), remote::text(source), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountPayTimes(const QString& cardId, const QString& AccountId, const QString& pay, const QString& taCode, const QString& bank, const QString& source, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveAccountPayTimes"), {remote::text(cardId), remote::text(AccountId), remote::text(pay), remote::text(taCode), remote::text(bank), remote::text(source), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::transferAccount(const QString& sourceCard, const QString& desCard, const QString& camSource, const QString& camDesc, const QString& taCode, const QString& point, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("transferAccount"), {remote::text(sourceCard), remote::text(desCard), remote::text(camSource), remote::text(camDesc), remote::text(taCode), remote::text(point), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::strikeAccount(const QString& cardId, const QString& accountId, const QString& recordId, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("strikeAccount"), {remote::text(cardId), remote::text(accountId), remote::text(QStringLiteral("")), remote::text(recordId), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::adjustAccount(const QString& cardId, const QString& accountId, const QString& operatorCode, const QString& amount, const QString& feeHotelId, const QString& feeCode, const QString& reason, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("adjustAccount"), {remote::text(cardId), remote::text(accountId), remote::text(operatorCode), remote::text(amount), remote::text(feeHotelId), remote::text(feeCode), remote::text(reason)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountAdjustTimes(const QString& cardId, const QString& accntMasId, const QString& operatorCode, const QString& feeHotelId, const QString& feeCode, const QString& amount, const QString& times, const QString& reason, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("adjustAccountTimes"), {remote::text(cardId), remote::text(accntMasId), remote::text(operatorCode), remote::text(feeHotelId), remote::text(feeCode), remote::text(amount), remote::text(times), remote::text(reason)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardAccountMaster(const Rec& cardAccountMaster /* CardAccountMaster */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardAccountMaster"), {remote::rec(cardAccountMaster)}, std::move(success), std::move(fault));
}

void CardFacadeService::getCardSupplementCount(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardSupplementCount"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::addAccountByType(const QString& cardId, const QString& typeId, const QString& accountName, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("addAccountByType"), {remote::text(cardId), remote::text(typeId), remote::text(accountName), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardAccountType(const QString& cardTypeId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findCardAccountType"), {remote::text(cardTypeId)}, std::move(success), std::move(fault));
}

void CardFacadeService::CloseCardAccountMaster(const QString& accountMasterId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("CloseCardAccountMaster"), {remote::text(accountMasterId)}, std::move(success), std::move(fault));
}

void CardFacadeService::delCardAccountType(const QString& accountTypeId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("delCardAccountType"), {remote::text(accountTypeId)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateCardAccountType(const Rec& cat /* CardAccountType */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateCardAccountType"), {remote::rec(cat)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardAccountInt(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("listCardAccountInt"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::getCardBalance(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardBalance"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardAccountRemark(const QString& cardAccountId, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardAccountRemark"), {remote::text(cardAccountId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveCardPayAccount(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, const QString& remark, const Rec& account /* Account */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveCardPayAccount"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardNo), remote::text(remark), remote::rec(account)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardPayAccount_upgrade(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, const QString& remark, const Rec& account /* Account */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardPayAccount_upgrade"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardNo), remote::text(remark), remote::rec(account)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveImportCharge(const RecList& memberChargeList, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveImportCharge"), {remote::list(memberChargeList)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardAccountTreatToZero(const QString& cardId, const QString& accntId, const QString& amount, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardAccountTreatToZero"), {remote::text(cardId), remote::text(accntId), remote::text(amount)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardAccountMasterToHistory(const QString& cardId, const QString& accntId, const QDateTime& historyDate, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updateCardAccountMasterToHistory"), {remote::text(cardId), remote::text(accntId), remote::date(historyDate)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveReceipt(const QString& cardId, const QString& title, const QString& receiptNo, const QString& amount, const QString& orgAmount, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveReceipt"), {remote::text(cardId), remote::text(title), remote::text(receiptNo), remote::text(amount), remote::text(orgAmount), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountChargeOwn(const QString& cardId, const QString& password, const QString& amount, const QString& feeCode, const QString& accnt1, const QString& accnt2, const QString& accntId, const QString& roomno, const QDateTime& genDate, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveAccountChargeOwn"), {remote::text(cardId), remote::text(password), remote::text(amount), remote::text(feeCode), remote::text(accnt1), remote::text(accnt2), remote::text(accntId), remote::text(roomno), remote::date(genDate), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountChargeMoney(const QString& cardId, const QString& cardAccountMasterId, const QString& password, const QString& amount, const QString& feeCode, const QString& accnt1, const QString& accnt2, const QString& accntId, const QString& roomno, const QDateTime& genDate, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveAccountChargeMoney"), {remote::text(cardId), remote::text(cardAccountMasterId), remote::text(password), remote::text(amount), remote::text(feeCode), remote::text(accnt1), remote::text(accnt2), remote::text(accntId), remote::text(roomno), remote::date(genDate), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountChargeTimes(const QString& cardId, const QString& masterId, const QString& source, const QString& times, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveAccountChargeTimes"), {remote::text(cardId), remote::text(masterId), remote::text(source), remote::text(times), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountFreeze(const QString& cardNo, const QString& accountId, const QString& amount, const QString& billNo, const QDateTime& expiryDate, const QString& remark, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveAccountFreeze"), {remote::text(QStringLiteral("")), remote::text(QStringLiteral("")), remote::text(cardNo), remote::text(accountId), remote::text(amount), remote::text(billNo), remote::date(expiryDate), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountUnfreeze(const QString& freezeId, const QString& cardNo, const QString& amount, const QString& amountUse, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("saveAccountUnfreeze"), {remote::text(freezeId), remote::text(cardNo), remote::text(amount), remote::text(amountUse)}, std::move(success), std::move(fault));
}

void CardFacadeService::findAccountFreeze(const QString& freezeId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("findAccountFreeze"), {remote::text(freezeId)}, std::move(success), std::move(fault));
}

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
