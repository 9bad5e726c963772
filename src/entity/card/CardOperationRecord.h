/*
 * Declares the log record of a card operation, holding two sets of card values side by side with
 * the operation's own data.
 */
#pragma once
// One operation on a card, with the card's values before and after.

#include "entity/OperationInfo.h"

namespace model {

// The second set runs from `crc2` to `posmode2`. `cardNo2` is not part of it: CardBase has a field
// of that name beside `cardNo`, and here it stands within the first set. `bizDate` and
// `operationDatetime` are separate dates, so choose deliberately when filtering.
#define MODEL_FIELDS_CardOperationRecord(F) \
    F(Text, cardId, setCardId) \
    F(Text, cardNo, setCardNo) \
    F(Text, crc, setCrc) \
    F(Text, cardNo2, setCardNo2) \
    F(Text, cardType, setCardType) \
    F(Text, cardLevel, setCardLevel) \
    F(Text, sta, setSta) \
    F(Text, ratecode, setRatecode) \
    F(Text, posmode, setPosmode) \
    F(Text, crc2, setCrc2) \
    F(Text, sta2, setSta2) \
    F(Text, cardType2, setCardType2) \
    F(Text, cardLevel2, setCardLevel2) \
    F(Text, ratecode2, setRatecode2) \
    F(Text, posmode2, setPosmode2) \
    F(Text, operationRemark, setOperationRemark) \
    F(DateTime, bizDate, setBizDate) \
    F(Text, operationType, setOperationType) \
    F(Text, operationResult, setOperationResult) \
    F(DateTime, operationDatetime, setOperationDatetime) \
    F(Text, operationUser, setOperationUser) \
    F(Text, reason, setReason)

class CardOperationRecord : public OperationInfo {
    MODEL_RECORD(CardOperationRecord, OperationInfo, "com.zarvelle.card.entity.CardOperationRecord", MODEL_FIELDS_CardOperationRecord)
};

} // namespace model
