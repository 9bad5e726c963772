#pragma once
// The role codes of a card type.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_CardTypeRole(F) \
    F(Text, cardTypeCode, setCardTypeCode) \
    F(Text, roleCodes, setRoleCodes)

class CardTypeRole : public OperationInfo {
    MODEL_RECORD(CardTypeRole, OperationInfo, "com.zarvelle.card.entity.CardTypeRole", MODEL_FIELDS_CardTypeRole)
};

} // namespace model
