#pragma once
// A session context as a login fills it: token, user, hotel and hotel group.

#include "dto/UserDto.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "shell/UserManager.h"

#include <QString>

#include <memory>

namespace testsupport {

inline void loginAs(const QString& userCode, const QString& hotelId = "11", const QString& groupId = "1")
{
    UserManager::setToken("TK");
    auto u = std::make_shared<model::User>();
    u->setId("1001");
    u->setCode(userCode);
    u->setCashier("2");
    UserManager::setUser(u);
    auto h = std::make_shared<model::Hotel>();
    h->setId(hotelId);
    h->setCode("H001");
    UserManager::setHotel(h);
    auto g = std::make_shared<model::HotelGroup>();
    g->setId(groupId);
    g->setCode("ZV");
    UserManager::setHotelGroup(g);
}

// The identity every call carries, as a login leaves it: user 1001 with that
// code, hotel 11, hotel group 1.
inline std::shared_ptr<model::UserDto> requestIdentity(const QString& userCode)
{
    auto dto = std::make_shared<model::UserDto>();
    auto u = std::make_shared<model::User>();
    u->setId("1001");
    u->setCode(userCode);
    dto->setUser(u);
    auto h = std::make_shared<model::Hotel>();
    h->setId("11");
    dto->setHotel(h);
    auto g = std::make_shared<model::HotelGroup>();
    g->setId("1");
    dto->setHotelGroup(g);
    return dto;
}

} // namespace testsupport
