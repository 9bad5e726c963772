#pragma once
// The point rule of a card type and level, its details as text.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_CardPointRule(F) \
    F(Text, cardType, setCardType) \
    F(Text, cardLevel, setCardLevel) \
    F(DateTime, dateBegin, setDateBegin) \
    F(DateTime, dateEnd, setDateEnd) \
    F(Text, ruleDetail, setRuleDetail)

class CardPointRule : public OperationInfo {
    MODEL_RECORD(CardPointRule, OperationInfo, "com.zarvelle.card.entity.CardPointRule", MODEL_FIELDS_CardPointRule)
};

} // namespace model
