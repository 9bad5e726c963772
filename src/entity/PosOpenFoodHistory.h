#pragma once
// A name once given to an open dish, remembered per open-dish item.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosOpenFoodHistory(F) \
    F(Text, code, setCode)         \
    F(Text, descript, setDescript) \
    F(Text, helpcode, setHelpcode) \
    F(Text, unit, setUnit)         \
    F(Decimal, price, setPrice)    \
    F(Text, number, setNumber)     \
    F(Text, cook, setCook)

class PosOpenFoodHistory : public OperationInfo {
    MODEL_RECORD(PosOpenFoodHistory, OperationInfo, "com.zarvelle.entity.PosOpenFoodHistory", MODEL_FIELDS_PosOpenFoodHistory)
};

} // namespace model
