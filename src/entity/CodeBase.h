/*
 * Declares a code-list record through a field list that MODEL_RECORD receives together with the
 * base class and wire alias.
 */
#pragma once
// One entry of a general code list (`parentCode` names the list).

#include "entity/OperationInfo.h"

namespace model {

// Entries pass three or four arguments, so a macro given as F must accept both. Keep the trailing
// backslash on every entry but the last, or the list ends early.
#define MODEL_FIELDS_CodeBase(F) \
    F(Text, parentId, setParentId, "")         \
    F(Text, descript, setDescript, "")         \
    F(Text, descriptEn, setDescriptEn, "")     \
    F(Text, codeType, setCodeType, "")         \
    F(Text, code, setCode, "")                 \
    F(Text, codeCategory, setCodeCategory, "") \
    F(Text, groupCode, setGroupCode, "")       \
    F(Text, isSys, setIsSys, "F")              \
    F(Text, isGroup, setIsGroup, "F")          \
    F(Text, isHalt, setIsHalt, "")             \
    F(Text, listOrder, setListOrder, "0")      \
    F(Text, parentCode, setParentCode, "")     \
    F(Text, maxLen, setMaxLen, "30")           \
    F(Text, flag, setFlag, "")                 \
    F(Bool, selected, setSelected)

class CodeBase : public OperationInfo {
    MODEL_RECORD(CodeBase, OperationInfo, "com.zarvelle.entity.CodeBase", MODEL_FIELDS_CodeBase)
    MODEL_INDEXES(CodeBase, {"index_1", "hotelGroupId,hotelId,parentCode,code"})
};

} // namespace model
