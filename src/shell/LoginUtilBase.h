#pragma once
// One-shot login objects: the login-centre form post (answers a token), then
// the application login loginAppById (answers the session identity). Each
// reports one LoginEvent ("loginSuccess" / "loginFailed") on itself.
//
//   auto l = std::make_shared<LoginUtil>("1", user, pw, hotel, LoginConstant::LOGIN_TYPE_HOTEL, "TAVELO");
//   l->addEventListener(model::LoginEvent::LOGIN_SUCCESS, ...);
//   l->startLogin();
//
// The object keeps itself alive until its event has been sent.

#include "runtime/events/EventDispatcher.h"
#include "runtime/remoting/Messages.h"
#include "service/Service.h"

#include <QString>

#include <memory>

namespace model {
class LoginAppDto;
class UserDto;
} // namespace model

class LoginUtilBase : public rt::EventDispatcher {
public:
    LoginUtilBase(const QString& appCode, const QString& userCode, const QString& password,
                  const QString& hotelOrHotelGroupCode, const QString& loginType, const QString& clientType = {});

    void startLogin();

    // The application-login request as it is sent now.
    std::shared_ptr<model::LoginAppDto> buildRequest() const;
    // The failure text of a login fault: empty (null) without the server mark.
    static QString failureText(const std::shared_ptr<rt::ErrorMessage>& e);

    const QString appCode, userCode, password, hotelOrHotelGroupCode, loginType, clientType;

protected:
    using Ok = std::function<void(const rt::Value&)>;
    using Fail = std::function<void(const std::shared_ptr<rt::ErrorMessage>&)>;
    virtual void loginCenter(Ok ok, Fail fail) = 0;
    // The login-centre answers as the facades take them.
    static ResultHandler toResult(Ok ok);
    static FaultHandler toFault(Fail fail);

private:
    void onToken(const rt::Value& token);
    void onFault(const std::shared_ptr<rt::ErrorMessage>& e);
    void finish(std::shared_ptr<model::UserDto> dto, const QString& error);
    // The callbacks of the step under way hold the login; a step dropped
    // without an answer releases it.
    bool finished_ = false;
};
