#pragma once

#include "shell/LoginUtilBase.h"

// The login after a confirmed QR code.
class LoginUtil4QrCode : public LoginUtilBase {
public:
    LoginUtil4QrCode(const QString& appCode, const QString& userCode, const QString& password,
                     const QString& hotelOrHotelGroupCode, const QString& loginType, const QString& clientType = {},
                     const QString& pwdMode = QStringLiteral("0"))
        : LoginUtilBase(appCode, userCode, password, hotelOrHotelGroupCode, loginType, clientType), pwdMode(pwdMode)
    {
    }
    const QString pwdMode;

protected:
    void loginCenter(Ok ok, Fail fail) override;
};
