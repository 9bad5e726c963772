#pragma once
// A print-scope row of kitchen printing.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosPrnscope(F) \
    F(Text, pccode, setPccode)         \
    F(Text, plusort, setPlusort)       \
    F(Text, plucode, setPlucode)       \
    F(Text, printers, setPrinters)     \
    F(Text, serverCode, setServerCode)

class PosPrnscope : public OperationInfo {
    MODEL_RECORD(PosPrnscope, OperationInfo, "com.zarvelle.entity.PosPrnscope", MODEL_FIELDS_PosPrnscope)
};

} // namespace model
