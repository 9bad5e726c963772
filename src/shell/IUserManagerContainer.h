/*
 * Declares access to the data of a login session without tying callers to the class that stores
 * it. Application, workstation, hotel, hotel group and user go in as whole shared entities. Most
 * reads then take single fields such as ids, codes and descriptions as text, so a caller needs no
 * entity type for them. Dates, login type, cashier and the authorisation string are set on their
 * own.
 */
#pragma once

#include "entity/App.h"
#include "entity/Hotel.h"
#include "entity/HotelGroup.h"
#include "entity/User.h"
#include "entity/WorkStation.h"
#include "runtime/value/Value.h"

#include <QDateTime>
#include <QString>

#include <memory>

/* Every operation is pure virtual, so an implementer must supply all of them, and a new one added
   here breaks each implementer until it does. */
class IUserManagerContainer {
public:
    virtual ~IUserManagerContainer() = default;
    virtual void clear() = 0;
    virtual QString getToken() = 0;
    virtual void setToken(const QString& token) = 0;
    /* The application can be replaced as a whole, but this interface has no getter for the entity;
       it is read through the text getters below. */
    virtual void setApp(std::shared_ptr<model::App> app) = 0;
    virtual QString getAppId() = 0;
    virtual QString getAppCode() = 0;
    virtual QString getAppDescript() = 0;
    virtual void setWorkStation(std::shared_ptr<model::WorkStation> ws) = 0;
    /* Unlike the application and the hotel, the workstation can also be read back as an entity. */
    virtual std::shared_ptr<model::WorkStation> getWorkStation() = 0;
    /* Ids are text throughout this interface, so convert before comparing one with a number. */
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
    /* Returned as a shared pointer, which can be null; test it before reading the bytes. */
    virtual std::shared_ptr<rt::ByteArray> getHotelGroupLogo() = 0;
    /* The flag is text and not a bool, so compare its value; a non-empty string does not by itself
       mean yes. */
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
    /* The result is a QString, so it cannot be used directly as a yes or no. */
    virtual QString checkAuth(const QString& authString, bool isAllCheck, bool isWarning) = 0;
    virtual void setUser(std::shared_ptr<model::User> user) = 0;
    virtual QString getUserId() = 0;
    virtual void setCurrentDate(const QDateTime& d) = 0;
    /* A default-constructed QDateTime is invalid, so test isValid() on the dates read here before
       calculating with them. */
    virtual QDateTime getCurrentDate() = 0;
    /* The business date has no setter of its own, unlike the current date. */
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
    /* The client's and the application server's login times are separate values. Their clocks can
       differ, so take both ends of a duration from the same one. */
    virtual QDateTime getLoginTimeAppServer() = 0;
    virtual void setBuildingStr(const QString& s) = 0;
    virtual QString getBuildingStr() = 0;
    virtual QString getAppType() = 0;
};
