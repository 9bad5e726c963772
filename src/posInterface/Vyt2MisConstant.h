#pragma once
// The transaction types of the bank-card terminal by their two-digit codes,
// with the type text stored in the voucher record and the progress text
// shown while the terminal works.
#include <QMap>
#include <QString>

class Vyt2MisConstant {
public:
    Vyt2MisConstant() = delete;

    static inline const QString DEAL_09 = QStringLiteral("09");
    static inline const QString DEAL_10 = QStringLiteral("10");
    static inline const QString DEAL_52 = QStringLiteral("52");
    static inline const QString DEAL_05 = QStringLiteral("05");
    static inline const QString DEAL_04 = QStringLiteral("04");
    static inline const QString DEAL_12 = QStringLiteral("12");
    static inline const QString DEAL_19 = QStringLiteral("19");
    static inline const QString DEAL_13 = QStringLiteral("13");
    static inline const QString DEAL_21 = QStringLiteral("21");
    static inline const QString DEAL_15 = QStringLiteral("15");
    static inline const QString DEAL_01 = QStringLiteral("01");
    static inline const QString DEAL_02 = QStringLiteral("02");
    static inline const QString DEAL_03 = QStringLiteral("03");
    static inline const QString DEAL_06 = QStringLiteral("06");
    static inline const QString DEAL_07 = QStringLiteral("07");
    static inline const QString DEAL_20 = QStringLiteral("20");

    // Request kind -> code, and request kind -> type text.
    static const QMap<QString, QString> wantType;
    static const QMap<QString, QString> transName;

    // The type text; "" for "20" and for a code outside the table.
    static QString getTransTypeByCode(const QString& code);
    // The progress text; "" for "20" and for a code outside the table.
    static QString getMsgByCode(const QString& code);
};
