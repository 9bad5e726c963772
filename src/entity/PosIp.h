#pragma once
// A server address row of a hotel ("POS", "PMS", "RPOS" or the registration row).

#include "entity/OperationInfo.h"

namespace model {

#define MODEL_FIELDS_PosIp(F) \
    F(Text, code, setCode)         \
    F(Text, descript, setDescript) \
    F(Text, serverIp, setServerIp)

class PosIp : public OperationInfo {
    MODEL_RECORD(PosIp, OperationInfo, "com.zarvelle.entity.PosIp", MODEL_FIELDS_PosIp)
};

} // namespace model
