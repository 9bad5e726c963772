/*
 * Declares the staff user record as one field list that MODEL_RECORD takes together with the base
 * class. The class body names no field itself, so fields are added or removed in the list.
 */
#pragma once
// A staff user (the session's user, or the credentials of an authorisation).

#include "entity/OperationInfo.h"

namespace model {

// An entry gives the type, getter, setter and, for some fields, a starting value. Each line but
// the last must end in a backslash, or the list stops there. `lockStatus` starts as "N" while
// `isHalt` starts as "F", so one test cannot serve both flags. `password` and `authPassword` are
// separate entries with separate setters.
#define MODEL_FIELDS_User(F)                                   \
    F(Text, deptId, setDeptId)                                 \
    F(Text, code, setCode, "")                                 \
    F(Text, cardno, setCardno)                                 \
    F(Text, cashier, setCashier)                               \
    F(Text, name, setName)                                     \
    F(Text, nameEn, setNameEn)                                 \
    F(Text, password, setPassword)                             \
    F(Text, deptCode, setDeptCode)                             \
    F(Text, job, setJob)                                       \
    F(DateTime, lockDate, setLockDate)                         \
    F(Text, language, setLanguage)                             \
    F(Text, phone, setPhone)                                   \
    F(DateTime, birth, setBirth)                               \
    F(Text, lockStatus, setLockStatus, "N")                    \
    F(Text, isFuncSpecial, setIsFuncSpecial)                   \
    F(DateTime, loginDate, setLoginDate)                       \
    F(Text, mobile, setMobile)                                 \
    F(Text, sex, setSex)                                       \
    F(Text, bb, setBb)                                         \
    F(Text, country, setCountry)                               \
    F(Text, cacheId, setCacheId)                               \
    F(Text, isHalt, setIsHalt, "F")                            \
    F(Text, listOrder, setListOrder)                           \
    F(Text, saveId, setSaveId)                                 \
    F(Text, extraFlag, setExtraFlag, "00000000000000000000")   \
    F(Text, email, setEmail)                                   \
    F(Text, authPassword, setAuthPassword)

// The list macro is passed by name, without its argument, for MODEL_RECORD to apply; it therefore
// has to be defined before this class.
class User : public OperationInfo {
    MODEL_RECORD(User, OperationInfo, "com.zarvelle.entity.User", MODEL_FIELDS_User)
};

} // namespace model
