#include "service/LoginFacadeService.h"

#include "service/LoginCenterReply.h"
#include "service/RemoteConn.h"

#include "runtime/core/Trace.h"
#include "runtime/net/HttpClient.h"

QString LoginFacadeService::loginCenterUrl()
{
    const QString endpoint = RemoteConn::endpoint;
    const int at = endpoint.indexOf(QLatin1String("messagebroker"));
    return (at < 0 ? QString() : endpoint.left(at)) + QStringLiteral("loginCenter");
}

bool LoginFacadeService::parseReply(const QString& reply, std::shared_ptr<rt::ErrorMessage>* error)
{
    return LoginCenterReply::parse(reply, error);
}

void LoginFacadeService::post(const QList<QPair<QString, QString>>& fields, ResultHandler success,
                              FaultHandler fault)
{
    // Plain HTTP: the process-wide idle time-out applies, not the remoting one.
    rt::HttpClient::postForm(loginCenterUrl(), fields, [success, fault](const rt::HttpResult& r) {
        if (!r.ok()) {
            auto e = std::make_shared<rt::ErrorMessage>();
            e->faultString = QStringLiteral("登录失败");
            rt::FaultEvent ev(e, nullptr);
            if (fault) fault(&ev);
            return;
        }
        const QString text = r.text();
        std::shared_ptr<rt::ErrorMessage> error;
        if (parseReply(text, &error)) {
            rt::ResultEvent ev(rt::Value(text), nullptr, nullptr);
            if (success) success(ev);
        } else {
            rt::trace(QStringLiteral("login centre: fault faultCode=%1 faultString=%2 faultDetail=%3")
                          .arg(error->faultCode, error->faultString, error->faultDetail));
            rt::FaultEvent ev(error, nullptr);
            if (fault) fault(&ev);
        }
    });
}

void LoginFacadeService::loginCenter(const QString& userName, const QString& password, const QString& typeCode,
                                     const QString& type, ResultHandler success, FaultHandler fault)
{
    post({{QStringLiteral("userName"), userName},
          {QStringLiteral("password"), password},
          {QStringLiteral("typeCode"), typeCode},
          {QStringLiteral("type"), type},
          {QStringLiteral("pwdMod"), QStringLiteral("0")}},
         std::move(success), std::move(fault));
}

void LoginFacadeService::cardloginCenter(const QString& cardcode, const QString& typeCode, const QString& type,
                                         ResultHandler success, FaultHandler fault)
{
    post({{QStringLiteral("cardCode"), cardcode},
          {QStringLiteral("typeCode"), typeCode},
          {QStringLiteral("type"), type}},
         std::move(success), std::move(fault));
}

void LoginFacadeService::loginCenter4QrCode(const QString& userName, const QString& password,
                                            const QString& typeCode, const QString& type, const QString& pwdMode,
                                            ResultHandler success, FaultHandler fault)
{
    post({{QStringLiteral("userName"), userName},
          {QStringLiteral("password"), password},
          {QStringLiteral("typeCode"), typeCode},
          {QStringLiteral("type"), type},
          {QStringLiteral("pwdMod"), pwdMode}},
         std::move(success), std::move(fault));
}

void LoginFacadeService::loginAppById(const std::shared_ptr<rt::Object>& loginAppDto, const QString& appCode,
                                      ResultHandler success, FaultHandler fault)
{
    auto s = Service::create(kDestination, std::move(success), std::move(fault));
    s->isForceSend = true;
    s->showBusyCursor = false;
    s->call(QStringLiteral("loginAppById"), {rt::Value(loginAppDto), rt::Value(appCode)});
}

void LoginFacadeService::resetSession(const std::shared_ptr<rt::Object>& sessionDto, ResultHandler success,
                                      FaultHandler fault)
{
    auto s = Service::create(kDestination, std::move(success), std::move(fault));
    s->isForceSend = true;
    s->call(QStringLiteral("resetSession"), {rt::Value(sessionDto)});
}

void LoginFacadeService::destroySession(ResultHandler success, FaultHandler fault)
{
    auto s = Service::create(kDestination, std::move(success), std::move(fault));
    s->call(QStringLiteral("destroySession"), {});
}
