#pragma once
// A print server of kitchen printing.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosPserver(F) \
    F(Text, code, setCode)                 \
    F(Text, descript, setDescript)         \
    F(Text, descriptEn, setDescriptEn)     \
    F(Text, station, setStation)           \
    F(Text, staFreshen, setStaFreshen)     \
    F(Text, printFreshen, setPrintFreshen)

class PosPserver : public OperationInfo {
    MODEL_RECORD(PosPserver, OperationInfo, "com.zarvelle.entity.PosPserver", MODEL_FIELDS_PosPserver)
};

} // namespace model
