#include "util/DateUtils.h"
#include "shell/UserManagerContainer.h"

#include "runtime/storage/SettingsStore.h"
#include "runtime/time/Clock.h"

bool UserManagerContainer::isFormal = false;

namespace {

const QString kGroup = QStringLiteral("LOGIN_TYPE_GROUP");
const QString kHotel = QStringLiteral("LOGIN_TYPE_HOTEL");

QString setting(const QString& key, const QString& def)
{
    auto store = rt::SettingsStore::getLocal(QStringLiteral("nolt_pc"));
    const QString v = store ? store->value(key).toString() : QString();
    return v.isEmpty() ? def : v;
}

template<class P, class F> QString field(const P& rec, F f)
{
    return rec ? ((*rec).*f)() : QString();
}

} // namespace

QString UserManagerContainer::testToken(bool group)
{
    return group ? setting(QStringLiteral("testGroupToken"), QStringLiteral("5f0b6c7d2e4a4b1c9d8e7f6a5b4c3d2e"))
                 : setting(QStringLiteral("testToken"), QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9"));
}

QString UserManagerContainer::testMac()
{
    return setting(QStringLiteral("testMac"), QStringLiteral("00163E0A1B2C"));
}

QString UserManagerContainer::testComputerInfo()
{
    return QStringLiteral("TESTPC[192.168.1.100;10.0.0.100]");
}

QString UserManagerContainer::testAuthCodeString()
{
    static const QString list = [] {
        QStringList codes;
        codes.reserve(722);
        for (int i = 1; i <= 722; ++i)
            codes << QStringLiteral("appid!%1").arg(i);
        return codes.join(QLatin1Char(','));
    }();
    return list;
}

void UserManagerContainer::clear()
{
    token_.clear();
    authCodeString_.clear();
    authCodeArray_.clear();
    authArrayValid_ = false;
    currentDate_ = QDateTime();
    user_.reset();
    workStation_.reset();
    hotel_.reset();
    hotelGroup_.reset();
    app_.reset();
    loginTimeClient_ = loginTimeAppServer_ = runTimeClient_ = QDateTime();
}

QString UserManagerContainer::getToken()
{
    return isFormal ? token_ : testToken(isGroup_);
}

void UserManagerContainer::setToken(const QString& token)
{
    token_ = token;
    isFormal = true;
}

QString UserManagerContainer::getAppId() { return isFormal ? field(app_, &model::App::id) : QStringLiteral("1"); }
QString UserManagerContainer::getAppCode() { return isFormal ? field(app_, &model::App::code) : QStringLiteral("1"); }
QString UserManagerContainer::getAppDescript()
{
    return isFormal ? field(app_, &model::App::descript) : QStringLiteral("1");
}

QString UserManagerContainer::getWorkStationId()
{
    return isFormal ? field(workStation_, &model::WorkStation::id) : QStringLiteral("1");
}
QString UserManagerContainer::getWorkStationCode()
{
    return isFormal ? field(workStation_, &model::WorkStation::code) : QStringLiteral("workstation code");
}
QString UserManagerContainer::getWorkStationDescript()
{
    return isFormal ? field(workStation_, &model::WorkStation::descript) : QStringLiteral("测试工作站");
}
QString UserManagerContainer::getWorkStationDescriptEn()
{
    return isFormal ? field(workStation_, &model::WorkStation::descriptEn) : QStringLiteral("Test WorkStation");
}
QString UserManagerContainer::getWorkStationMac()
{
    return isFormal ? field(workStation_, &model::WorkStation::mac) : testMac();
}
QString UserManagerContainer::getWorkStationComputerInfo()
{
    return isFormal ? field(workStation_, &model::WorkStation::computerInfo) : testComputerInfo();
}
QString UserManagerContainer::getWorkStationIp()
{
    const QString info = getWorkStationComputerInfo();
    const int open = info.indexOf(QLatin1Char('['));
    const int close = info.indexOf(QLatin1Char(']'));
    if (open < 0 || close < open)
        return QString();
    return info.mid(open + 1, close - open - 1);
}

QString UserManagerContainer::getHotelGroupId()
{
    return isFormal ? field(hotelGroup_, &model::HotelGroup::id) : QStringLiteral("1");
}
QString UserManagerContainer::getHotelGroupCode()
{
    return isFormal ? field(hotelGroup_, &model::HotelGroup::code) : QStringLiteral("ZV");
}
QString UserManagerContainer::getHotelGroupDescript()
{
    return isFormal ? field(hotelGroup_, &model::HotelGroup::descript) : QStringLiteral("泽维演示集团");
}
QString UserManagerContainer::getHotelGroupDescriptEn()
{
    return isFormal ? field(hotelGroup_, &model::HotelGroup::descriptEn) : QStringLiteral("Zarvelle Demo Group");
}
QString UserManagerContainer::getHotelGroupDescriptShort()
{
    return isFormal ? field(hotelGroup_, &model::HotelGroup::descriptShort) : QStringLiteral("泽维");
}
std::shared_ptr<rt::ByteArray> UserManagerContainer::getHotelGroupLogo()
{
    return isFormal && hotelGroup_ ? hotelGroup_->logo() : nullptr;
}
QString UserManagerContainer::getHotelGroupIsSingle()
{
    return isFormal ? field(hotelGroup_, &model::HotelGroup::isSingle) : QString();
}

QString UserManagerContainer::getHotelId()
{
    if (isFormal)
        return field(hotel_, &model::Hotel::id);
    return isGroup_ ? QStringLiteral("0") : QStringLiteral("1");
}
QString UserManagerContainer::getHotelCode()
{
    if (isFormal)
        return field(hotel_, &model::Hotel::code);
    return isGroup_ ? QStringLiteral("TESTG") : QStringLiteral("TEST");
}
QString UserManagerContainer::getHotelCityCode()
{
    return isFormal ? field(hotel_, &model::Hotel::cityCode) : QStringLiteral("");
}
QString UserManagerContainer::getHotelDescript()
{
    return isFormal ? field(hotel_, &model::Hotel::descript) : QStringLiteral("泽维演示酒店");
}
QString UserManagerContainer::getHotelDescriptEn()
{
    return isFormal ? field(hotel_, &model::Hotel::descriptEn) : QStringLiteral("Zarvelle Demo Hotel");
}
QString UserManagerContainer::getHotelDescriptShort()
{
    return isFormal ? field(hotel_, &model::Hotel::descriptShort) : QStringLiteral("Zarvelle Demo Hotel");
}
std::shared_ptr<rt::ByteArray> UserManagerContainer::getHotelLogo()
{
    return isFormal && hotel_ ? hotel_->logo() : nullptr;
}
QString UserManagerContainer::getHotelDistrictCode()
{
    return isFormal ? field(hotel_, &model::Hotel::districtCode) : QStringLiteral("310000");
}
QString UserManagerContainer::getAppType() { return field(hotel_, &model::Hotel::appType); }

QString UserManagerContainer::getUserNameEn()
{
    if (isFormal)
        return field(user_, &model::User::nameEn);
    return isGroup_ ? QStringLiteral("GroupAdministrator") : QStringLiteral("Administrator");
}
QString UserManagerContainer::getUserName()
{
    if (isFormal)
        return field(user_, &model::User::name);
    return isGroup_ ? QStringLiteral("GroupAdministrator") : QStringLiteral("Administrator");
}
std::shared_ptr<model::User> UserManagerContainer::getUser() { return isFormal ? user_ : nullptr; }
QString UserManagerContainer::getUserCode() { return isFormal ? field(user_, &model::User::code) : QString(); }
QString UserManagerContainer::getUserPassword() { return field(user_, &model::User::password); }
QString UserManagerContainer::getUserId()
{
    if (isFormal)
        return field(user_, &model::User::id);
    return isGroup_ ? QStringLiteral("653") : QStringLiteral("651");
}
QString UserManagerContainer::getCashier()
{
    return isFormal ? field(user_, &model::User::cashier) : QStringLiteral("1");
}
void UserManagerContainer::setCashier(const QString& c)
{
    if (user_)
        user_->setCashier(c);
}

QString UserManagerContainer::authString() const
{
    if (isFormal)
        return authCodeString_;
    return isGroup_ ? QStringLiteral("appid!Z,appid!22") : testAuthCodeString();
}
QString UserManagerContainer::getAuthCodeString() { return authString(); }
void UserManagerContainer::setAuthCodeString(const QString& s)
{
    authCodeString_ = s;
    authArrayValid_ = false;
}
void UserManagerContainer::appendAuthCodeString(const QString& s)
{
    if (authCodeString_.isNull())
        authCodeString_ = s;
    else
        authCodeString_ += QLatin1Char(',') + s;
    authArrayValid_ = false;
}

const QStringList& UserManagerContainer::getAuthCodeArray()
{
    static bool lastFormal = false;
    if (!authArrayValid_ || lastFormal != isFormal) {
        const QString s = authString();
        authCodeArray_ = s.isNull() ? QStringList() : s.split(QLatin1Char(','));
        authArrayValid_ = true;
        lastFormal = isFormal;
    }
    return authCodeArray_;
}

QString UserManagerContainer::checkAuth(const QString& authString, bool isAllCheck, bool)
{
    const QStringList& held = getAuthCodeArray();
    QString answer;
    for (const QString& raw : authString.split(QLatin1Char(','))) {
        const QString code = raw.trimmed();
        bool ok = false;
        for (const QString& h : held)
            if (h.compare(code, Qt::CaseInsensitive) == 0) {
                ok = true;
                break;
            }
        if (isAllCheck && !ok)
            return QStringLiteral("0");
        answer += ok ? QLatin1Char('1') : QLatin1Char('0');
    }
    return isAllCheck ? QStringLiteral("1") : answer;
}

void UserManagerContainer::setCurrentDate(const QDateTime& d)
{
    currentDate_ = d;
    currentDateSetAt_ = rt::Clock::now();
}
QDateTime UserManagerContainer::getCurrentDate()
{
    if (!currentDate_.isValid())
        return QDateTime();
    return currentDate_.addMSecs(qint64(rt::Clock::now() - currentDateSetAt_));
}

void UserManagerContainer::setLoginType(const QString& t)
{
    loginType_ = t;
    isGroup_ = t == kGroup;
}
QString UserManagerContainer::getLoginType()
{
    if (isFormal && !loginType_.isNull())
        return loginType_;
    return isGroup_ ? kGroup : kHotel;
}

QDateTime UserManagerContainer::getRunTimeClient()
{
    return isFormal ? runTimeClient_ : DateUtils::now();
}
QDateTime UserManagerContainer::getLoginTimeClient()
{
    return isFormal ? loginTimeClient_ : DateUtils::now();
}
QDateTime UserManagerContainer::getLoginTimeAppServer()
{
    return isFormal ? loginTimeAppServer_ : DateUtils::now();
}
QString UserManagerContainer::getBuildingStr()
{
    return isFormal ? buildingStr_ : QStringLiteral("*");
}
