/*
 * Declares one record class from a macro list, which MODEL_RECORD expands into slots, accessors, a
 * field table and a factory.
 */
#pragma once
// A menu category; it belongs to the menu book named by `pluCode`.

#include "entity/OperationInfo.h"

namespace model {

// itemNum starts as the text "0" and, being Transient, keeps its slot and by-name access but stays
// out of the wire members. The fields above it start as null.
#define MODEL_FIELDS_PosSortAll(F) \
    F(Text, code, setCode)                              \
    F(Text, descript, setDescript)                      \
    F(Text, descriptEn, setDescriptEn)                  \
    F(Text, pluCode, setPluCode)                        \
    F(Text, condst, setCondst)                          \
    F(Text, tocode, setTocode)                          \
    F(Text, isHalt, setIsHalt)                          \
    F(Text, listOrder, setListOrder)                    \
    F(Text, codeType, setCodeType)                      \
    F(Text, groupCode, setGroupCode)                    \
    F(Text, isGroup, setIsGroup)                        \
    F(Text, itemNum, setItemNum, "0", model::Transient)

class PosSortAll : public OperationInfo {
    MODEL_RECORD(PosSortAll, OperationInfo, "com.zarvelle.entity.PosSortAll", MODEL_FIELDS_PosSortAll)
};

} // namespace model
