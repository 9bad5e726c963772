#pragma once
// One menu book of one outlet, with an optional validity period.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosPccodeNote(F) \
    F(Text, pccode, setPccode)                   \
    F(Text, noteCode, setNoteCode)               \
    F(Text, isHalt, setIsHalt)                   \
    F(Text, listOrder, setListOrder)             \
    F(Text, isGroup, setIsGroup)                 \
    F(Text, groupCode, setGroupCode)             \
    F(Text, codeType, setCodeType)               \
    F(DateTime, effectiveDate, setEffectiveDate) \
    F(DateTime, expiryDate, setExpiryDate)

class PosPccodeNote : public OperationInfo {
    MODEL_RECORD(PosPccodeNote, OperationInfo, "com.zarvelle.entity.PosPccodeNote", MODEL_FIELDS_PosPccodeNote)
};

} // namespace model
