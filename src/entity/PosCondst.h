/*
 * Describes a plain data record, with the field list kept in one macro and expanded through the
 * class's MODEL_RECORD line.
 */
#pragma once
// A cooking-requirement group; `sortCode` names the categories it serves.

#include "entity/OperationInfo.h"

namespace model {

// itemNum is the one entry with five arguments, a default of 0 and the Transient flag, so a macro
// passed as F must accept both three and five.
#define MODEL_FIELDS_PosCondst(F) \
    F(Text, code, setCode)                           \
    F(Text, descript, setDescript)                   \
    F(Text, descriptEn, setDescriptEn)               \
    F(Text, pccode, setPccode)                       \
    F(Text, sortCode, setSortCode)                   \
    F(Text, isHalt, setIsHalt)                       \
    F(Text, listOrder, setListOrder)                 \
    F(Text, codeType, setCodeType)                   \
    F(Text, groupCode, setGroupCode)                 \
    F(Text, isGroup, setIsGroup)                     \
    F(Int, itemNum, setItemNum, 0, model::Transient)

class PosCondst : public OperationInfo {
    MODEL_RECORD(PosCondst, OperationInfo, "com.zarvelle.entity.PosCondst", MODEL_FIELDS_PosCondst)
};

} // namespace model
