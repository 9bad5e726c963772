/*
 * Declares the record for one option as a field list handed to MODEL_RECORD, with an index over
 * the two hotel ids, catalog and item.
 */
#pragma once
// A system option addressed by catalog and item.

#include "entity/OperationInfo.h"

namespace model {

// The field itself is called `setValue`, so its setter is `setSetValue`; `defValue` beside it
// follows the usual pattern.
#define MODEL_FIELDS_SysOption(F) \
    F(Text, catalog, setCatalog)           \
    F(Text, item, setItem)                 \
    F(Text, setValue, setSetValue)         \
    F(Text, defValue, setDefValue)         \
    F(Text, isMod, setIsMod, "F")          \
    F(Text, remark, setRemark, "")         \
    F(Text, descriptEn, setDescriptEn, "") \
    F(Text, descript, setDescript, "")     \
    F(Text, isHalt, setIsHalt, "F")        \
    F(Text, listOrder, setListOrder, "0")  \
    F(Text, ctrlStr, setCtrlStr)

class SysOption : public OperationInfo {
    MODEL_RECORD(SysOption, OperationInfo, "com.zarvelle.entity.SysOption", MODEL_FIELDS_SysOption)
    MODEL_INDEXES(SysOption, {"index_1", "hotelGroupId,hotelId,catalog,item"})
};

} // namespace model
