#pragma once
// One right of the POS rights catalogue; `authFlag` position 1 "1" lets a supervisor stand in.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_UserPosAuth(F) \
    F(Text, appCode, setAppCode)       \
    F(Text, code, setCode)             \
    F(Text, parentCode, setParentCode) \
    F(Text, descript, setDescript)     \
    F(Text, descriptEn, setDescriptEn) \
    F(Text, authFlag, setAuthFlag)     \
    F(Text, isHalt, setIsHalt)         \
    F(Text, listOrder, setListOrder)

class UserPosAuth : public OperationInfo {
    MODEL_RECORD(UserPosAuth, OperationInfo, "com.zarvelle.entity.UserPosAuth", MODEL_FIELDS_UserPosAuth)
};

} // namespace model
