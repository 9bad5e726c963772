/*
 * Declares a record class from a macro list and adds two tests that read its type text.
 */
#pragma once
// One timing event (start or end) of a timed dish line.

#include "entity/Record.h"

namespace model {

// logdate and date1 keep a value that is not a date as it was sent, but their getters then answer
// an invalid QDateTime.
#define MODEL_FIELDS_PosTimingPluNote(F)    \
    F(Text, accnt, setAccnt)                \
    F(Text, detailId, setDetailId)          \
    F(Text, code, setCode)                  \
    F(Text, descript, setDescript)          \
    F(Text, inumber, setInumber)            \
    F(Text, sta, setSta)                    \
    F(Text, type, setType)                  \
    F(DateTime, logdate, setLogdate)        \
    F(Text, times, setTimes)                \
    F(DateTime, date1, setDate1)            \
    F(Text, exp1, setExp1)                  \
    F(Text, exp2, setExp2)                  \
    F(Text, number1, setNumber1)            \
    F(Text, number2, setNumber2)

class PosTimingPluNote : public Record {
    MODEL_RECORD(PosTimingPluNote, Record, "com.zarvelle.entity.PosTimingPluNote",
                 MODEL_FIELDS_PosTimingPluNote)

    static constexpr const char* TYPE_START = "0";
    static constexpr const char* TYPE_END = "9";
    // A numeric 0 set by name is first turned into the text "0", so it matches too. With no type
    // set, both tests answer false.
    bool isStart() const { return type() == QLatin1String(TYPE_START); }
    bool isEnd() const { return type() == QLatin1String(TYPE_END); }
};

} // namespace model
