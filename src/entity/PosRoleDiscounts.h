#pragma once
// The discount limits of the logged-in user's role (RoleDiscountRules.h).

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosRoleDiscounts(F) \
    F(Decimal, fullDsc, setFullDsc)     \
    F(Decimal, singleDsc, setSingleDsc) \
    F(Decimal, quotaDsc, setQuotaDsc)   \
    F(Text, code, setCode)              \
    F(Text, descript, setDescript)      \
    F(Decimal, quotaEnt, setQuotaEnt)   \
    F(Text, mode, setMode)              \
    F(Text, flag, setFlag)              \
    F(Text, dc1, setDc1)                \
    F(Text, dc2, setDc2)                \
    F(Text, dc3, setDc3)                \
    F(Text, dc4, setDc4)                \
    F(Text, p1, setP1)                  \
    F(Text, p2, setP2)                  \
    F(Text, p3, setP3)                  \
    F(Text, p4, setP4)

class PosRoleDiscounts : public OperationInfo {
    MODEL_RECORD(PosRoleDiscounts, OperationInfo, "com.zarvelle.entity.PosRoleDiscounts", MODEL_FIELDS_PosRoleDiscounts)
};

} // namespace model
