/*
 * Declares a flat record of descriptive texts plus the user and time of creation and change;
 * UserDto nests it as its app field.
 */
#pragma once
// The application entry of this program on the server.

#include "entity/BaseEntity.h"

namespace model {

// id is the one row with absent and model::Id as extra arguments, while createUser and modifyUser
// pass "". listOrder is Text here, although BillDefine holds its own as a Number.
#define MODEL_FIELDS_App(F)                         \
    F(Text, id, setId, absent, model::Id)           \
    F(Text, code, setCode)                          \
    F(Text, descript, setDescript)                  \
    F(Text, descriptEn, setDescriptEn)              \
    F(Text, appType, setAppType)                    \
    F(Text, remark, setRemark)                      \
    F(Text, exeName, setExeName)                    \
    F(Text, isHalt, setIsHalt)                      \
    F(Text, listOrder, setListOrder)                \
    F(Text, createUser, setCreateUser, "")          \
    F(DateTime, createDatetime, setCreateDatetime)  \
    F(Text, modifyUser, setModifyUser, "")          \
    F(DateTime, modifyDatetime, setModifyDatetime)

class App : public BaseEntity {
    MODEL_RECORD(App, BaseEntity, "com.zarvelle.entity.App", MODEL_FIELDS_App)
};

} // namespace model
