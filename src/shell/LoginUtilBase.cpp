#include "util/DateUtils.h"
#include "shell/LoginUtilBase.h"

#include "dto/LoginAppDto.h"
#include "dto/UserDto.h"
#include "event/LoginEvent.h"
#include "ruvo/util/Platform.h"
#include "service/LoginFacadeService.h"
#include "service/Service.h"
#include "shell/BizExceptionConstant.h"
#include "shell/MachineManager.h"
#include "shell/UUIDUtil.h"
#include "shell/UserManager.h"

LoginUtilBase::LoginUtilBase(const QString& appCode, const QString& userCode, const QString& password,
                             const QString& hotelOrHotelGroupCode, const QString& loginType,
                             const QString& clientType)
    : appCode(appCode), userCode(userCode), password(password), hotelOrHotelGroupCode(hotelOrHotelGroupCode),
      loginType(loginType), clientType(clientType.isNull() ? QStringLiteral("") : clientType)
{
}

void LoginUtilBase::startLogin()
{
    auto self = std::static_pointer_cast<LoginUtilBase>(sharedFromThis());
    loginCenter([self](const rt::Value& v) { self->onToken(v); },
                [self](const std::shared_ptr<rt::ErrorMessage>& e) { self->onFault(e); });
}

ResultHandler LoginUtilBase::toResult(Ok ok)
{
    return [ok](rt::ResultEvent& e) { ok(e.result()); };
}

FaultHandler LoginUtilBase::toFault(Fail fail)
{
    return [fail](rt::FaultEvent* e) { fail(e ? e->errorMessage() : nullptr); };
}

std::shared_ptr<model::LoginAppDto> LoginUtilBase::buildRequest() const
{
    auto dto = std::make_shared<model::LoginAppDto>();
    dto->setToken(UserManager::getToken());
    if (ruvo::Platform::isMobile()) {
        dto->setMac(UUIDUtil::getUUID());
        dto->setIp(QStringLiteral("192.168.1.1"));
        dto->setComputerName(QStringLiteral(""));
    } else {
        dto->setMac(MachineManager::getMac());
        dto->setIp(MachineManager::getIp());
        const QString name = MachineManager::getComputerInfo();
        dto->setComputerName(name.isNull() ? QStringLiteral("") : name);
    }
    dto->setLoginType(loginType);
    dto->setLoginTypeCode(hotelOrHotelGroupCode);
    const QDateTime now = DateUtils::now();
    dto->setLoginTimeClient(now);
    dto->setRunTimeClient(now);
    dto->setClientType(clientType);
    return dto;
}

void LoginUtilBase::onToken(const rt::Value& token)
{
    if (token.isNullOrUndefined()) {
        finish(nullptr, QString());
        return;
    }
    const QString text = token.toString();
    UserManager::setToken(text.isNull() ? QStringLiteral("") : text);
    auto request = buildRequest();
    if (UserManager::getToken().isNull()) {
        finish(nullptr, QString());
        return;
    }
    auto self = std::static_pointer_cast<LoginUtilBase>(sharedFromThis());
    LoginFacadeService::loginAppById(
        request, appCode,
        [self](rt::ResultEvent& e) {
            auto s = self;
            Service::session_invalid = false;
            auto dto = e.result().as<model::UserDto>();
            if (!dto)
                s->finish(nullptr, QString());
            else
                s->finish(dto, QString());
        },
        [self](rt::FaultEvent* e) { self->onFault(e ? e->errorMessage() : nullptr); });
}

QString LoginUtilBase::failureText(const std::shared_ptr<rt::ErrorMessage>& e)
{
    if (!e || e->extended(QStringLiteral("from")) != QLatin1String("ZV"))
        return QString();
    const QString code = e->faultCode;
    if (code == BizExceptionConstant::NO_HOTEL_CODE)
        return QStringLiteral("酒店代码不存在，请联系软件提供商！");
    if (code == BizExceptionConstant::NO_GROUP_CODE)
        return QStringLiteral("集团代码不存在，请联系软件提供商！");
    if (code == BizExceptionConstant::NO_AUTH)
        return QStringLiteral("用户权限不足，请联系系统管理员！");
    if (code == BizExceptionConstant::INVALID_TOKEN)
        return QStringLiteral("登录出错，请重新登录！");
    if (code == BizExceptionConstant::NO_USER)
        return QStringLiteral("用户不存在！");
    if (code == BizExceptionConstant::WRONG_PASSWORD)
        return QStringLiteral("用户名或密码错误！");
    if (code == BizExceptionConstant::INVALID_PARAM)
        return e->faultDetail.trimmed().isEmpty() ? QStringLiteral("抱歉，权限不足，无法进入系统，请联系系统管理员！")
                                                  : e->faultDetail;
    if (code == BizExceptionConstant::USER_LOCK_L1)
        return QStringLiteral("用户处于维护状态，无法使用应用！");
    if (code == BizExceptionConstant::USER_LOCK_L2)
        return QStringLiteral("用户处于锁定状态，无法使用应用！");
    if (code == BizExceptionConstant::USER_HALT)
        return QStringLiteral("抱歉，当前用户不能使用该系统！");
    return e->faultString.isNull() ? QStringLiteral("") : e->faultString;
}

void LoginUtilBase::onFault(const std::shared_ptr<rt::ErrorMessage>& e)
{
    Service::clearChannelSet();
    finish(nullptr, failureText(e));
}

void LoginUtilBase::finish(std::shared_ptr<model::UserDto> dto, const QString& error)
{
    if (finished_)
        return;
    finished_ = true;
    model::LoginEvent ev(dto ? model::LoginEvent::LOGIN_SUCCESS : model::LoginEvent::LOGIN_FAILED, dto, error);
    dispatchEvent(ev);
}
