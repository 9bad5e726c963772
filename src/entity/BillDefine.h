/*
 * Declares a flat record on top of OperationInfo, without methods of its own.
 */
#pragma once
// The definition of one printable bill or report.

#include "entity/OperationInfo.h"

namespace model {

// template is a C++ keyword, hence the trailing underscore in template_; its setter has none.
// listOrder passes the number 100 and isDefault the text "F" as a fourth argument, and the other
// rows pass none.
#define MODEL_FIELDS_BillDefine(F) \
    F(Text, code, setCode)                  \
    F(Text, descript, setDescript)          \
    F(Text, descriptEn, setDescriptEn)      \
    F(Text, template_, setTemplate)         \
    F(Text, isHalt, setIsHalt)              \
    F(Text, metaCode1, setMetaCode1)        \
    F(Text, metaCode2, setMetaCode2)        \
    F(Text, sceneCode, setSceneCode)        \
    F(Number, listOrder, setListOrder, 100) \
    F(Text, isDefault, setIsDefault, "F")   \
    F(Text, repType, setRepType)

class BillDefine : public OperationInfo {
    MODEL_RECORD(BillDefine, OperationInfo, "com.zarvelle.entity.BillDefine", MODEL_FIELDS_BillDefine)
};

} // namespace model
