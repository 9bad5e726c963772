#pragma once
// Who created and last changed a server row, and when.

#include "entity/EntityInfo.h"

namespace model {

#define MODEL_FIELDS_OperationInfo(F)               \
    F(Text, createUser, setCreateUser, "")          \
    F(DateTime, createDatetime, setCreateDatetime)  \
    F(Text, modifyUser, setModifyUser, "")          \
    F(DateTime, modifyDatetime, setModifyDatetime)

class OperationInfo : public EntityInfo {
    MODEL_RECORD(OperationInfo, EntityInfo, "", MODEL_FIELDS_OperationInfo)
};

} // namespace model
