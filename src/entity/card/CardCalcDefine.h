/*
 * Declares the definition record, with a starting value for each listed field.
 */
#pragma once
// A calculation definition of one outlet.

#include "entity/OperationInfo.h"

namespace model {

// `base`, `step` and `rate` start as "0", so a fresh record already holds readable numbers.
#define MODEL_FIELDS_CardCalcDefine(F) \
    F(Text, code, setCode, "") \
    F(Text, pccode, setPccode, "") \
    F(Text, base, setBase, "0") \
    F(Text, step, setStep, "0") \
    F(Text, rate, setRate, "0")

class CardCalcDefine : public OperationInfo {
    MODEL_RECORD(CardCalcDefine, OperationInfo, "com.zarvelle.card.entity.CardCalcDefine", MODEL_FIELDS_CardCalcDefine)
};

} // namespace model
