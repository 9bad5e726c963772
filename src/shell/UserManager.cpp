#include "util/DateUtils.h"
#include "shell/UserManager.h"

#include "shell/UserManagerContainer.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/SessionScope.h"

#include <stdexcept>

namespace {
struct ManagerState {
    std::shared_ptr<IUserManagerContainer> container = std::make_shared<UserManagerContainer>();
    QDateTime bizDate;
    QDateTime currentDate;
};
ManagerState& state()
{
    static ManagerState s;
    return s;
}
} // namespace

UserManager::UserManager()
{
    throw std::logic_error("Can't new an UserManager instance!");
}

rt::EventDispatcher& UserManager::dispatcher()
{
    static auto d = std::make_shared<rt::EventDispatcher>();
    return *d;
}

void UserManager::setUserManager(std::shared_ptr<IUserManagerContainer> c)
{
    state().container = c ? std::move(c) : std::make_shared<UserManagerContainer>();
}

void UserManager::clearUserManager()
{
    if (state().container)
        state().container->clear();
    state().container.reset();
}

IUserManagerContainer& UserManager::container()
{
    if (!state().container)
        throw std::logic_error("UserManager has no container");
    return *state().container;
}

void UserManager::setBizDate(const QDateTime& d)
{
    // the server sends the business date at the hotel's midnight: kept as
    // the hotel's day, so a workstation in another zone writes that day
    state().bizDate = DateUtils::hotelDay(d);
    rt::Event e(BIZ_DATE_CHANGED);
    dispatcher().dispatchEvent(e);
}

QDateTime UserManager::bizDate() { return state().bizDate; }
void UserManager::setCurrentDate(const QDateTime& d) { state().currentDate = d; }
QDateTime UserManager::currentDate() { return state().currentDate; }

bool UserManager::checkAuthAndAlert(const QString& a, bool isWarning)
{
    return checkAuth(a, true, isWarning) != QStringLiteral("0");
}

void UserManager::installProviders()
{
    SessionScope::Provider p;
    p.hotelGroupId = [] { return state().container ? UserManager::getHotelGroupId() : QStringLiteral("1"); };
    p.hotelId = [] { return state().container ? UserManager::getHotelId() : QStringLiteral("1"); };
    p.bizDate = [] {
        const QDateTime d = UserManager::bizDate();
        return d.isValid() ? d : DateUtils::now();
    };
    SessionScope::setProvider(std::move(p));
    EncryptedLocalStoreUtil::setUserCodeProvider([] {
        return state().container ? UserManager::getUserCode() : QString();
    });
}

void UserManager::reset()
{
    UserManagerContainer::isFormal = false;
    state().container = std::make_shared<UserManagerContainer>();
    state().bizDate = QDateTime();
    state().currentDate = QDateTime();
    dispatcher().removeAllEventListeners();
}
