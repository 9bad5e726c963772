/*
 * Declares the workstation record through a field list, with starting values just for the entries
 * from `isHalt` on.
 */
#pragma once
// This computer as registered on the server.

#include "entity/OperationInfo.h"

namespace model {

// A new station starts with list order "100", unlike the "0" of SysOption. Both are text, and
// compared as text "100" sorts before "20", so convert before sorting by number.
#define MODEL_FIELDS_WorkStation(F)               \
    F(Text, code, setCode)                        \
    F(Text, descript, setDescript)                \
    F(Text, descriptEn, setDescriptEn)            \
    F(Text, principal, setPrincipal)              \
    F(Text, phone, setPhone)                      \
    F(Text, appCodes, setAppCodes)                \
    F(Text, appCodesMustRun, setAppCodesMustRun)  \
    F(Text, loginUsers, setLoginUsers)            \
    F(Text, notifyUsers, setNotifyUsers)          \
    F(Text, mac, setMac)                          \
    F(Text, computerInfo, setComputerInfo)        \
    F(Text, feecode, setFeecode)                  \
    F(Text, isHalt, setIsHalt, "F")               \
    F(Text, listOrder, setListOrder, "100")       \
    F(Text, codeType, setCodeType, "")            \
    F(Text, groupCode, setGroupCode, "")          \
    F(Text, isGroup, setIsGroup, "F")

// `appCodes`, `loginUsers` and the other plural fields are single texts here; the class adds no
// method that splits them.
class WorkStation : public OperationInfo {
    MODEL_RECORD(WorkStation, OperationInfo, "com.zarvelle.entity.WorkStation", MODEL_FIELDS_WorkStation)
};

} // namespace model
