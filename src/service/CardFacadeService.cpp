/*
 * Turns typed calls into remote operations: each method except cardSourceOf packs its arguments
 * into an ordered list and makes one remote::invoke on the shared kDestination. Nothing is
 * returned directly; the success and fault handlers are taken by value and moved into the call.
 * Arguments carry no names, so position alone tells them apart. The string after kDestination
 * picks the operation and in places differs from the method's name. Several account bookings also
 * insert whether the card was read or typed in, taken from shared state in CardStatic.
 */
#include "service/CardFacadeService.h"

#include "entity/card/CardStatic.h"
#include "service/CardFacadeArgs.h"

// The card facade's calls on cards and members (registration, lookups,
// numbers) and on card accounts: balances, charges, payments and freezes.

namespace {

using card_args::idNumber;

// Evaluated while the argument list is built, so a booking carries the READ or INPUT state of that
// moment, even if another card is read before the answer arrives.
rt::Value cardSource(const QString& cardId) { return rt::Value(CardFacadeService::cardSourceOf(cardId)); }

} // namespace

// With lastReadCardId at "17", the id "17" gives READ and "18" gives INPUT. Text is compared, not
// a number, so "017" gives INPUT too. The answer for one id can change between calls as the shared
// id changes.
QString CardFacadeService::cardSourceOf(const QString& cardId)
{
    return cardId == model::CardStatic::lastReadCardId ? QStringLiteral("READ") : QStringLiteral("INPUT");
}

void CardFacadeService::registerNewMemeberCard(const Rec& cardBase /* CardBase */, const Rec& memberInfoDto /* MemberInfoDto */, const Rec& cardPayDto /* CardPayDto */, ResultHandler success, FaultHandler fault)
{
    // The operation is frontRegisterMemeberCard, not the method's own name. The spelling "Memeber"
    // is part of the string that is sent, so correcting it on this side alone would name another
    // operation.
    remote::invoke(kDestination, QStringLiteral("frontRegisterMemeberCard"), {remote::rec(cardBase), remote::rec(memberInfoDto), remote::rec(cardPayDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::importNewMemeberCard(const Rec& cardBase /* CardBase */, const Rec& memberInfoDto /* MemberInfoDto */, const QString& strSMS, const QString& strEmail, const QString& feeCode, ResultHandler success, FaultHandler fault)
{
    // Two records lead and three plain texts follow. Unlike registerNewMemeberCard this call takes
    // no CardPayDto; the fee code travels by itself as the last argument.
    remote::invoke(kDestination, QStringLiteral("importNewMemeberCard"), {remote::rec(cardBase), remote::rec(memberInfoDto), remote::text(strSMS), remote::text(strEmail), remote::text(feeCode)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardBase(const Rec& cardBase /* CardBase */, ResultHandler success, FaultHandler fault)
{
    // No separate id is sent, so the record itself has to identify the card to be updated.
    remote::invoke(kDestination, QStringLiteral("updateCardBase"), {remote::rec(cardBase)}, std::move(success), std::move(fault));
}

// Deletion takes the CardBase record as well, not a bare id; a caller that holds only an id must
// get the record first.
void CardFacadeService::deleteCardBase(const Rec& cardBase /* CardBase */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("deleteCardBase"), {remote::rec(cardBase)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardBaseById(const QString& id, ResultHandler success, FaultHandler fault)
{
    // The one call here that sends its id as a number: "42" goes out as 42.0, empty text as 0 and
    // text that is no number as NaN. A 64-bit real holds whole numbers exactly up to
    // 9007199254740992.
    remote::invoke(kDestination, QStringLiteral("findCardBaseById"), {idNumber(id)}, std::move(success), std::move(fault));
}

void CardFacadeService::findPersonWithCardByCardNo(const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    // Card numbers go through remote::text. idNumber would turn "00123" into 123 and lose the
    // leading zeros.
    remote::invoke(kDestination, QStringLiteral("findPersonWithCardByCardNo"), {remote::text(cardNo)}, std::move(success), std::move(fault));
}

// The parameter is a plain Rec, so the compiler does not check the type named beside it; passing a
// record of another kind still compiles.
void CardFacadeService::updatePersonWithCard(const Rec& personWithCard /* MemberWithCardDto */, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("updatePersonWithCard"), {remote::rec(personWithCard)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardName(const QString& memberId, const QString& name, ResultHandler success, FaultHandler fault)
{
    // The key is the member's id, although the operation's name speaks of a card. The new name
    // follows it.
    remote::invoke(kDestination, QStringLiteral("updateCardName"), {remote::text(memberId), remote::text(name)}, std::move(success), std::move(fault));
}

void CardFacadeService::produceCardNo(ResultHandler success, FaultHandler fault)
{
    // The empty braces must stay: they fill the place of the argument list, and the handlers are
    // recognised by their position after it.
    remote::invoke(kDestination, QStringLiteral("produceCardNo"), {}, std::move(success), std::move(fault));
}

void CardFacadeService::findByCardSearchDto(const Rec& cardSearchDto /* CardSearchDto */, const QString& pageSize, const QString& sysListMetaId, const QString& currentPage, const QString& filterSql, const QString& selectedHotelId, ResultHandler success, FaultHandler fault)
{
    (void)selectedHotelId;   // not sent
    // The sent order differs from the parameter order: sysListMetaId goes before pageSize here,
    // while the method takes pageSize first. Both are text, so lining the two orders up by mistake
    // would compile and exchange the values.
    remote::invoke(kDestination, QStringLiteral("findByCardSearchDto"), {remote::rec(cardSearchDto), remote::text(sysListMetaId), remote::text(pageSize), remote::text(currentPage), remote::text(filterSql)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardByCardType(const QString& cardType, ResultHandler success, FaultHandler fault)
{
    // The card type is the only filter; findByCardSearchDto is the call that takes search criteria
    // and paging.
    remote::invoke(kDestination, QStringLiteral("findCardByCardType"), {remote::text(cardType)}, std::move(success), std::move(fault));
}

void CardFacadeService::checkCardNo(const QString& cardNo, const QString& cardType, const QString& cardLevel, ResultHandler success, FaultHandler fault)
{
    // The number comes first here, while checkCardAndMember puts type and level ahead of the
    // number. All are QString, so a mix-up compiles.
    remote::invoke(kDestination, QStringLiteral("checkCardNo"), {remote::text(cardNo), remote::text(cardType), remote::text(cardLevel)}, std::move(success), std::move(fault));
}

void CardFacadeService::inputCardNo(const QString& cardType, const QString& cardLevel, const QString& startNo, const QString& endNo, const QString& prefix, const QString& suffix, const QString& cardSrc, const QString& scope, ResultHandler success, FaultHandler fault)
{
    // Eight texts in parameter order: type and level, startNo and endNo, prefix and suffix, then
    // cardSrc and scope. The two ends of the range are forwarded as text, without being parsed or
    // compared here.
    remote::invoke(kDestination, QStringLiteral("inputCardNo"), {remote::text(cardType), remote::text(cardLevel), remote::text(startNo), remote::text(endNo), remote::text(prefix), remote::text(suffix), remote::text(cardSrc), remote::text(scope)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardPreproduceInfo(const QString& cardType, const QString& cardLevel, const QString& startNo, const QString& endNo, const QString& prefix, const QString& suffix, const QString& cardSrc, const QString& scope, ResultHandler success, FaultHandler fault)
{
    // Takes the same eight arguments in the same order as inputCardNo; only the operation differs.
    // Compare both lists when changing either.
    remote::invoke(kDestination, QStringLiteral("updateCardPreproduceInfo"), {remote::text(cardType), remote::text(cardLevel), remote::text(startNo), remote::text(endNo), remote::text(prefix), remote::text(suffix), remote::text(cardSrc), remote::text(scope)}, std::move(success), std::move(fault));
}

void CardFacadeService::generateCardNo(const QString& cardType, const QString& cardLevel, ResultHandler success, FaultHandler fault)
{
    // Needs a type and a level, where produceCardNo takes no arguments; the two are separate
    // remote operations.
    remote::invoke(kDestination, QStringLiteral("generateCardNo"), {remote::text(cardType), remote::text(cardLevel)}, std::move(success), std::move(fault));
}

void CardFacadeService::checkCardAndMember(const QString& cardType, const QString& cardLevel, const QString& cardNo, const QString& idCode, const QString& IdNo, const QString& mobile, const QString& email, ResultHandler success, FaultHandler fault)
{
    // idCode goes before IdNo, the same order as in findCardBaseByIdInfo. Seven neighbouring texts
    // give the compiler no way to notice an exchange.
    remote::invoke(kDestination, QStringLiteral("checkCardAndMember"), {remote::text(cardType), remote::text(cardLevel), remote::text(cardNo), remote::text(idCode), remote::text(IdNo), remote::text(mobile), remote::text(email)}, std::move(success), std::move(fault));
}

// Differs from the next method by one letter and takes the same parameters, yet names another
// remote operation. Mind the "s" in Cards when choosing between them.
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
    // One operation covers saving and updating. No flag is sent to tell the cases apart, so only
    // the record can do that.
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateCardInfoDto"), {remote::rec(cardInfoDto)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardInfoDtoByCardNo(const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    // The first CallOptions flag is the one findCardBaseByIdInfo fills from showBusy, so this
    // lookup runs with it off. Calls that pass no CallOptions rely on the default of
    // remote::invoke.
    remote::invoke(kDestination, QStringLiteral("findCardInfoDtoByCardNo"), {remote::text(cardNo)}, std::move(success), std::move(fault), remote::CallOptions{false, false});
}

void CardFacadeService::findCardInfoDtoByInnerCardNo(const QString& innerCardNo, ResultHandler success, FaultHandler fault)
{
    // The operation is findCardInfoDtoByCardId, so innerCardNo is passed where that name speaks of
    // a card id. Use findCardInfoDtoByCardNo for a card number.
    remote::invoke(kDestination, QStringLiteral("findCardInfoDtoByCardId"), {remote::text(innerCardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardBaseInfoForQuickCheckin(const QString& key, bool isRead, ResultHandler success, FaultHandler fault)
{
    // isRead goes out as a boolean value, not as text. The caller decides it; cardSourceOf is not
    // consulted here.
    remote::invoke(kDestination, QStringLiteral("findCardBaseInfoForQuickCheckin"), {remote::text(key), rt::Value(isRead)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardBaseByIdInfo(const QString& hotelGroupId, const QString& idCode, const QString& idNo, bool showBusy, ResultHandler success, FaultHandler fault)
{
    // showBusy stays on this side: it sets a call option and is not among the three arguments
    // sent. It has no influence on which cards are looked up.
    remote::invoke(kDestination, QStringLiteral("findCardBaseByIdInfo"), {remote::text(hotelGroupId), remote::text(idCode), remote::text(idNo)}, std::move(success), std::move(fault), remote::CallOptions{showBusy, false});
}

void CardFacadeService::readCard(const QString& str, ResultHandler success, FaultHandler fault)
{
    // The text is forwarded without parsing. This method does not set CardStatic::lastReadCardId,
    // so calling it does not by itself make cardSourceOf answer READ.
    remote::invoke(kDestination, QStringLiteral("readCard"), {remote::text(str)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardInfoByCardIdProc(const QString& hotelGroupId, const QString& hotelId, const QString& cardId, ResultHandler success, FaultHandler fault)
{
    // Group, hotel and card go from the widest scope to the narrowest; listCardAccountInt begins
    // with the same two ids.
    remote::invoke(kDestination, QStringLiteral("updateCardInfoByCardIdProc"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::listMemberCardForSms(const QString& cardType, const QString& cardlevel, const QString& cardSta, ResultHandler success, FaultHandler fault)
{
    // Three filters and no paging arguments, unlike findByCardSearchDto.
    remote::invoke(kDestination, QStringLiteral("listMemberCardForSms"), {remote::text(cardType), remote::text(cardlevel), remote::text(cardSta)}, std::move(success), std::move(fault));
}

void CardFacadeService::HuanHCard(const QString& oldCardNo, const QString& cardNo, bool newCardAct, ResultHandler success, FaultHandler fault)
{
    // The old number goes first and the new one second. Both are text, so reversing them would
    // compile and swap the roles of the two cards. newCardAct is sent as a boolean.
    remote::invoke(kDestination, QStringLiteral("HuanHCard"), {remote::text(oldCardNo), remote::text(cardNo), rt::Value(newCardAct)}, std::move(success), std::move(fault));
}

// This lookup and the next two, for Times and Money, take the same card id and differ only in the
// operation they name.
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
    // Expects the id of an account master, not the card id used by the three lookups above. Both
    // are QString, so the compiler cannot tell them apart.
    remote::invoke(kDestination, QStringLiteral("findCardAccountMasterById"), {remote::text(accountMasterId)}, std::move(success), std::move(fault));
}

void CardFacadeService::getAccountMasterBaseBalance(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    // Keyed by the card id, in spite of AccountMaster in the name.
    remote::invoke(kDestination, QStringLiteral("getAccountMasterBaseBalance"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountInput(const QString& cardId, const QString& AccountId, const QString& pay, const QString& taCode, const QString& bank, const QString& source, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // The operation is saveAccountPay, and it takes nine arguments for seven parameters. A
    // constant stands fifth, between taCode and bank, and the READ or INPUT mark stands eighth,
    // before the remark. Dropping the constant would move bank and all that follows one place
    // forward.
    remote::invoke(kDestination, QStringLiteral("saveAccountPay"), {remote::text(cardId), remote::text(AccountId), remote::text(pay), remote::text(taCode), remote::text(QStringLiteral("")), remote::text(bank), remote::text(source), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountPayTimes(const QString& cardId, const QString& AccountId, const QString& pay, const QString& taCode, const QString& bank, const QString& source, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // Eight arguments: unlike saveAccountInput there is no constant between taCode and bank, so
    // the READ or INPUT mark is seventh. The two lists cannot be exchanged.
    remote::invoke(kDestination, QStringLiteral("saveAccountPayTimes"), {remote::text(cardId), remote::text(AccountId), remote::text(pay), remote::text(taCode), remote::text(bank), remote::text(source), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::transferAccount(const QString& sourceCard, const QString& desCard, const QString& camSource, const QString& camDesc, const QString& taCode, const QString& point, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // Arguments come in pairs, source before destination: first the two cards, then camSource and
    // camDesc. Reversing one pair only would leave the other pointing the opposite way.
    remote::invoke(kDestination, QStringLiteral("transferAccount"), {remote::text(sourceCard), remote::text(desCard), remote::text(camSource), remote::text(camDesc), remote::text(taCode), remote::text(point), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::strikeAccount(const QString& cardId, const QString& accountId, const QString& recordId, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // Six arguments for four parameters: a constant is third, which puts recordId fourth, and the
    // READ or INPUT mark is fifth.
    remote::invoke(kDestination, QStringLiteral("strikeAccount"), {remote::text(cardId), remote::text(accountId), remote::text(QStringLiteral("")), remote::text(recordId), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::adjustAccount(const QString& cardId, const QString& accountId, const QString& operatorCode, const QString& amount, const QString& feeHotelId, const QString& feeCode, const QString& reason, ResultHandler success, FaultHandler fault)
{
    // amount goes before feeHotelId and feeCode here; saveAccountAdjustTimes places it after them.
    remote::invoke(kDestination, QStringLiteral("adjustAccount"), {remote::text(cardId), remote::text(accountId), remote::text(operatorCode), remote::text(amount), remote::text(feeHotelId), remote::text(feeCode), remote::text(reason)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountAdjustTimes(const QString& cardId, const QString& accntMasId, const QString& operatorCode, const QString& feeHotelId, const QString& feeCode, const QString& amount, const QString& times, const QString& reason, ResultHandler success, FaultHandler fault)
{
    // The operation is adjustAccountTimes, without "save". The order is feeHotelId, feeCode,
    // amount, times, so an argument list copied from adjustAccount would put the amount in the
    // wrong place.
    remote::invoke(kDestination, QStringLiteral("adjustAccountTimes"), {remote::text(cardId), remote::text(accntMasId), remote::text(operatorCode), remote::text(feeHotelId), remote::text(feeCode), remote::text(amount), remote::text(times), remote::text(reason)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardAccountMaster(const Rec& cardAccountMaster /* CardAccountMaster */, ResultHandler success, FaultHandler fault)
{
    // Only the record is sent, so it must itself say which account master is meant.
    remote::invoke(kDestination, QStringLiteral("updateCardAccountMaster"), {remote::rec(cardAccountMaster)}, std::move(success), std::move(fault));
}

void CardFacadeService::getCardSupplementCount(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("getCardSupplementCount"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::addAccountByType(const QString& cardId, const QString& typeId, const QString& accountName, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // The card's id comes before the account type's id; accountName and remark follow as texts.
    remote::invoke(kDestination, QStringLiteral("addAccountByType"), {remote::text(cardId), remote::text(typeId), remote::text(accountName), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::findCardAccountType(const QString& cardTypeId, ResultHandler success, FaultHandler fault)
{
    // The key is the id of a card type, neither a card nor an account type. delCardAccountType
    // below takes the account type's id.
    remote::invoke(kDestination, QStringLiteral("findCardAccountType"), {remote::text(cardTypeId)}, std::move(success), std::move(fault));
}

void CardFacadeService::CloseCardAccountMaster(const QString& accountMasterId, ResultHandler success, FaultHandler fault)
{
    // The operation starts with a capital C, as HuanHCard does with a capital H. These strings are
    // sent as written, so do not change their case to match the others.
    remote::invoke(kDestination, QStringLiteral("CloseCardAccountMaster"), {remote::text(accountMasterId)}, std::move(success), std::move(fault));
}

void CardFacadeService::delCardAccountType(const QString& accountTypeId, ResultHandler success, FaultHandler fault)
{
    remote::invoke(kDestination, QStringLiteral("delCardAccountType"), {remote::text(accountTypeId)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveOrUpdateCardAccountType(const Rec& cat /* CardAccountType */, ResultHandler success, FaultHandler fault)
{
    // As with saveOrUpdateCardInfoDto, one operation serves both cases and no flag accompanies the
    // record.
    remote::invoke(kDestination, QStringLiteral("saveOrUpdateCardAccountType"), {remote::rec(cat)}, std::move(success), std::move(fault));
}

void CardFacadeService::listCardAccountInt(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, ResultHandler success, FaultHandler fault)
{
    // The third argument is a card number, not the card id that most balance and account lookups
    // here take.
    remote::invoke(kDestination, QStringLiteral("listCardAccountInt"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardNo)}, std::move(success), std::move(fault));
}

void CardFacadeService::getCardBalance(const QString& cardId, ResultHandler success, FaultHandler fault)
{
    // Takes the same argument as getAccountMasterBaseBalance but asks a different operation.
    remote::invoke(kDestination, QStringLiteral("getCardBalance"), {remote::text(cardId)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardAccountRemark(const QString& cardAccountId, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // The remark is forwarded whatever it holds; an empty one does not stop the call.
    remote::invoke(kDestination, QStringLiteral("updateCardAccountRemark"), {remote::text(cardAccountId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveCardPayAccount(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, const QString& remark, const Rec& account /* Account */, ResultHandler success, FaultHandler fault)
{
    // The account record comes last, after four texts, and the remark stands before it rather than
    // closing the list as in most bookings here.
    remote::invoke(kDestination, QStringLiteral("saveCardPayAccount"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardNo), remote::text(remark), remote::rec(account)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardPayAccount_upgrade(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, const QString& remark, const Rec& account /* Account */, ResultHandler success, FaultHandler fault)
{
    // Has the same five arguments in the same order as saveCardPayAccount. The operation name is
    // the only difference, so a changed argument list usually concerns both methods.
    remote::invoke(kDestination, QStringLiteral("updateCardPayAccount_upgrade"), {remote::text(hotelGroupId), remote::text(hotelId), remote::text(cardNo), remote::text(remark), remote::rec(account)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveImportCharge(const RecList& memberChargeList, ResultHandler success, FaultHandler fault)
{
    // The whole list goes out in one call, so there is a single answer for all its charges, not
    // one for each. An empty list is sent too.
    remote::invoke(kDestination, QStringLiteral("saveImportCharge"), {remote::list(memberChargeList)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardAccountTreatToZero(const QString& cardId, const QString& accntId, const QString& amount, ResultHandler success, FaultHandler fault)
{
    // The amount is passed along as text; no arithmetic is done on it here.
    remote::invoke(kDestination, QStringLiteral("updateCardAccountTreatToZero"), {remote::text(cardId), remote::text(accntId), remote::text(amount)}, std::move(success), std::move(fault));
}

void CardFacadeService::updateCardAccountMasterToHistory(const QString& cardId, const QString& accntId, const QDateTime& historyDate, ResultHandler success, FaultHandler fault)
{
    // historyDate goes through remote::date, not remote::text, so it is sent as a date value and
    // needs no formatting by the caller.
    remote::invoke(kDestination, QStringLiteral("updateCardAccountMasterToHistory"), {remote::text(cardId), remote::text(accntId), remote::date(historyDate)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveReceipt(const QString& cardId, const QString& title, const QString& receiptNo, const QString& amount, const QString& orgAmount, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // amount stands before orgAmount. Both are text and neighbours, so check their order at the
    // call site.
    remote::invoke(kDestination, QStringLiteral("saveReceipt"), {remote::text(cardId), remote::text(title), remote::text(receiptNo), remote::text(amount), remote::text(orgAmount), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountChargeOwn(const QString& cardId, const QString& password, const QString& amount, const QString& feeCode, const QString& accnt1, const QString& accnt2, const QString& accntId, const QString& roomno, const QDateTime& genDate, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // Ten parameters become eleven arguments: the READ or INPUT mark is inserted tenth, between
    // genDate and remark. The mark is worked out from cardId, so callers do not pass it. accnt1,
    // accnt2 and accntId are three separate texts in that order.
    remote::invoke(kDestination, QStringLiteral("saveAccountChargeOwn"), {remote::text(cardId), remote::text(password), remote::text(amount), remote::text(feeCode), remote::text(accnt1), remote::text(accnt2), remote::text(accntId), remote::text(roomno), remote::date(genDate), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountChargeMoney(const QString& cardId, const QString& cardAccountMasterId, const QString& password, const QString& amount, const QString& feeCode, const QString& accnt1, const QString& accnt2, const QString& accntId, const QString& roomno, const QDateTime& genDate, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // The list is that of saveAccountChargeOwn with cardAccountMasterId added second, which moves
    // everything from the password onwards one place back. The READ or INPUT mark is therefore
    // eleventh of twelve.
    remote::invoke(kDestination, QStringLiteral("saveAccountChargeMoney"), {remote::text(cardId), remote::text(cardAccountMasterId), remote::text(password), remote::text(amount), remote::text(feeCode), remote::text(accnt1), remote::text(accnt2), remote::text(accntId), remote::text(roomno), remote::date(genDate), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountChargeTimes(const QString& cardId, const QString& masterId, const QString& source, const QString& times, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // Two different sources are sent: the caller's own source is third, and the READ or INPUT mark
    // derived from cardId is fifth. times stands between them.
    remote::invoke(kDestination, QStringLiteral("saveAccountChargeTimes"), {remote::text(cardId), remote::text(masterId), remote::text(source), remote::text(times), cardSource(cardId), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountFreeze(const QString& cardNo, const QString& accountId, const QString& amount, const QString& billNo, const QDateTime& expiryDate, const QString& remark, ResultHandler success, FaultHandler fault)
{
    // Two constants lead the list, so the six parameters start at the third place: cardNo is third
    // and remark eighth. Removing a constant would shift them all. No READ or INPUT mark is sent,
    // and the card is given by number, not by id.
    remote::invoke(kDestination, QStringLiteral("saveAccountFreeze"), {remote::text(QStringLiteral("")), remote::text(QStringLiteral("")), remote::text(cardNo), remote::text(accountId), remote::text(amount), remote::text(billNo), remote::date(expiryDate), remote::text(remark)}, std::move(success), std::move(fault));
}

void CardFacadeService::saveAccountUnfreeze(const QString& freezeId, const QString& cardNo, const QString& amount, const QString& amountUse, ResultHandler success, FaultHandler fault)
{
    // The freeze is named by its own id, with the card number after it. amount precedes amountUse;
    // both are text, so a swap would compile.
    remote::invoke(kDestination, QStringLiteral("saveAccountUnfreeze"), {remote::text(freezeId), remote::text(cardNo), remote::text(amount), remote::text(amountUse)}, std::move(success), std::move(fault));
}

void CardFacadeService::findAccountFreeze(const QString& freezeId, ResultHandler success, FaultHandler fault)
{
    // Looks up one freeze by the same kind of id that saveAccountUnfreeze takes first, not by card
    // or account.
    remote::invoke(kDestination, QStringLiteral("findAccountFreeze"), {remote::text(freezeId)}, std::move(success), std::move(fault));
}
