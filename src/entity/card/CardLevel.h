/*
 * Declares the card level record, which gathers payment limits, point settings and the values and
 * fee codes of card operations in one flat field list.
 */
#pragma once
// A card level within a card type.

#include "entity/OperationInfo.h"

namespace model {

// Entries beginning with `regis`, `patch`, `continued` and `upgrade` come in pairs, a `Value` and
// a `Feecode`, listed apart from each other; keep both halves when changing one. `firstPay` and
// `continuePay` have a minimum and a maximum, `totalPay` a minimum alone. Just `isHalt` and
// `openRegisVerify` have a starting value, "F" for both.
#define MODEL_FIELDS_CardLevel(F) \
    F(Text, code, setCode) \
    F(Text, descript, setDescript) \
    F(Text, descriptEn, setDescriptEn) \
    F(Text, cardType, setCardType) \
    F(Text, guestCardType, setGuestCardType) \
    F(Text, extraInfo, setExtraInfo) \
    F(Text, isHalt, setIsHalt, "F") \
    F(Text, isEMember, setIsEMember) \
    F(Text, numGenerateRule, setNumGenerateRule) \
    F(Text, lastGeneratedNo, setLastGeneratedNo) \
    F(Text, firstPayMin, setFirstPayMin) \
    F(Text, firstPayMax, setFirstPayMax) \
    F(Text, continuePayMin, setContinuePayMin) \
    F(Text, continuePayMax, setContinuePayMax) \
    F(Text, pic, setPic) \
    F(Text, listOrder, setListOrder) \
    F(Text, notBlankControl, setNotBlankControl) \
    F(Text, openRegisVerify, setOpenRegisVerify, "F") \
    F(Text, noShowPoint, setNoShowPoint) \
    F(Text, totalPayMin, setTotalPayMin) \
    F(Text, regisValue, setRegisValue) \
    F(Text, patchValue, setPatchValue) \
    F(Text, continuedValue, setContinuedValue) \
    F(Text, upgradeValue, setUpgradeValue) \
    F(Text, pointUseLimit, setPointUseLimit) \
    F(Text, nextDayPointUse, setNextDayPointUse) \
    F(Text, regisFeecode, setRegisFeecode) \
    F(Text, patchFeecode, setPatchFeecode) \
    F(Text, continuedFeecode, setContinuedFeecode) \
    F(Text, upgradeFeecode, setUpgradeFeecode)

class CardLevel : public OperationInfo {
    MODEL_RECORD(CardLevel, OperationInfo, "com.zarvelle.card.entity.CardLevel", MODEL_FIELDS_CardLevel)
};

} // namespace model
