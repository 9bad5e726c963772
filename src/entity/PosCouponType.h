/*
 * Describes a plain data record whose macro list supplies the fields and whose class adds no
 * checks of its own.
 */
#pragma once
// A coupon type.

#include "entity/OperationInfo.h"

namespace model {

// pccode, plucode and paycode each sit beside a field for their description. Nothing in the class
// keeps such a pair in step, so code that changes one must set the other as well.
#define MODEL_FIELDS_PosCouponType(F) \
    F(Text, code, setCode)                       \
    F(Text, descript, setDescript)               \
    F(Text, pccode, setPccode)                   \
    F(Text, pccodeDescript, setPccodeDescript)   \
    F(Text, plucode, setPlucode)                 \
    F(Text, pluDescript, setPluDescript)         \
    F(Text, paycode, setPaycode)                 \
    F(Text, paycodeDescript, setPaycodeDescript) \
    F(Text, gsts, setGsts)                       \
    F(Text, exp1, setExp1)                       \
    F(Text, exp2, setExp2)                       \
    F(Text, exp3, setExp3)                       \
    F(Text, flag, setFlag)                       \
    F(DateTime, date1, setDate1)                 \
    F(DateTime, date2, setDate2)                 \
    F(DateTime, date3, setDate3)                 \
    F(Decimal, amount1, setAmount1)              \
    F(Decimal, amount2, setAmount2)              \
    F(Text, shift, setShift)

class PosCouponType : public OperationInfo {
    MODEL_RECORD(PosCouponType, OperationInfo, "com.zarvelle.entity.PosCouponType", MODEL_FIELDS_PosCouponType)
};

} // namespace model
