#pragma once
// The request of resetSession, filled from the session context.

#include "entity/BaseEntity.h"

namespace model {

// Note the wire spelling loginTimeAppserver (lower-case "s").
#define MODEL_FIELDS_SessionDto(F)                          \
    F(Text, workStationId, setWorkStationId)                \
    F(Text, hotelGroupId, setHotelGroupId)                  \
    F(Text, hotelId, setHotelId)                            \
    F(Text, userId, setUserId)                              \
    F(Text, loginType, setLoginType)                        \
    F(DateTime, loginTimeClient, setLoginTimeClient)        \
    F(DateTime, loginTimeAppserver, setLoginTimeAppserver)  \
    F(Text, appId, setAppId)                                \
    F(DateTime, bizDate, setBizDate)                        \
    F(Text, cashier, setCashier)

class SessionDto : public BaseEntity {
    MODEL_RECORD(SessionDto, BaseEntity, "com.zarvelle.dto.SessionDto", MODEL_FIELDS_SessionDto)
};

} // namespace model
