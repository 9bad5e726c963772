#pragma once
// Signing on: the login-centre form posts (plain HTTP, answered with a token
// or with ";"-separated fault fields) and the sign-on destination
// "ssoAppFacadeService" (loginAppById, resetSession, destroySession).

#include "service/Service.h"

#include <QList>
#include <QPair>

class LoginFacadeService {
public:
    static void loginCenter(const QString& userName, const QString& password, const QString& typeCode,
                            const QString& type, ResultHandler success = {}, FaultHandler fault = {});
    static void cardloginCenter(const QString& cardcode, const QString& typeCode, const QString& type,
                                ResultHandler success = {}, FaultHandler fault = {});
    static void loginCenter4QrCode(const QString& userName, const QString& password, const QString& typeCode,
                                   const QString& type, const QString& pwdMode, ResultHandler success = {},
                                   FaultHandler fault = {});

    // loginAppDto: a LoginAppDto. Forced, without busy mask.
    static void loginAppById(const std::shared_ptr<rt::Object>& loginAppDto, const QString& appCode,
                             ResultHandler success = {}, FaultHandler fault = {});
    // sessionDto: a SessionDto. Forced, with busy mask.
    static void resetSession(const std::shared_ptr<rt::Object>& sessionDto, ResultHandler success = {},
                             FaultHandler fault = {});
    static void destroySession(ResultHandler success = {}, FaultHandler fault = {});

    // The login-centre address for the current RemoteConn::endpoint.
    static QString loginCenterUrl();
    // Reads a login-centre reply: false and `error` filled for a fault reply.
    static bool parseReply(const QString& reply, std::shared_ptr<rt::ErrorMessage>* error);

    static inline const QString kDestination = QStringLiteral("ssoAppFacadeService");

private:
    static void post(const QList<QPair<QString, QString>>& fields, ResultHandler success, FaultHandler fault);
};
