/*
 * Registers the login, session, hotel, user, QR-code and polling record types through one
 * registerRecord call each; another type needs its header included as well as its own call.
 */
#include "entity/ModelAliases.h"

#include "dto/LoginAppDto.h"
#include "dto/SessionDto.h"
#include "dto/UserDto.h"
#include "entity/PlumoraPolling.h"
#include "entity/QRCodeRSDto.h"

namespace model {

void registerSessionAliases()
{
    registerRecord<LoginAppDto>();
    registerRecord<UserDto>();
    registerRecord<App>();
    registerRecord<HotelGroup>();
    registerRecord<WorkStation>();
    registerRecord<Hotel>();
    registerRecord<User>();
    registerRecord<SessionDto>();
    registerRecord<QRCodeRSDto>();
    registerRecord<PlumoraPolling>();
}

} // namespace model
