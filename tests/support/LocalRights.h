#pragma once
// Rights in the local cache as a download leaves them: a permission code
// defined for the hotel, and a code granted to a user. Each row takes the
// next id of the caller's counter.

#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"
#include "util/cache/EntityManager.h"

#include <QString>

#include <memory>

namespace testsupport {

inline void grantRight(int& nextId, const QString& user, const QString& code, const QString& hotel = "11")
{
    auto g = std::make_shared<model::UserPosAuthUserAuth>();
    g->setId(QString::number(++nextId));
    g->setHotelGroupId("1");
    g->setHotelId(hotel);
    g->setUserCode(user);
    g->setAuthCode(code);
    EntityManager::getInstance().save(*g);
}

inline void defineRight(int& nextId, const QString& code, const QString& descript)
{
    auto d = std::make_shared<model::UserPosAuth>();
    d->setId(QString::number(++nextId));
    d->setHotelGroupId("1");
    d->setHotelId("11");
    d->setCode(code);
    d->setDescript(descript);
    d->setAuthFlag("1");
    EntityManager::getInstance().save(*d);
}

// Every grant of `code` to `user` taken out of the cache.
inline void withdrawRight(const QString& user, const QString& code)
{
    EntityManager::getInstance().sqlConnection().execute(
        "DELETE FROM UserPosAuthUserAuth WHERE userCode = ? AND authCode = ?", {user, code});
}

} // namespace testsupport
