#pragma once
// Login types, client type and fault markers of the login protocol.

#include <QString>

struct LoginConstant {
    static inline const QString LOGIN_TYPE_HOTEL = QStringLiteral("LOGIN_TYPE_HOTEL");
    static inline const QString LOGIN_TYPE_GROUP = QStringLiteral("LOGIN_TYPE_GROUP");
    static inline const QString CLIENT_TYPE_TAVELO = QStringLiteral("TAVELO");
    static inline const QString SESSION_INVALID = QStringLiteral("SESSION_INVALID");
    static inline const QString CLIENT_ERROR_MESSAGESEND = QStringLiteral("Client.Error.MessageSend");
    static inline const QString CHANNEL_CALL_FAILED = QStringLiteral("Channel.Call.Failed");
    static inline const QString DUPLICATE_SESSION = QStringLiteral("Server.Processing.DuplicateSessionDetected");
    static inline const QString BIZ_DATE_CHANGE = QStringLiteral("POS_BIZ_DATE_CHANGE");
};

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
