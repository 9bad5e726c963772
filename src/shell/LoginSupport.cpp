#include "shell/LoginSupport.h"

#include "dto/UserDto.h"
#include "entity/PosRoleDiscounts.h"
#include "service/facade/PosRoleDiscountsFacade.h"
#include "runtime/process/Process.h"
#include "service/RemoteConn.h"
#include "service/Service.h"
#include "shell/ShellAlert.h"
#include "shell/UserManager.h"
#include "util/config/EncryptedLocalStoreUtil.h"
#include "util/config/LoadConfig.h"
#include "util/cache/SysOptionUtil.h"
#include "util/config/StaticVar.h"

#include <QUrl>

QString LoginSupport::base()
{
    const auto stored = StaticVar::orvyPlatformURL();
    if (!stored || stored->isEmpty())
        return QString();
    QString b = *stored;
    if (!b.endsWith(QLatin1Char('/')))
        b += QLatin1Char('/');
    return b;
}

bool LoginSupport::prepareEndpoints()
{
    Service::clearChannelSet();
    Service::session_invalid = false;
    const QString b = base();
    if (b.isEmpty()) {
        ShellAlert::show(QStringLiteral("请先设置服务器地址"));
        return false;
    }
    const QString train = LoadConfig::isTrain ? QStringLiteral("1") : QString();
    RemoteConn::url = b;
    RemoteConn::endpoint = b + LoadConfig::orvyContext + train + QStringLiteral("/messagebroker/amf");
    RemoteConn::endpointCenter = b + LoadConfig::orvyLoginContext + train + QStringLiteral("/messagebroker/amf");
    RemoteConn::messageEndpoint = b + LoadConfig::orvyContext + QStringLiteral("/messagebroker/amfpolling");
    RemoteConn::fileServiceURL = b + LoadConfig::orvyContext + QLatin1Char('/') + LoadConfig::orvyFileService;
    return true;
}

void LoginSupport::applyUserDto(const std::shared_ptr<model::UserDto>& dto)
{
    if (!dto)
        return;
    UserManager::setUser(dto->user());
    UserManager::setHotel(dto->hotel());
    UserManager::setHotelGroup(dto->hotelGroup());
    UserManager::setAuthCodeString(dto->authCode());
    UserManager::setCurrentDate(dto->currentDate());
    UserManager::setLoginType(dto->loginType());
    UserManager::setWorkStation(dto->workStation());
    UserManager::setLoginTimeClient(dto->loginTimeClient());
    UserManager::setLoginTimeAppServer(dto->loginTimeAppServer());
    UserManager::setApp(dto->app());
    UserManager::setBizDate(dto->bizDate());
    UserManager::setBuildingStr(dto->buildingStr());
    Service::userDto = dto;
}

void LoginSupport::applyModeFlags()
{
    auto item = [](const QString& key, const QString& def) {
        const QString v = EncryptedLocalStoreUtil::getItem(key);
        return v.isEmpty() ? def : v;
    };
    LoadConfig::isUseKeyBoard = item(EncryptedLocalStoreUtil::IS_KEY_BOARD, QStringLiteral("F"));
    LoadConfig::isHotel = item(EncryptedLocalStoreUtil::IS_HOTEL, QStringLiteral("T"));
    LoadConfig::isKc = item(EncryptedLocalStoreUtil::IS_KUAICAN, QStringLiteral("F"));
    LoadConfig::isAutoKc = item(EncryptedLocalStoreUtil::IS_AUTO_KC, QStringLiteral("F"));
    LoadConfig::kcPccode = item(EncryptedLocalStoreUtil::KAICAN_PCCODE, QStringLiteral("100"));
    LoadConfig::isNotArrowOrder = item(EncryptedLocalStoreUtil::NOT_ARROW_ORDER, QStringLiteral("F"));
    const QString rd = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::IS_AUTO_RD);
    if (rd.size() == 8) {
        LoadConfig::isAutoControlKc = rd.mid(0, 1);
        LoadConfig::isAutoIntervalKc = rd.mid(1, 1);
        LoadConfig::isAutoControlHotel = rd.mid(3, 1);
        LoadConfig::isAutoIntervalHotel = rd.mid(4, 1);
        LoadConfig::isAutoControlPmsInfo = rd.mid(6, 1);
        LoadConfig::isAutoIntervalPmsInfo = rd.mid(7, 1);
    }
}

void LoginSupport::rememberLogin(const QString& hotelOrGroupCode)
{
    const QString last = EncryptedLocalStoreUtil::getItem(EncryptedLocalStoreUtil::LAST_GROUP_CODE);
    const QString group = UserManager::getHotelGroupCode();
    QList<std::pair<QString, QString>> items;
    if (!last.isEmpty() && last != group)
        items.append({EncryptedLocalStoreUtil::DB_BUILD_FLAG, QStringLiteral("true")});
    items.append({EncryptedLocalStoreUtil::LAST_GROUP_CODE, group});
    items.append({EncryptedLocalStoreUtil::HOTEL_OR_GROUP_CODE, hotelOrGroupCode.trimmed()});
    EncryptedLocalStoreUtil::setItems(items);
}

bool LoginSupport::openUrl(const QString& url)
{
    const QUrl u(url.trimmed());
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    // an address without a host ("http://", "http:///etc/hosts") names no web page
    if (u.host().isEmpty())
        return false;
    return rt::process::openUrl(u.toString());
}

void LoginSupport::loadRoleDiscounts()
{
    if (SysOptionUtil::getSysOptionByCatalogItem(QStringLiteral("pos"), QStringLiteral("roleDiscounts")) !=
        QLatin1String("T")) {
        StaticVar::roleDiscounts = QStringLiteral("F");
        return;
    }
    StaticVar::roleDiscounts = QStringLiteral("T");
    PosRoleDiscountsFacade::getPosRoleDiscountsFromRpos([](rt::ResultEvent& r) {
        StaticVar::posRoleDiscounts = r.result().as<model::PosRoleDiscounts>();
    });
}
