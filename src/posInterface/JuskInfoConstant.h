#pragma once
// The vocabulary of the print server's own message format. The print step
// of the print-server mode uses PRINTER, MSG_DATA_DELIMIT and FILE. The
// server's login password is not kept in the client: nothing here logs in.
#include <QString>

class JuskInfoConstant {
public:
    static inline const QString MSG_ENVELOPE_BEGIN = QStringLiteral("<Message>");
    static inline const QString MSG_ENVELOPE_END = QStringLiteral("</Message>");
    static inline const QString LOGIN = QStringLiteral("1");
    static inline const QString USER = QStringLiteral("1001");
    static inline const QString ECHO = QStringLiteral("100");
    static inline const QString POTEVIO = QStringLiteral("101");
    static inline const QString ERROR_POTEVIO = QStringLiteral("0");
    static inline const QString SUCCESS_POTEVIO = QStringLiteral("1");
    static inline const QString COM = QStringLiteral("102");
    static inline const QString WASUTV = QStringLiteral("104");
    static inline const QString POLICE_ID = QStringLiteral("105");
    static inline const QString PRINTER = QStringLiteral("107");
    static inline const QString TEXT = QStringLiteral("TEXT");
    static inline const QString FILE = QStringLiteral("FILE");
    static inline const QString MSG_DATA_DELIMIT = QStringLiteral("|");
    static inline const QString LOGIN_SUCCESS =
        MSG_ENVELOPE_BEGIN + QStringLiteral("1|1|") + MSG_ENVELOPE_END;
};
