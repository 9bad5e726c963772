#pragma once
// The charging rule of a timed dish (see TimedDishRules.h for the start checks).

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosPluTimeRule(F) \
    F(Text, code, setCode)                           \
    F(Text, pluId, setPluId)                         \
    F(Text, initialTime, setInitialTime)             \
    F(Decimal, initialAmount, setInitialAmount)      \
    F(Text, intervalTime, setIntervalTime)           \
    F(Decimal, intervalAmount, setIntervalAmount)    \
    F(Text, timeBegin, setTimeBegin)                 \
    F(Text, timeEnd, setTimeEnd)                     \
    F(Text, userWeek, setUserWeek)                   \
    F(Text, tableType, setTableType)                 \
    F(Text, flag, setFlag)                           \
    F(Text, type, setType)                           \
    F(Text, lev1Time, setLev1Time)                   \
    F(Text, lev1InitialTime, setLev1InitialTime)     \
    F(Text, lev1InitialAmount, setLev1InitialAmount) \
    F(Text, lev2Time, setLev2Time)                   \
    F(Text, lev2InitialTime, setLev2InitialTime)     \
    F(Text, lev2InitialAmount, setLev2InitialAmount) \
    F(Text, lev3Time, setLev3Time)                   \
    F(Text, lev3InitialTime, setLev3InitialTime)     \
    F(Text, lev3InitialAmount, setLev3InitialAmount) \
    F(Text, st1TimeBegin, setSt1TimeBegin)           \
    F(Text, st1TimeEnd, setSt1TimeEnd)               \
    F(Text, st1IntervalTime, setSt1IntervalTime)     \
    F(Text, st1IntervalAmount, setSt1IntervalAmount) \
    F(Text, st2TimeBegin, setSt2TimeBegin)           \
    F(Text, st2TimeEnd, setSt2TimeEnd)               \
    F(Text, st2IntervalTime, setSt2IntervalTime)     \
    F(Text, st2IntervalAmount, setSt2IntervalAmount) \
    F(Text, st3TimeBegin, setSt3TimeBegin)           \
    F(Text, st3TimeEnd, setSt3TimeEnd)               \
    F(Text, st3IntervalTime, setSt3IntervalTime)     \
    F(Text, st3IntervalAmount, setSt3IntervalAmount) \
    F(Text, st4TimeBegin, setSt4TimeBegin)           \
    F(Text, st4TimeEnd, setSt4TimeEnd)               \
    F(Text, st4IntervalTime, setSt4IntervalTime)     \
    F(Text, st4IntervalAmount, setSt4IntervalAmount) \
    F(Text, exp1, setExp1)                           \
    F(Text, exp2, setExp2)                           \
    F(Text, exp3, setExp3)                           \
    F(Text, amount1, setAmount1)                     \
    F(Text, amount2, setAmount2)                     \
    F(Text, amount3, setAmount3)                     \
    F(Text, number1, setNumber1)                     \
    F(Text, number2, setNumber2)

class PosPluTimeRule : public OperationInfo {
    MODEL_RECORD(PosPluTimeRule, OperationInfo, "com.zarvelle.entity.PosPluTimeRule", MODEL_FIELDS_PosPluTimeRule)
};

} // namespace model
