#pragma once
// The session context: who is logged in, where and when. UserManager keeps
// the business date, the current date and a notice dispatcher itself and
// forwards everything else to one replaceable container.

#include "runtime/events/EventDispatcher.h"
#include "shell/IGlobelManager.h"
#include "shell/IUserManagerContainer.h"

#include <QDateTime>
#include <QString>

#include <memory>

class UserManager : public IGlobelManager {
public:
    UserManager(); // throws std::logic_error("Can't new an UserManager instance!")

    static inline const QString BIZ_DATE_CHANGED = QStringLiteral("BIZ_DATE_CHANGED");

    static rt::EventDispatcher& dispatcher();

    static void setUserManager(std::shared_ptr<IUserManagerContainer> container = nullptr);
    static void clearUserManager();
    static IUserManagerContainer& container();

    static void setBizDate(const QDateTime& d);
    static QDateTime bizDate();
    static void setCurrentDate(const QDateTime& d);
    static QDateTime currentDate();

    // Hands the session's hotel group, hotel, business date and user code to
    // the local cache and the per-user settings below this layer.
    static void installProviders();

    static QString getToken() { return container().getToken(); }
    static void setToken(const QString& t) { container().setToken(t); }
    static void setApp(std::shared_ptr<model::App> a) { container().setApp(std::move(a)); }
    static QString getAppId() { return container().getAppId(); }
    static QString getAppCode() { return container().getAppCode(); }
    static QString getAppDescript() { return container().getAppDescript(); }
    static void setWorkStation(std::shared_ptr<model::WorkStation> w) { container().setWorkStation(std::move(w)); }
    static std::shared_ptr<model::WorkStation> getWorkStation() { return container().getWorkStation(); }
    static QString getWorkStationId() { return container().getWorkStationId(); }
    static QString getWorkStationCode() { return container().getWorkStationCode(); }
    static QString getWorkStationDescript() { return container().getWorkStationDescript(); }
    static QString getWorkStationDescriptEn() { return container().getWorkStationDescriptEn(); }
    static QString getHotelGroupId() { return container().getHotelGroupId(); }
    static QString getHotelGroupCode() { return container().getHotelGroupCode(); }
    static QString getHotelGroupDescript() { return container().getHotelGroupDescript(); }
    static QString getHotelGroupDescriptEn() { return container().getHotelGroupDescriptEn(); }
    static QString getHotelGroupDescriptShort() { return container().getHotelGroupDescriptShort(); }
    static std::shared_ptr<rt::ByteArray> getHotelGroupLogo() { return container().getHotelGroupLogo(); }
    static QString getHotelGroupIsSingle() { return container().getHotelGroupIsSingle(); }
    static QString getHotelId() { return container().getHotelId(); }
    static QString getHotelCode() { return container().getHotelCode(); }
    static QString getHotelCityCode() { return container().getHotelCityCode(); }
    static void setHotel(std::shared_ptr<model::Hotel> h) { container().setHotel(std::move(h)); }
    static void setHotelGroup(std::shared_ptr<model::HotelGroup> g) { container().setHotelGroup(std::move(g)); }
    static QString getHotelDescript() { return container().getHotelDescript(); }
    static QString getHotelDescriptEn() { return container().getHotelDescriptEn(); }
    static QString getHotelDescriptShort() { return container().getHotelDescriptShort(); }
    static std::shared_ptr<rt::ByteArray> getHotelLogo() { return container().getHotelLogo(); }
    static QString getHotelDistrictCode() { return container().getHotelDistrictCode(); }
    static QString getUserNameEn() { return container().getUserNameEn(); }
    static QString getUserName() { return container().getUserName(); }
    static std::shared_ptr<model::User> getUser() { return container().getUser(); }
    static QString getUserCode() { return container().getUserCode(); }
    static QString getUserPassword() { return container().getUserPassword(); }
    static void setAuthCodeString(const QString& s) { container().setAuthCodeString(s); }
    static void appendAuthCodeString(const QString& s) { container().appendAuthCodeString(s); }
    static QString checkAuth(const QString& a, bool isAllCheck = false, bool isWarning = false)
    {
        return container().checkAuth(a, isAllCheck, isWarning);
    }
    static bool checkAuthAndAlert(const QString& a, bool isWarning = false);
    static void setUser(std::shared_ptr<model::User> u) { container().setUser(std::move(u)); }
    static QString getUserId() { return container().getUserId(); }
    static QString getCashier() { return container().getCashier(); }
    static void setCashier(const QString& c) { container().setCashier(c); }
    static void setLoginType(const QString& t) { container().setLoginType(t); }
    static QString getLoginType() { return container().getLoginType(); }
    static void setRunTimeClient(const QDateTime& d) { container().setRunTimeClient(d); }
    static QDateTime getRunTimeClient() { return container().getRunTimeClient(); }
    static void setLoginTimeClient(const QDateTime& d) { container().setLoginTimeClient(d); }
    static QDateTime getLoginTimeClient() { return container().getLoginTimeClient(); }
    static void setLoginTimeAppServer(const QDateTime& d) { container().setLoginTimeAppServer(d); }
    static QDateTime getLoginTimeAppServer() { return container().getLoginTimeAppServer(); }
    static void setBuildingStr(const QString& s) { container().setBuildingStr(s); }
    static QString getBuildingStr() { return container().getBuildingStr(); }
    static QString getAppType() { return container().getAppType(); }

    // A fresh standard container, isFormal off, no dates, no listeners (tests).
    static void reset();
};
