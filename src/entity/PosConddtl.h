/*
 * Describes a plain data record: the macro list names each field with its type and setter, and the
 * class passes that list to MODEL_RECORD without adding rules.
 */
#pragma once
// A cooking requirement of a group (`condstCode`), with an optional surcharge `price`.

#include "entity/OperationInfo.h"

namespace model {

// condstCode ties a requirement to its group; groupCode is a separate field and must not be used
// for that. Only price is Decimal, while number and dscrate are Text and need parsing before
// arithmetic.
#define MODEL_FIELDS_PosConddtl(F) \
    F(Text, code, setCode)             \
    F(Text, descript, setDescript)     \
    F(Text, descriptEn, setDescriptEn) \
    F(Text, helpcode, setHelpcode)     \
    F(Text, unit, setUnit)             \
    F(Decimal, price, setPrice)        \
    F(Text, empflag, setEmpflag)       \
    F(Text, barflag, setBarflag)       \
    F(Text, condstCode, setCondstCode) \
    F(Text, empid, setEmpid)           \
    F(DateTime, date, setDate)         \
    F(Text, logid, setLogid)           \
    F(Text, wpcode, setWpcode)         \
    F(Text, numbmode, setNumbmode)     \
    F(Text, number, setNumber)         \
    F(Text, ratemode, setRatemode)     \
    F(Text, dscmode, setDscmode)       \
    F(Text, dscrate, setDscrate)       \
    F(Text, paycode, setPaycode)       \
    F(Text, billprint, setBillprint)   \
    F(Text, isHalt, setIsHalt)         \
    F(Text, kitchenmsg, setKitchenmsg) \
    F(Text, listOrder, setListOrder)   \
    F(Text, codeType, setCodeType)     \
    F(Text, groupCode, setGroupCode)   \
    F(Text, isGroup, setIsGroup)

class PosConddtl : public OperationInfo {
    MODEL_RECORD(PosConddtl, OperationInfo, "com.zarvelle.entity.PosConddtl", MODEL_FIELDS_PosConddtl)
};

} // namespace model
