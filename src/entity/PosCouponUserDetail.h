/*
 * Describes a plain data record that carries its own copies of the coupon, outlet, dish and
 * payment descriptions next to their codes, with no logic added.
 */
#pragma once
// One coupon written off (redeemed) at the restaurant.

#include "entity/OperationInfo.h"

namespace model {

// Filling this from a PosCouponType is not a name-for-name copy: code corresponds to couponCode
// and descript to couponDescript, while exp3, date3 and flag have no field here. The sta, amount
// and bizDate fields exist only on this side.
#define MODEL_FIELDS_PosCouponUserDetail(F) \
    F(Text, couponCode, setCouponCode)           \
    F(Text, couponDescript, setCouponDescript)   \
    F(Text, no, setNo)                           \
    F(DateTime, bizDate, setBizDate)             \
    F(Text, shift, setShift)                     \
    F(Text, pccode, setPccode)                   \
    F(Text, pccodeDescript, setPccodeDescript)   \
    F(Text, gsts, setGsts)                       \
    F(Text, plucode, setPlucode)                 \
    F(Text, pluDescript, setPluDescript)         \
    F(Decimal, amount, setAmount)                \
    F(Text, paycode, setPaycode)                 \
    F(Text, paycodeDescript, setPaycodeDescript) \
    F(Text, sta, setSta)                         \
    F(Text, remark, setRemark)                   \
    F(Decimal, amount1, setAmount1)              \
    F(Decimal, amount2, setAmount2)              \
    F(DateTime, date1, setDate1)                 \
    F(DateTime, date2, setDate2)                 \
    F(Text, exp1, setExp1)                       \
    F(Text, exp2, setExp2)                       \
    F(Text, number1, setNumber1)                 \
    F(Text, number2, setNumber2)

class PosCouponUserDetail : public OperationInfo {
    MODEL_RECORD(PosCouponUserDetail, OperationInfo, "com.zarvelle.entity.PosCouponUserDetail", MODEL_FIELDS_PosCouponUserDetail)
};

} // namespace model
