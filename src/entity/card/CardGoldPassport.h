/*
 * Declares the gold-passport record from four text fields.
 */
#pragma once
// A gold-passport entry of a card.

#include "entity/OperationInfo.h"

namespace model {

// `times` is Text, unlike the Int counts of CardAccountMaster, so convert it before adding.
#define MODEL_FIELDS_CardGoldPassport(F) \
    F(Text, cardId, setCardId) \
    F(Text, cardNo, setCardNo) \
    F(Text, times, setTimes) \
    F(Text, remark, setRemark)

class CardGoldPassport : public OperationInfo {
    MODEL_RECORD(CardGoldPassport, OperationInfo, "com.zarvelle.card.entity.CardGoldPassport", MODEL_FIELDS_CardGoldPassport)
};

} // namespace model
