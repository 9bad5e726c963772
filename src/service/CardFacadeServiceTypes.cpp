#include "service/CardFacadeService.h"
#include "service/CardFacadeArgs.h"

// The card facade's calls on the kinds of card: card types and their roles,
// levels and their extras and pay information, stations and the calculation
// definitions and dates.

using card_args::idNumber;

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
