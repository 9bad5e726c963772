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
