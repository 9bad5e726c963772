#pragma once
// The session context: who is logged in, where and when. UserManager keeps
// the business date, the current date and a notice dispatcher itself and
// forwards everything else to one replaceable container.

#include "entity/App.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "entity/WorkStation.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/value/Value.h"
#include "util/DateUtils.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class IGlobelManager {
public:
    virtual ~IGlobelManager() = default;
};

class IUserManagerContainer {
public:
    virtual ~IUserManagerContainer() = default;
    virtual void clear() = 0;
    virtual QString getToken() = 0;
    virtual void setToken(const QString& token) = 0;
    virtual void setApp(std::shared_ptr<model::App> app) = 0;
    virtual QString getAppId() = 0;
    virtual QString getAppCode() = 0;
    virtual QString getAppDescript() = 0;
    virtual void setWorkStation(std::shared_ptr<model::WorkStation> ws) = 0;
    virtual std::shared_ptr<model::WorkStation> getWorkStation() = 0;
    virtual QString getWorkStationId() = 0;
    virtual QString getWorkStationCode() = 0;
    virtual QString getWorkStationDescript() = 0;
    virtual QString getWorkStationDescriptEn() = 0;
    virtual QString getWorkStationMac() = 0;
    virtual QString getWorkStationIp() = 0;
    virtual QString getWorkStationComputerInfo() = 0;
    virtual QString getHotelGroupId() = 0;
    virtual QString getHotelGroupCode() = 0;
    virtual QString getHotelGroupDescript() = 0;
    virtual QString getHotelGroupDescriptEn() = 0;
    virtual QString getHotelGroupDescriptShort() = 0;
    virtual std::shared_ptr<rt::ByteArray> getHotelGroupLogo() = 0;
    virtual QString getHotelGroupIsSingle() = 0;
    virtual QString getHotelId() = 0;
    virtual QString getHotelCode() = 0;
    virtual QString getHotelCityCode() = 0;
    virtual void setHotel(std::shared_ptr<model::Hotel> hotel) = 0;
    virtual void setHotelGroup(std::shared_ptr<model::HotelGroup> group) = 0;
    virtual QString getHotelDescript() = 0;
    virtual QString getHotelDescriptEn() = 0;
    virtual QString getHotelDescriptShort() = 0;
    virtual std::shared_ptr<rt::ByteArray> getHotelLogo() = 0;
    virtual QString getHotelDistrictCode() = 0;
    virtual QString getUserNameEn() = 0;
    virtual QString getUserName() = 0;
    virtual std::shared_ptr<model::User> getUser() = 0;
    virtual QString getUserCode() = 0;
    virtual QString getUserPassword() = 0;
    virtual QString getAuthCodeString() = 0;
    virtual void setAuthCodeString(const QString& s) = 0;
    virtual void appendAuthCodeString(const QString& s) = 0;
    virtual QString checkAuth(const QString& authString, bool isAllCheck, bool isWarning) = 0;
    virtual void setUser(std::shared_ptr<model::User> user) = 0;
    virtual QString getUserId() = 0;
    virtual void setCurrentDate(const QDateTime& d) = 0;
    virtual QDateTime getCurrentDate() = 0;
    virtual QDateTime getBizDate() = 0;
    virtual QString getCashier() = 0;
    virtual void setCashier(const QString& c) = 0;
    virtual void setLoginType(const QString& t) = 0;
    virtual QString getLoginType() = 0;
    virtual void setRunTimeClient(const QDateTime& d) = 0;
    virtual QDateTime getRunTimeClient() = 0;
    virtual void setLoginTimeClient(const QDateTime& d) = 0;
    virtual QDateTime getLoginTimeClient() = 0;
    virtual void setLoginTimeAppServer(const QDateTime& d) = 0;
    virtual QDateTime getLoginTimeAppServer() = 0;
    virtual void setBuildingStr(const QString& s) = 0;
    virtual QString getBuildingStr() = 0;
    virtual QString getAppType() = 0;
};

class UserManagerContainer : public IUserManagerContainer {
public:
    // One switch for every container: off until the first setToken.
    static bool isFormal;

    // The identity answered before the first login. The token and the
    // hardware address are workstation settings (store "nolt_pc", keys
    // "testToken", "testGroupToken", "testMac") with built-in defaults.
    static QString testToken(bool group);
    static QString testMac();
    static QString testComputerInfo();
    static QString testAuthCodeString(); // 722 codes, "appid!1" first

    void clear() override;
    QString getToken() override;
    void setToken(const QString& token) override;
    void setApp(std::shared_ptr<model::App> app) override { app_ = std::move(app); }
    QString getAppId() override;
    QString getAppCode() override;
    QString getAppDescript() override;
    void setWorkStation(std::shared_ptr<model::WorkStation> ws) override { workStation_ = std::move(ws); }
    std::shared_ptr<model::WorkStation> getWorkStation() override { return workStation_; }
    QString getWorkStationId() override;
    QString getWorkStationCode() override;
    QString getWorkStationDescript() override;
    QString getWorkStationDescriptEn() override;
    QString getWorkStationMac() override;
    QString getWorkStationIp() override;
    QString getWorkStationComputerInfo() override;
    QString getHotelGroupId() override;
    QString getHotelGroupCode() override;
    QString getHotelGroupDescript() override;
    QString getHotelGroupDescriptEn() override;
    QString getHotelGroupDescriptShort() override;
    std::shared_ptr<rt::ByteArray> getHotelGroupLogo() override;
    QString getHotelGroupIsSingle() override;
    QString getHotelId() override;
    QString getHotelCode() override;
    QString getHotelCityCode() override;
    void setHotel(std::shared_ptr<model::Hotel> hotel) override { hotel_ = std::move(hotel); }
    void setHotelGroup(std::shared_ptr<model::HotelGroup> group) override { hotelGroup_ = std::move(group); }
    QString getHotelDescript() override;
    QString getHotelDescriptEn() override;
    QString getHotelDescriptShort() override;
    std::shared_ptr<rt::ByteArray> getHotelLogo() override;
    QString getHotelDistrictCode() override;
    QString getUserNameEn() override;
    QString getUserName() override;
    std::shared_ptr<model::User> getUser() override;
    QString getUserCode() override;
    QString getUserPassword() override;
    QString getAuthCodeString() override;
    void setAuthCodeString(const QString& s) override;
    void appendAuthCodeString(const QString& s) override;
    QString checkAuth(const QString& authString, bool isAllCheck, bool isWarning) override;
    void setUser(std::shared_ptr<model::User> user) override { user_ = std::move(user); }
    QString getUserId() override;
    void setCurrentDate(const QDateTime& d) override;
    QDateTime getCurrentDate() override;
    QDateTime getBizDate() override { return DateUtils::now(); }
    QString getCashier() override;
    void setCashier(const QString& c) override;
    void setLoginType(const QString& t) override;
    QString getLoginType() override;
    void setRunTimeClient(const QDateTime& d) override { runTimeClient_ = d; }
    QDateTime getRunTimeClient() override;
    void setLoginTimeClient(const QDateTime& d) override { loginTimeClient_ = d; }
    QDateTime getLoginTimeClient() override;
    void setLoginTimeAppServer(const QDateTime& d) override { loginTimeAppServer_ = d; }
    QDateTime getLoginTimeAppServer() override;
    void setBuildingStr(const QString& s) override { buildingStr_ = s; }
    QString getBuildingStr() override;
    QString getAppType() override;

    // The right-code string split at ",", rebuilt after each change.
    const QStringList& getAuthCodeArray();

private:
    QString authString() const;

    QString token_;
    std::shared_ptr<model::App> app_;
    std::shared_ptr<model::WorkStation> workStation_;
    std::shared_ptr<model::Hotel> hotel_;
    std::shared_ptr<model::HotelGroup> hotelGroup_;
    std::shared_ptr<model::User> user_;
    QString authCodeString_;
    QStringList authCodeArray_;
    bool authArrayValid_ = false;
    QDateTime currentDate_;
    double currentDateSetAt_ = 0;
    QDateTime loginTimeClient_, loginTimeAppServer_, runTimeClient_;
    QString buildingStr_;
    QString loginType_;
    bool isGroup_ = false;
};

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
