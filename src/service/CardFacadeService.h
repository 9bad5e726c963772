/*
 * Gives callers one static function per remote operation of the member-card server, so that a
 * request is an ordinary C++ call with named arguments. Objects travel as Rec, lists as RecList,
 * and simple values as text, bool or QDateTime. The operations return void, so an answer or an
 * error reaches the caller through the handlers. The class holds no state beyond its destination
 * name, and nothing here enforces an order between calls. A step that depends on an earlier one
 * therefore belongs in that earlier call's success handler. Only cardSourceOf returns its result
 * directly, and that result depends on which card the reader last read.
 */
#pragma once
// The member-card administration of the hotel group: card types and levels,
// stations, calculation definitions, cards and members, the card life cycle,
// points and exchange items, card accounts, charges, freezes, promotions,
// gold passports and member merging. Static only: each operation takes its
// arguments in order, then the optional success and fault callbacks, and
// sends one call to "cardFacadeService" through a new Service.
//
// Where the server's name or arguments differ from the wrapper's (renamed
// operations, ids sent as numbers, the card source of the card-account
// operations, added empty texts), the definitions say so.

#include "service/FacadeSupport.h"

// The handlers are positional defaults: to pass only a fault handler, give {} for success first.
// Calling with neither is legal, but the caller then learns of neither the result nor the error.
// In updateCardBasePublish and findCardBaseByIdInfo a defaulted value stands before the handlers,
// so that value must be written out whenever a handler is passed. Most arguments are plain text,
// so two swapped ones compile silently; check the order against the declaration.
class CardFacadeService {
public:
    // The inline static gives the whole program one shared constant without a definition in a
    // source file. The text has to match the server's name for the facade exactly, including case,
    // because a change here redirects the whole class.
    static inline const QString kDestination = QStringLiteral("cardFacadeService");

    // "READ" when the card id is the one last read from a reader, else "INPUT".
    static QString cardSourceOf(const QString& cardId);

    // Card types and roles
    static void saveCardType(const Rec& cardType /* CardType */, ResultHandler success = {}, FaultHandler fault = {});
    // Every record parameter has the same C++ type, and the class in the comment is the only sign
    // of what the record should hold. The compiler accepts a CardLevel record here without
    // complaint.
    static void updateCardType(const Rec& cardType /* CardType */, ResultHandler success = {}, FaultHandler fault = {});
    // Deletion takes the card type record, not its id, as delCardLevel and deleteCardStation do
    // with theirs.
    static void deleteCardType(const Rec& cardType /* CardType */, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardTypeById(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardTypeByCode(const QString& hotelGroupId, const QString& code, ResultHandler success = {}, FaultHandler fault = {});
    static void countCardType(const Rec& cardType /* CardType */, ResultHandler success = {}, FaultHandler fault = {});
    // There is no hotel argument, so the caller cannot choose the hotel through this call.
    static void findCardTypeByHotelAllow(ResultHandler success = {}, FaultHandler fault = {});
    static void listCardType(ResultHandler success = {}, FaultHandler fault = {});
    static void listCardTypeLevelTree(ResultHandler success = {}, FaultHandler fault = {});
    // Takes a card type record, although the name suggests a bare code.
    static void findCardLevelByCardTypeCode(const Rec& cardType /* CardType */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardTypeRoles(const Rec& cardTypeRole /* CardTypeRole */, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardTypeRoleByCardType(const QString& hotelGroupId, const QString& hotelId, const QString& cardTypeCode, ResultHandler success = {}, FaultHandler fault = {});
    // Without a hotelId the card type code is the second argument here, but the third in
    // findCardTypeRoleByCardType.
    static void listCardTypeRolesByCardType(const QString& hotelGroupId, const QString& cardTypeCode, ResultHandler success = {}, FaultHandler fault = {});

    // Card levels
    static void saveCardLevel(const Rec& cardLevel /* CardLevel */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardLevel(const Rec& cardLevel /* CardLevel */, ResultHandler success = {}, FaultHandler fault = {});
    static void delCardLevel(const Rec& cardLevel /* CardLevel */, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardLevelById(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardLevelByCode(const QString& hotelGroupId, const QString& code, ResultHandler success = {}, FaultHandler fault = {});
    static void saveOrUpdateCardLevelExtra(const Rec& cardLevelExtra /* CardLevelExtra */, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardExtraById(const QString& cardExtraId, ResultHandler success = {}, FaultHandler fault = {});
    // Unlike the deletions of types, levels and stations, this one takes only the id.
    static void deleteCardExtraById(const QString& cardExtraId, ResultHandler success = {}, FaultHandler fault = {});
    // The old type and level come first, then the new pair. A move from type "A" level "1" to type
    // "B" level "2" is passed as "A", "1", "B", "2"; exchanging the pairs asks about the opposite
    // move and still compiles.
    static void getUpgradePayinfo(const QString& hotelGroupId, const QString& hotelId, const QString& cardTypeOld, const QString& cardLevelOld, const QString& cardTypeNew, const QString& cardLevelNew, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardLevelPayinfo(const QString& hotelGroupId, const QString& hotelId, const QString& cardLevel, ResultHandler success = {}, FaultHandler fault = {});
    static void transRateCodeCrs(const QString& cardLevel, const QString& ratecode, ResultHandler success = {}, FaultHandler fault = {});

    // Card stations
    static void saveCardStation(const Rec& cardStation /* CardStation */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardStation(const Rec& cardStation /* CardStation */, ResultHandler success = {}, FaultHandler fault = {});
    static void deleteCardStation(const Rec& cardStation /* CardStation */, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardStationById(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    // The page size and the current page are not neighbours: sysListMetaId stands between them.
    // With 20 rows to a page and current page 2, the values go as "20", the list id, "2". All
    // three are text, so a wrong order is not caught.
    static void findCardStationsByCardStationQuery(const Rec& cardStation /* CardStation */, const QString& pageSize, const QString& sysListMetaId, const QString& currentPage, const QString& filterSql, ResultHandler success = {}, FaultHandler fault = {});
    // Takes no filterSql, so a caller who pages through stations with a filter cannot hand that
    // filter to this count. The two totals need not agree.
    static void countCardStation(const Rec& cardStation /* CardStation */, ResultHandler success = {}, FaultHandler fault = {});

    // Calculation definitions and special dates
    static void listCardCalcDefineByCalcModel(const QString& cardCalcModel, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardCalcDefine(const Rec& cardCalcDefine /* CardCalcDefine */, ResultHandler success = {}, FaultHandler fault = {});
    // The list goes out in a single call, so the handlers answer for the batch and do not run once
    // per definition.
    static void saveOrUpdateAllCardCalcDefine(const RecList& cardCalcDefines, ResultHandler success = {}, FaultHandler fault = {});
    static void listCardCalcDate(ResultHandler success = {}, FaultHandler fault = {});
    static void deleteCardCalcDate(const Rec& cardCalcDate /* CardCalcDate */, ResultHandler success = {}, FaultHandler fault = {});
    static void saveOrUpdateCardCalcDate(const Rec& cardCalcDate /* CardCalcDate */, ResultHandler success = {}, FaultHandler fault = {});

    // Cards and members
    static void registerNewMemeberCard(const Rec& cardBase /* CardBase */, const Rec& memberInfoDto /* MemberInfoDto */, const Rec& cardPayDto /* CardPayDto */, ResultHandler success = {}, FaultHandler fault = {});
    // Starts with the same two records as registerNewMemeberCard, but then takes three texts where
    // that one takes a CardPayDto record. Card and member records share one C++ type, so keep the
    // card first.
    static void importNewMemeberCard(const Rec& cardBase /* CardBase */, const Rec& memberInfoDto /* MemberInfoDto */, const QString& strSMS, const QString& strEmail, const QString& feeCode, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardBase(const Rec& cardBase /* CardBase */, ResultHandler success = {}, FaultHandler fault = {});
    static void deleteCardBase(const Rec& cardBase /* CardBase */, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardBaseById(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void findPersonWithCardByCardNo(const QString& cardNo, ResultHandler success = {}, FaultHandler fault = {});
    static void updatePersonWithCard(const Rec& personWithCard /* MemberWithCardDto */, ResultHandler success = {}, FaultHandler fault = {});
    // The key is a member id, not a card id or a card number, despite the name.
    static void updateCardName(const QString& memberId, const QString& name, ResultHandler success = {}, FaultHandler fault = {});
    static void produceCardNo(ResultHandler success = {}, FaultHandler fault = {});
    // Uses the same paging order as findCardStationsByCardStationQuery, with the page size before
    // the list id and the current page after it. One more text, selectedHotelId, follows the
    // filter.
    static void findByCardSearchDto(const Rec& cardSearchDto /* CardSearchDto */, const QString& pageSize, const QString& sysListMetaId, const QString& currentPage, const QString& filterSql, const QString& selectedHotelId, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardByCardType(const QString& cardType, ResultHandler success = {}, FaultHandler fault = {});
    // The card number comes first here, while checkCardAndMember puts it after the type and level.
    // Copying arguments from one call to the other mixes them up without a compile error.
    static void checkCardNo(const QString& cardNo, const QString& cardType, const QString& cardLevel, ResultHandler success = {}, FaultHandler fault = {});
    // The range ends are text, so leading zeros survive in the argument: "000100" stays six
    // characters, where a number would shrink to 100.
    static void inputCardNo(const QString& cardType, const QString& cardLevel, const QString& startNo, const QString& endNo, const QString& prefix, const QString& suffix, const QString& cardSrc, const QString& scope, ResultHandler success = {}, FaultHandler fault = {});
    // The eight arguments are the same, and in the same order, as those of inputCardNo. Only the
    // function name separates the two operations, so check it when copying a call.
    static void updateCardPreproduceInfo(const QString& cardType, const QString& cardLevel, const QString& startNo, const QString& endNo, const QString& prefix, const QString& suffix, const QString& cardSrc, const QString& scope, ResultHandler success = {}, FaultHandler fault = {});
    static void generateCardNo(const QString& cardType, const QString& cardLevel, ResultHandler success = {}, FaultHandler fault = {});
    // idCode comes before the id number, an order shared by findCardBaseByIdInfo,
    // listMemberSimpleInfo and updateMemberInfoForWeixinMem.
    static void checkCardAndMember(const QString& cardType, const QString& cardLevel, const QString& cardNo, const QString& idCode, const QString& IdNo, const QString& mobile, const QString& email, ResultHandler success = {}, FaultHandler fault = {});
    static void listCardsByMemberId(const QString& memberId, ResultHandler success = {}, FaultHandler fault = {});
    // Differs from listCardsByMemberId by one letter and has the same signature, so a mistyped
    // name still compiles and calls the other operation.
    static void listCardByMemberId(const QString& memberId, ResultHandler success = {}, FaultHandler fault = {});
    static void saveOrUpdateCardInfoDto(const Rec& cardInfoDto /* CardInfoDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardInfoDtoByCardNo(const QString& cardNo, ResultHandler success = {}, FaultHandler fault = {});
    // Has the same shape as findCardInfoDtoByCardNo but expects the inner card number. Both are
    // text, so the compiler cannot tell which one was passed.
    static void findCardInfoDtoByInnerCardNo(const QString& innerCardNo, ResultHandler success = {}, FaultHandler fault = {});
    // isRead must be a real bool. A string literal converts to true by its address, so even
    // "false" in quotes would arrive as true.
    static void findCardBaseInfoForQuickCheckin(const QString& key, bool isRead, ResultHandler success = {}, FaultHandler fault = {});
    // showBusy precedes the handlers, so write it out before a success handler. A lambda without
    // captures converts to bool: passed as the fourth argument it compiles, becomes showBusy =
    // true, and is never called as a handler.
    static void findCardBaseByIdInfo(const QString& hotelGroupId, const QString& idCode, const QString& idNo, bool showBusy = true, ResultHandler success = {}, FaultHandler fault = {});
    static void readCard(const QString& str, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardInfoByCardIdProc(const QString& hotelGroupId, const QString& hotelId, const QString& cardId, ResultHandler success = {}, FaultHandler fault = {});
    static void listMemberCardForSms(const QString& cardType, const QString& cardlevel, const QString& cardSta, ResultHandler success = {}, FaultHandler fault = {});
    // The old card number goes first and the new one second. newCardAct has no default, so each
    // caller has to decide it.
    static void HuanHCard(const QString& oldCardNo, const QString& cardNo, bool newCardAct, ResultHandler success = {}, FaultHandler fault = {});
    static void jjApplySliverCard(const Rec& mg /* MasterGuest */, ResultHandler success = {}, FaultHandler fault = {});
    static void updateMemberGuestIdByCondi(const QString& hotelGroupId, const QString& cardId, const QString& cardNo, const QString& guestId, ResultHandler success = {}, FaultHandler fault = {});
    // The old password comes before the new one, which is the reverse of resetPassword.
    static void changePassword(const QString& cardNo, const QString& oldPwd, const QString& newPwd, ResultHandler success = {}, FaultHandler fault = {});
    // The new password comes before the old one here. Arguments copied from changePassword would
    // send the old password as the new one, and the compiler would accept it.
    static void resetPassword(const QString& cardNo, const QString& newPW, const QString& oldPW, bool isUser, ResultHandler success = {}, FaultHandler fault = {});

    // Card issuing and life cycle
    static void updateCardBasePublish(const QString& cardId, const QString& crc = "", ResultHandler success = {}, FaultHandler fault = {});
    static void updateSuccessCardPublish(const Rec& cor /* CardOperationRecord */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPublishCount(const QString& cardId, const QString& cardNo, ResultHandler success = {}, FaultHandler fault = {});
    static void checkLossResume(const QString& cardId, const QString& cardNo, ResultHandler success = {}, FaultHandler fault = {});
    static void resumeHalt(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void resumeLossNoChange(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    // Renews one card, with a remark and a payment record. The list form, renewal, takes neither,
    // so a renewal that needs a payment has to go through this one.
    static void cardRenewal(const QString& id, const QDateTime& toDate, const QString& remark, const Rec& cardPayDto /* CardPayDto */, ResultHandler success = {}, FaultHandler fault = {});
    // This is the form that carries a replacement card number, a remark and a payment;
    // resumeLossNoChange takes only the id and so cannot pass them on.
    static void resumeLoss(const QString& id, const QString& newCardNo, const QString& remark, const Rec& cardPayDto /* CardPayDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void resumeSleep(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    // Like the neighbouring state changes, this takes only an id. The signature carries no reason
    // or remark and does not show which state the card must already be in.
    static void active(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void sleep(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void halt(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void destory(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void loss(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    // Applies one time to the whole list, so cards that need different end times need separate
    // calls.
    static void renewal(const RecList& selectedArray, const QDateTime& time, ResultHandler success = {}, FaultHandler fault = {});
    static void removeMaster(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    // Works on one card and serves both directions: the target type and level say where the card
    // goes, not whether that is up or down.
    static void upgradeAndDegrade(const QString& id, const QString& cardNo, const QString& type, const QString& level, const QString& reason, const Rec& cardPayDto /* CardPayDto */, ResultHandler success = {}, FaultHandler fault = {});
    // Despite its name, ids is a RecList and not a list of strings. The target type, level and
    // reason are shared by all entries, and no payment record can be given.
    static void upgrade(const RecList& ids, const QString& type, const QString& level, const QString& reason, ResultHandler success = {}, FaultHandler fault = {});
    // The two arguments identify their cards differently: the first by id, the second by card
    // number.
    static void linkToMasterCard(const QString& id, const QString& masterCardNo, ResultHandler success = {}, FaultHandler fault = {});

    // Points
    static void listCardPointRule(ResultHandler success = {}, FaultHandler fault = {});
    static void saveOrUpdateCardPointRule(const Rec& cpr /* CardPointRule */, ResultHandler success = {}, FaultHandler fault = {});
    // Type and level travel together in one text here, whereas updateSpecifiedCardPointRule takes
    // them as two arguments.
    static void updateCardPointRules(const QString& typeAndLevelString, const QString& ruleDetails, ResultHandler success = {}, FaultHandler fault = {});
    static void updateSpecifiedCardPointRule(const QString& cardType, const QString& cardLevel, const Rec& cprd /* CardPointRuleDe */, ResultHandler success = {}, FaultHandler fault = {});
    // Has the same signature as updateSpecifiedCardPointRule, so confusing the two compiles.
    static void copyCardPointRuleDetailToCard(const QString& cardType, const QString& cardLevel, const Rec& cprd /* CardPointRuleDe */, ResultHandler success = {}, FaultHandler fault = {});
    static void listCardPointRuleDetail(ResultHandler success = {}, FaultHandler fault = {});
    static void deleteCardPointRuleById(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    // A detail is named by type, level and code together, while deleteCardPointRuleById needs only
    // an id.
    static void deleteCardPointRuleDetail(const QString& cardType, const QString& cardLevel, const QString& code, ResultHandler success = {}, FaultHandler fault = {});
    static void calcPointDetail(const Rec& pcdto /* PointCalcDto */, ResultHandler success = {}, FaultHandler fault = {});
    static void saveOrUpdateAllCardPointRuleDetail(const RecList& arr, ResultHandler success = {}, FaultHandler fault = {});
    static void listCardPointDetailByLinkId(const QString& linkId, ResultHandler success = {}, FaultHandler fault = {});
    static void deleteCardPointDetailById(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void calcPoint(const QString& linkId, ResultHandler success = {}, FaultHandler fault = {});
    // The source card comes first, and swapping the cards reverses the transfer. The points are
    // text, so the caller has to format them.
    static void transferPoint(const QString& sourceCard, const QString& desCard, const QString& point, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    // operatorCode stands between the card number and the points, and both neighbours are text.
    // The QDateTime carries a time of day as well as a date, so set it deliberately.
    static void adjustPoint(const QString& cardNo, const QString& operatorCode, const QString& point, const QString& remark, const QDateTime& invaliDate, ResultHandler success = {}, FaultHandler fault = {});
    static void listCardPointRulesByTypeAndLevel(const QString& cardType, const QString& cardLevel, ResultHandler success = {}, FaultHandler fault = {});
    static void addPointRuleToSpecifiedCard(const QString& cardTypeAndLevel, const Rec& cprd /* CardPointRuleDe */, ResultHandler success = {}, FaultHandler fault = {});
    static void listCardPointInt(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, ResultHandler success = {}, FaultHandler fault = {});
    static void saveConsumptionDetailForPoint(const Rec& cardChargeDto /* CardChargeDto */, const QString& linkId, ResultHandler success = {}, FaultHandler fault = {});
    static void deleteConsumtionDetailForPoint(const QString& id, const QString& mPDId, const QString& mPCId, ResultHandler success = {}, FaultHandler fault = {});
    // The key is the id of a point record, not a card number.
    static void saveCancelPointExchange(const QString& hotelGroupId, const QString& hotelId, const QString& cardPointId, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});

    // Point exchange items
    static void getCardExchangeItemByCode(const QString& hotelId, const QString& itemCode, ResultHandler success = {}, FaultHandler fault = {});
    static void pointExchange(const Rec& pointExchange /* CardExchange */, const QString& source, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardExchangeItem(const Rec& cardExchangeItem /* CardExchangeItem */, ResultHandler success = {}, FaultHandler fault = {});
    static void saveCardExchangeItem(const Rec& cardExchangeItem /* CardExchangeItem */, ResultHandler success = {}, FaultHandler fault = {});
    // hotels is a single text and not a list, so several hotels have to be joined before the call.
    static void saveCardExchangeItemGroup(const Rec& cardExchangeItem /* CardExchangeItem */, const QString& hotels, ResultHandler success = {}, FaultHandler fault = {});
    // Identifies the item by code alone, while getCardExchangeItemByCode also takes a hotel id.
    static void deleteCardExchangeItem(const QString& itemCode, ResultHandler success = {}, FaultHandler fault = {});

    // Accounts, payments in, adjustments and transfers
    static void findCardAccountMasterBaseByCardId(const QString& cardId, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardAccountMasterTimesByCardId(const QString& cardId, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardAccountMasterMoneyByCardId(const QString& cardId, ResultHandler success = {}, FaultHandler fault = {});
    // Takes the account's own id, unlike the three finders above, which take a card id.
    static void findCardAccountMasterById(const QString& accountMasterId, ResultHandler success = {}, FaultHandler fault = {});
    static void getAccountMasterBaseBalance(const QString& cardId, ResultHandler success = {}, FaultHandler fault = {});
    static void saveAccountInput(const QString& cardId, const QString& AccountId, const QString& pay, const QString& taCode, const QString& bank, const QString& source, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    // Has the same seven arguments in the same order as saveAccountInput, so only the function
    // name decides which operation runs.
    static void saveAccountPayTimes(const QString& cardId, const QString& AccountId, const QString& pay, const QString& taCode, const QString& bank, const QString& source, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    // The two cards come first, then the two accounts, with the source before the destination in
    // each pair. For account "7" on card "1" to account "8" on card "2", pass "1", "2", "7", "8".
    static void transferAccount(const QString& sourceCard, const QString& desCard, const QString& camSource, const QString& camDesc, const QString& taCode, const QString& point, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    // The ids narrow from card to account to the single record, and all three are needed.
    static void strikeAccount(const QString& cardId, const QString& accountId, const QString& recordId, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    static void adjustAccount(const QString& cardId, const QString& accountId, const QString& operatorCode, const QString& amount, const QString& feeHotelId, const QString& feeCode, const QString& reason, ResultHandler success = {}, FaultHandler fault = {});
    // The amount is the sixth argument here but the fourth in adjustAccount, where this function
    // has feeHotelId. A call changed from one to the other needs its arguments reordered, since
    // they are all text.
    static void saveAccountAdjustTimes(const QString& cardId, const QString& accntMasId, const QString& operatorCode, const QString& feeHotelId, const QString& feeCode, const QString& amount, const QString& times, const QString& reason, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardAccountMaster(const Rec& cardAccountMaster /* CardAccountMaster */, ResultHandler success = {}, FaultHandler fault = {});
    static void getCardSupplementCount(const QString& cardId, ResultHandler success = {}, FaultHandler fault = {});
    static void addAccountByType(const QString& cardId, const QString& typeId, const QString& accountName, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    static void findCardAccountType(const QString& cardTypeId, ResultHandler success = {}, FaultHandler fault = {});
    static void CloseCardAccountMaster(const QString& accountMasterId, ResultHandler success = {}, FaultHandler fault = {});
    static void delCardAccountType(const QString& accountTypeId, ResultHandler success = {}, FaultHandler fault = {});
    static void saveOrUpdateCardAccountType(const Rec& cat /* CardAccountType */, ResultHandler success = {}, FaultHandler fault = {});
    static void listCardAccountInt(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, ResultHandler success = {}, FaultHandler fault = {});
    static void getCardBalance(const QString& cardId, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardAccountRemark(const QString& cardAccountId, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    static void saveCardPayAccount(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, const QString& remark, const Rec& account /* Account */, ResultHandler success = {}, FaultHandler fault = {});
    // Takes the same arguments as saveCardPayAccount: a card number rather than a card id, with
    // the account record last.
    static void updateCardPayAccount_upgrade(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo, const QString& remark, const Rec& account /* Account */, ResultHandler success = {}, FaultHandler fault = {});
    static void saveImportCharge(const RecList& memberChargeList, ResultHandler success = {}, FaultHandler fault = {});
    // The caller must supply the amount; the name does not make it implicit.
    static void updateCardAccountTreatToZero(const QString& cardId, const QString& accntId, const QString& amount, ResultHandler success = {}, FaultHandler fault = {});
    static void updateCardAccountMasterToHistory(const QString& cardId, const QString& accntId, const QDateTime& historyDate, ResultHandler success = {}, FaultHandler fault = {});
    // amount comes before orgAmount, and both are text, so exchanging them goes unnoticed.
    static void saveReceipt(const QString& cardId, const QString& title, const QString& receiptNo, const QString& amount, const QString& orgAmount, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});

    // Charges
    static void saveAccountChargeOwn(const QString& cardId, const QString& password, const QString& amount, const QString& feeCode, const QString& accnt1, const QString& accnt2, const QString& accntId, const QString& roomno, const QDateTime& genDate, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    // Adds the account id as the second argument, which moves everything after it one place along
    // compared with saveAccountChargeOwn. genDate is therefore tenth instead of ninth. As the only
    // QDateTime among texts, it makes the compiler reject a call that misses or repeats one text
    // before it.
    static void saveAccountChargeMoney(const QString& cardId, const QString& cardAccountMasterId, const QString& password, const QString& amount, const QString& feeCode, const QString& accnt1, const QString& accnt2, const QString& accntId, const QString& roomno, const QDateTime& genDate, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    // Takes no password, and the caller passes source itself, unlike the two charges above.
    static void saveAccountChargeTimes(const QString& cardId, const QString& masterId, const QString& source, const QString& times, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});

    // Freezes
    static void saveAccountFreeze(const QString& cardNo, const QString& accountId, const QString& amount, const QString& billNo, const QDateTime& expiryDate, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
    // The freeze id comes first and the card number second, while saveAccountFreeze begins with
    // the card number. amount and amountUse are adjacent texts, so keep their order.
    static void saveAccountUnfreeze(const QString& freezeId, const QString& cardNo, const QString& amount, const QString& amountUse, ResultHandler success = {}, FaultHandler fault = {});
    static void findAccountFreeze(const QString& freezeId, ResultHandler success = {}, FaultHandler fault = {});

    // Promotions
    static void findCardPromotionByCode(const QString& hotelGroupId, const QString& promotionCode, ResultHandler success = {}, FaultHandler fault = {});
    static void saveOrUpdateCardPromotion(const Rec& cardPromotion /* CardPromotion */, ResultHandler success = {}, FaultHandler fault = {});
    static void getPromotionParameters(const QString& promotionTrigger, const QString& parameter, ResultHandler success = {}, FaultHandler fault = {});
    // Deletes by promotion code alone, with no hotel group, although findCardPromotionByCode asks
    // for both.
    static void delCardPromotion(const QString& promotionCode, ResultHandler success = {}, FaultHandler fault = {});

    // Gold passports
    static void saveOrUpdateCardGoldPassport(const Rec& cardGoldPass /* CardGoldPassport */, ResultHandler success = {}, FaultHandler fault = {});
    static void deleteCardGoldPassport(const QString& id, ResultHandler success = {}, FaultHandler fault = {});
    static void listCardGoldPassport(ResultHandler success = {}, FaultHandler fault = {});
    static void findCardGoldPassportById(const QString& id, ResultHandler success = {}, FaultHandler fault = {});

    // Members and messaging-app members
    static void updateMergeMember(const RecList& beMergedCardList, const QString& mergeToMemberId, const RecList& DeleteMemberIds, ResultHandler success = {}, FaultHandler fault = {});
    // Three ids of different kinds in a row, all text: card, then guest, then weixinId.
    static void weixinToMember(const QString& cardId, const QString& guestId, const QString& weixinId, ResultHandler success = {}, FaultHandler fault = {});
    static void listMemberWeixinDtoRecent(const QString& hotelGroupId, const QString& hotelId, ResultHandler success = {}, FaultHandler fault = {});
    static void listMemberSimpleInfo(const QString& hotelGroupId, const QString& cardNo, const QString& idCode, const QString& idNo, const QString& mobile, const QString& email, ResultHandler success = {}, FaultHandler fault = {});
    // birth is the seventh of eleven values and the only one that is not text, so a text missing
    // before it is a compile error. The four texts after it have no such check, and password and
    // loginPwd are neighbours there.
    static void updateMemberInfoForWeixinMem(const QString& hotelGroupId, const QString& memberId, const QString& name, const QString& sex, const QString& idCode, const QString& idNo, const QDateTime& birth, const QString& mobile, const QString& email, const QString& password, const QString& loginPwd, ResultHandler success = {}, FaultHandler fault = {});
    // The source member comes before the other member id. updateMergeMember is shaped differently:
    // it takes a list of cards, one target member id and a list of member ids.
    static void updateMemberMergeWithWeiMem(const QString& hotelGroupId, const QString& sourceMemberId, const QString& memberId, const QString& remark, ResultHandler success = {}, FaultHandler fault = {});
};
