#pragma once
// The menu books an outlet offers for one menu type.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosPccodeNoteType(F) \
    F(Text, pccode, setPccode)         \
    F(Text, masterType, setMasterType) \
    F(Text, noteCode, setNoteCode)     \
    F(Text, isHalt, setIsHalt)         \
    F(Text, listOrder, setListOrder)   \
    F(Text, isGroup, setIsGroup)       \
    F(Text, groupCode, setGroupCode)   \
    F(Text, codeType, setCodeType)

class PosPccodeNoteType : public OperationInfo {
    MODEL_RECORD(PosPccodeNoteType, OperationInfo, "com.zarvelle.entity.PosPccodeNoteType", MODEL_FIELDS_PosPccodeNoteType)
};

} // namespace model
