/*
 * Holds the login fault codes as QString constants, so they are compared with text and not with
 * integers. Being inline statics, they need no definition in a source file.
 */
#pragma once

#include <QString>

// The server's login fault codes.
struct BizExceptionConstant {
    static inline const QString NO_HOTEL_CODE = QStringLiteral("498");
    static inline const QString NO_GROUP_CODE = QStringLiteral("499");
    static inline const QString NO_AUTH = QStringLiteral("503");
    static inline const QString INVALID_TOKEN = QStringLiteral("502");
    static inline const QString NO_USER = QStringLiteral("501");
    static inline const QString WRONG_PASSWORD = QStringLiteral("500");
    static inline const QString INVALID_PARAM = QStringLiteral("1");
    static inline const QString USER_LOCK_L1 = QStringLiteral("495");
    static inline const QString USER_LOCK_L2 = QStringLiteral("494");
    static inline const QString USER_HALT = QStringLiteral("492");
};
