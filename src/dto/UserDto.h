/*
 * Groups the nested records user, workStation, hotel, hotelGroup and app with plain session values
 * such as the login times and bizDate. It declares fields and no methods of its own; several of
 * them, such as loginType and cashier, have counterparts in SessionDto.
 */
#pragma once
// The session identity answered by the sign-on.

#include "entity/App.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "entity/WorkStation.h"

namespace model {

// loginTimeAppServer has a capital S here, while SessionDto spells its field loginTimeAppserver,
// so copying between the two records by field name would miss it.
#define MODEL_FIELDS_UserDto(F)                             \
    F(Rec<User>, user, setUser)                             \
    F(Rec<WorkStation>, workStation, setWorkStation)        \
    F(Rec<Hotel>, hotel, setHotel)                          \
    F(Rec<HotelGroup>, hotelGroup, setHotelGroup)           \
    F(Rec<App>, app, setApp)                                \
    F(Text, authCode, setAuthCode)                          \
    F(DateTime, currentDate, setCurrentDate)                \
    F(Text, loginType, setLoginType)                        \
    F(DateTime, loginTimeClient, setLoginTimeClient)        \
    F(DateTime, loginTimeAppServer, setLoginTimeAppServer)  \
    F(Text, idle, setIdle)                                  \
    F(Text, version, setVersion)                            \
    F(DateTime, bizDate, setBizDate)                        \
    F(Text, alert, setAlert)                                \
    F(Text, buildingStr, setBuildingStr)                    \
    F(Text, cashier, setCashier)

class UserDto : public BaseEntity {
    MODEL_RECORD(UserDto, BaseEntity, "com.zarvelle.dto.UserDto", MODEL_FIELDS_UserDto)
};

} // namespace model
