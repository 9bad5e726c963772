#pragma once
// Rights check of the session user against the cached grants and definitions.

#include "entity/UserPosAuth.h"
#include "entity/UserPosAuthUserAuth.h"

#include <QString>

#include <memory>

struct UserPosAuthCheck {
    QString msg;                               // "1" or the text to show
    std::shared_ptr<model::UserPosAuth> posAuth; // the definition when defined and refused
};

class UserPosAuthUtil {
public:
    UserPosAuthUtil() = delete;
    static std::shared_ptr<model::UserPosAuthUserAuth> findUserPosAuthByCode(const QString& userAuthCode);
    static QString checkUserPosAuthByCode(const QString& userAuthCode);
    static UserPosAuthCheck checkUserPosAuthByCode2(const QString& userAuthCode);
    // The title callers show a refusal under.
    static inline const QString ALERT_TITLE = QStringLiteral("提示信息:");
};
