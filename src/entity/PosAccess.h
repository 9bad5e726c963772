/*
 * Describes one data record whose fields sit in a single macro list that the class hands to
 * MODEL_RECORD; it adds no logic.
 */
#pragma once
// A sold-out (limited quantity) entry of an item for a business date.

#include "entity/OperationInfo.h"

namespace model {

// number, number1 and number2 are Text, so parse them before comparing: as strings, "10" sorts
// before "9".
#define MODEL_FIELDS_PosAccess(F) \
    F(DateTime, bizDate, setBizDate) \
    F(Text, pluCode, setPluCode)     \
    F(Text, pluUnit, setPluUnit)     \
    F(Text, number, setNumber)       \
    F(Text, number1, setNumber1)     \
    F(Text, number2, setNumber2)     \
    F(Text, payout, setPayout)       \
    F(Text, isHalt, setIsHalt)       \
    F(Text, listOrder, setListOrder) \
    F(Text, codeType, setCodeType)   \
    F(Text, groupCode, setGroupCode) \
    F(Text, isGroup, setIsGroup)

class PosAccess : public OperationInfo {
    MODEL_RECORD(PosAccess, OperationInfo, "com.zarvelle.entity.PosAccess", MODEL_FIELDS_PosAccess)
};

} // namespace model
