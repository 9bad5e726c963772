#pragma once
// A session context as a login fills it: token, user, hotel and hotel group.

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

} // namespace testsupport
