/*
 * Declares a text-field record class from a macro list, with accessors and field table generated
 * by MODEL_RECORD.
 */
#pragma once
// A virtual station of kitchen printing.

#include "entity/OperationInfo.h"

namespace model {

// No line gives a default, so each of these getters answers a null QString until a value is set; a
// text set to empty reads as empty, not null.
#define MODEL_FIELDS_PosVirtualStation(F) \
    F(Text, code, setCode)                 \
    F(Text, descript, setDescript)         \
    F(Text, descriptEn, setDescriptEn)     \
    F(Text, pccode, setPccode)             \
    F(Text, tag, setTag)                   \
    F(Text, billprinter, setBillprinter)   \
    F(Text, localprinter, setLocalprinter) \
    F(Text, printer1, setPrinter1)         \
    F(Text, printer2, setPrinter2)         \
    F(Text, printer3, setPrinter3)         \
    F(Text, printer4, setPrinter4)         \
    F(Text, printer5, setPrinter5)         \
    F(Text, listOrder, setListOrder)       \
    F(Text, isHalt, setIsHalt)

class PosVirtualStation : public OperationInfo {
    MODEL_RECORD(PosVirtualStation, OperationInfo, "com.zarvelle.entity.PosVirtualStation", MODEL_FIELDS_PosVirtualStation)
};

} // namespace model
