/*
 * Declares a dated rate record from a field list in which no entry has a starting value.
 */
#pragma once
// A calculation date range with its rate.

#include "entity/OperationInfo.h"

namespace model {

// The two ends of the range are DateTime values, while `rate` is text and must be converted before
// calculating.
#define MODEL_FIELDS_CardCalcDate(F) \
    F(Text, dateType, setDateType) \
    F(Text, code, setCode) \
    F(Text, descript, setDescript) \
    F(Text, descriptEn, setDescriptEn) \
    F(DateTime, dateBegin, setDateBegin) \
    F(DateTime, dateEnd, setDateEnd) \
    F(Text, rate, setRate) \
    F(Text, isHalt, setIsHalt) \
    F(Text, listOrder, setListOrder)

class CardCalcDate : public OperationInfo {
    MODEL_RECORD(CardCalcDate, OperationInfo, "com.zarvelle.card.entity.CardCalcDate", MODEL_FIELDS_CardCalcDate)
};

} // namespace model
