#include "service/LoginFacadeService.h"

#include "service/RemoteConn.h"

#include "runtime/core/Trace.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
QNetworkAccessManager& network()
{
    // Kept for the life of the process.
    static QNetworkAccessManager* nam = new QNetworkAccessManager();
    return *nam;
}

// The text fields of an error message a login-centre reply may name.
bool isErrorField(const QString& name)
{
    static const QStringList fields = {
        QStringLiteral("faultCode"), QStringLiteral("faultString"), QStringLiteral("faultDetail"),
        QStringLiteral("rootCause"), QStringLiteral("correlationId"), QStringLiteral("clientId"),
        QStringLiteral("destination"), QStringLiteral("messageId"), QStringLiteral("timestamp"),
        QStringLiteral("timeToLive"), QStringLiteral("body")};
    return fields.contains(name);
}
} // namespace

QString LoginFacadeService::loginCenterUrl()
{
    const QString endpoint = RemoteConn::endpoint;
    const int at = endpoint.indexOf(QLatin1String("messagebroker"));
    return (at < 0 ? QString() : endpoint.left(at)) + QStringLiteral("loginCenter");
}

QByteArray LoginFacadeService::formBody(const QList<QPair<QString, QString>>& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        body += QUrl::toPercentEncoding(name);
        body += '=';
        body += QUrl::toPercentEncoding(value);
    }
    return body;
}

bool LoginFacadeService::parseReply(const QString& reply, std::shared_ptr<rt::ErrorMessage>* error)
{
    const QStringList pieces = reply.split(QLatin1Char(';'));
    if (pieces.size() < 2) return true;
    auto e = std::make_shared<rt::ErrorMessage>();
    for (const QString& piece : pieces) {
        if (!piece.contains(QLatin1Char('='))) continue;
        const QStringList parts = piece.split(QLatin1Char('='));
        const QString& name = parts.at(0);
        if (!isErrorField(name)) continue;
        e->set(name, rt::Value(parts.at(1)));
    }
    auto ext = rt::Object::make();
    ext->set(QStringLiteral("from"), QStringLiteral("ZV"));
    e->extendedData = rt::Value(ext);
    if (error) *error = e;
    return false;
}

void LoginFacadeService::post(const QList<QPair<QString, QString>>& fields, ResultHandler success,
                              FaultHandler fault)
{
    QNetworkRequest req{QUrl(loginCenterUrl())};
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    req.setTransferTimeout(std::max(1, RemoteConn::requestTimeout) * 1000);
    QNetworkReply* reply = network().post(req, formBody(fields));
    rt::trace(QStringLiteral("login centre: post"));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, success, fault] {
        reply->deleteLater();
        const bool httpOk = reply->error() == QNetworkReply::NoError;
        if (!httpOk) {
            rt::trace(QStringLiteral("login centre: transfer failed (%1)").arg(int(reply->error())));
            auto e = std::make_shared<rt::ErrorMessage>();
            e->faultString = QStringLiteral("登录失败");
            rt::FaultEvent ev(e, nullptr);
            if (fault) fault(&ev);
            return;
        }
        const QString text = QString::fromUtf8(reply->readAll());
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
