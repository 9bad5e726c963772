/*
 * Declares the point exchange record from a field list without starting values.
 */
#pragma once
// One point exchange of a card.

#include "entity/OperationInfo.h"

namespace model {

// The item is kept by code and by name, so the record can show what was exchanged by itself;
// `amount` and `point` are text.
#define MODEL_FIELDS_CardExchange(F) \
    F(Text, cardId, setCardId) \
    F(Text, memberId, setMemberId) \
    F(Text, itemCode, setItemCode) \
    F(Text, itemName, setItemName) \
    F(Text, amount, setAmount) \
    F(Text, point, setPoint) \
    F(Text, channel, setChannel) \
    F(Text, disHotel, setDisHotel) \
    F(Text, addr, setAddr) \
    F(Text, extraInfo, setExtraInfo) \
    F(Text, remark, setRemark)

class CardExchange : public OperationInfo {
    MODEL_RECORD(CardExchange, OperationInfo, "com.zarvelle.card.entity.CardExchange", MODEL_FIELDS_CardExchange)
};

} // namespace model
