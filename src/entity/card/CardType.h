/*
 * Describes a card type purely as data: the table below names the fields and their start values,
 * and the class adds no logic of its own, so rules that depend on these settings have to be
 * applied by the code that reads them.
 */
#pragma once
// A member-card type of the hotel group.

#include "entity/OperationInfo.h"

namespace model {

// Switches are Text holding "T" or "F", so test them against "T"; a test for non-empty text would
// also accept "F". Day counts, listOrder and lastGeneratedNo are Text too and need converting
// before arithmetic or ordering, since "10" sorts before "9" as text. A new type starts with
// isPoint and isPointInSelf on but isPointOutSelf off.
#define MODEL_FIELDS_CardType(F) \
    F(Text, code, setCode, "") \
    F(Text, descript, setDescript, "") \
    F(Text, descriptEn, setDescriptEn, "") \
    F(Text, isPoint, setIsPoint, "T") \
    F(Text, isPointInSelf, setIsPointInSelf, "T") \
    F(Text, isPointOutSelf, setIsPointOutSelf, "F") \
    F(Text, pointValidDays, setPointValidDays, "10958") \
    F(Text, isAccount, setIsAccount, "F") \
    F(Text, largessWay, setLargessWay, "") \
    F(Text, paySelfHotel, setPaySelfHotel, "F") \
    F(Text, isPostSelf, setIsPostSelf, "F") \
    F(Text, allowSupplement, setAllowSupplement, "F") \
    F(Text, isGroup, setIsGroup, "F") \
    F(Text, groupCode, setGroupCode, "") \
    F(Text, isGroupCard, setIsGroupCard, "F") \
    F(Text, scope, setScope, "") \
    F(Text, isAnonymous, setIsAnonymous, "F") \
    F(Text, numGenerateRule, setNumGenerateRule, "") \
    F(Text, isPhysical, setIsPhysical, "F") \
    F(Text, isMustread, setIsMustread, "F") \
    F(Text, passwordValidate, setPasswordValidate, "") \
    F(Text, newCardLocationSta, setNewCardLocationSta, "") \
    F(Text, issMode, setIssMode, "") \
    F(Text, validDays, setValidDays, "10958") \
    F(Text, initPasswd, setInitPasswd, "") \
    F(Text, remark, setRemark, "") \
    F(Text, extraInfo, setExtraInfo, "") \
    F(Text, isHalt, setIsHalt, "F") \
    F(Text, listOrder, setListOrder, "0") \
    F(Text, activeWay, setActiveWay, "AUTO") \
    F(Text, lastGeneratedNo, setLastGeneratedNo, "0")

class CardType : public OperationInfo {
    MODEL_RECORD(CardType, OperationInfo, "com.zarvelle.card.entity.CardType", MODEL_FIELDS_CardType)
};

} // namespace model
