#pragma once

#include "util/DateUtils.h"
#include "shell/IUserManagerContainer.h"

#include <QStringList>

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
