/*
 * Declares the account type record and the four texts that name its kinds.
 */
#pragma once
// A kind of card account (money, times, main or gift).

#include "entity/OperationInfo.h"

namespace model {

// Amounts, day counts and priorities are all Text here, so they need converting before arithmetic
// or numeric comparison.
#define MODEL_FIELDS_CardAccountType(F) \
    F(Text, defaultName, setDefaultName) \
    F(Text, tag, setTag) \
    F(Text, hotelAllow, setHotelAllow) \
    F(Text, validDays, setValidDays) \
    F(Text, feeAllow, setFeeAllow) \
    F(Text, feeAllowDescript, setFeeAllowDescript) \
    F(Text, credit, setCredit) \
    F(Text, priority, setPriority) \
    F(Text, timesAllow, setTimesAllow) \
    F(Text, chargePt, setChargePt) \
    F(Text, timesFeeCode, setTimesFeeCode) \
    F(Text, timesFeeDescript, setTimesFeeDescript) \
    F(Text, firstPay, setFirstPay) \
    F(Text, isHalt, setIsHalt) \
    F(Text, listOrder, setListOrder)

class CardAccountType : public OperationInfo {
    // `tag` is declared as free text, and the constants below give code one spelling to compare
    // with. Being inline, they can sit in a header included by many sources and still be one
    // object each.
    MODEL_RECORD(CardAccountType, OperationInfo, "com.zarvelle.card.entity.CardAccountType", MODEL_FIELDS_CardAccountType)
    static inline const QString TAG_MONEY = QStringLiteral("MONEY");
    static inline const QString TAG_TIMES = QStringLiteral("TIMES");
    static inline const QString TAG_BASE = QStringLiteral("BASE");
    static inline const QString TAG_TREAT = QStringLiteral("TREAT");

};

} // namespace model
