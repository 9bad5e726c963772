#pragma once
// One extra setting of a card type and level over a date range.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_CardLevelExtra(F) \
    F(Text, cardType, setCardType) \
    F(Text, cardLevel, setCardLevel) \
    F(Text, extraItem, setExtraItem) \
    F(Text, extraItemValue, setExtraItemValue) \
    F(DateTime, dateBegin, setDateBegin) \
    F(DateTime, dateEnd, setDateEnd) \
    F(Text, isSelf, setIsSelf, "T") \
    F(Text, isHalt, setIsHalt, "F")

class CardLevelExtra : public OperationInfo {
    MODEL_RECORD(CardLevelExtra, OperationInfo, "com.zarvelle.card.entity.CardLevelExtra", MODEL_FIELDS_CardLevelExtra)
};

} // namespace model
