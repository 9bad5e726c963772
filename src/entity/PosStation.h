/*
 * Declares a record class whose own fields are text; one macro list is expanded several times, so
 * slots, accessors and field table stay in step.
 */
#pragma once
// A point-of-sale station: the outlets (`pccodes`, comma-separated) one workstation serves.

#include "entity/OperationInfo.h"

namespace model {

// Slots follow the order of these lines, after the inherited fields, and the wire members and JSON
// text take the same order. Moving a line changes both.
#define MODEL_FIELDS_PosStation(F) \
    F(Text, code, setCode)                 \
    F(Text, descript, setDescript)         \
    F(Text, descriptEn, setDescriptEn)     \
    F(Text, pccodes, setPccodes)           \
    F(Text, pccode, setPccode)             \
    F(Text, printers, setPrinters)         \
    F(Text, tag, setTag)                   \
    F(Text, tag1, setTag1)                 \
    F(Text, tag2, setTag2)                 \
    F(Text, tag3, setTag3)                 \
    F(Text, tag4, setTag4)                 \
    F(Text, tag5, setTag5)                 \
    F(Text, billprinter, setBillprinter)   \
    F(Text, localprinter, setLocalprinter) \
    F(Text, printer1, setPrinter1)         \
    F(Text, printer2, setPrinter2)         \
    F(Text, printer3, setPrinter3)         \
    F(Text, printer4, setPrinter4)         \
    F(Text, printer5, setPrinter5)         \
    F(Text, listOrder, setListOrder)       \
    F(Text, isHalt, setIsHalt)             \
    F(Text, isGroup, setIsGroup)           \
    F(Text, groupCode, setGroupCode)       \
    F(Text, codeType, setCodeType)

class PosStation : public OperationInfo {
    // The alias reaches the class registry through registerRecord<PosStation>(), not through this
    // declaration.
    MODEL_RECORD(PosStation, OperationInfo, "com.zarvelle.entity.PosStation", MODEL_FIELDS_PosStation)
};

} // namespace model
