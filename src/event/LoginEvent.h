#pragma once
// Outcome of a log-in attempt.

#include "dto/UserDto.h"
#include "runtime/events/Event.h"

namespace model {

class LoginEvent : public rt::Event {
public:
    static inline const QString LOGIN_SUCCESS = QStringLiteral("loginSuccess");
    static inline const QString LOGIN_FAILED = QStringLiteral("loginFailed");

    LoginEvent(const QString& type, std::shared_ptr<UserDto> userDto, const QString& error = QString(),
               bool bubbles = false, bool cancelable = false)
        : rt::Event(type, bubbles, cancelable), userDto(std::move(userDto)), error(error) {}

    std::shared_ptr<UserDto> userDto; // the session identity; null on failure
    QString error;                    // message to show on failure; null when there is none

    // The text a log-in screen shows for a failure: error, or "登录失败" when
    // it has no text (absent, empty or blank).
    QString failureText() const { return error.trimmed().isEmpty() ? QStringLiteral("登录失败") : error; }
};

} // namespace model
