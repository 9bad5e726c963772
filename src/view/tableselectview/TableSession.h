#pragma once
// The session values every table-map request of the home screen's pop-ups
// starts with: group, hotel, business date and the shift chosen at login.

#include "service/TableMapQuery.h"
#include "shell/UserManager.h"
#include "util/DateUtils.h"

namespace views {

inline TableMapSession tableSession()
{
    TableMapSession s;
    s.hotelGroupId = UserManager::getHotelGroupId();
    s.hotelId = UserManager::getHotelId();
    s.bizDate = QDate::fromString(DateUtils::formatDate(UserManager::bizDate()), QStringLiteral("yyyy-MM-dd"));
    s.shift = UserManager::getCashier();
    return s;
}

// The business date written "YYYY-MM-DD".
inline QString bizDateText() { return DateUtils::formatDate(UserManager::bizDate()); }

} // namespace views
