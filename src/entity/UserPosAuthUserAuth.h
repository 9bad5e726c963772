#pragma once
// One grant of a right (or "*" for every right) to a user.

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_UserPosAuthUserAuth(F) \
    F(Text, userCode, setUserCode)                 \
    F(Text, roleCode, setRoleCode)                 \
    F(Text, authCode, setAuthCode)                 \
    F(Text, authHotelGroupId, setAuthHotelGroupId) \
    F(Text, authHotelId, setAuthHotelId)

class UserPosAuthUserAuth : public OperationInfo {
    MODEL_RECORD(UserPosAuthUserAuth, OperationInfo, "com.zarvelle.entity.UserPosAuthUserAuth", MODEL_FIELDS_UserPosAuthUserAuth)
};

} // namespace model
