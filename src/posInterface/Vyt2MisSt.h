#pragma once
// The bank-card terminal record: the fields of the request text the client
// writes and of the reply text the terminal answers, joined by "^".
//
// - An unset field is std::nullopt; it is written as an empty text.
// - The amount travels in cents, exactly 12 digits. yuanToCents() gives the
//   callers the cents of a yuan amount, exactly.
// - toString() writes nothing for an amount that is not a positive number
//   or does not fit 12 digits; the caller then sends nothing.
#include "runtime/value/Decimal.h"

#include <QString>

#include <optional>

class Vyt2MisSt {
public:
    using Field = std::optional<QString>;

    static constexpr int AMOUNT_LENGTH = 12;
    static constexpr int REPLY_FIELDS = 19;
    static inline const QString SEPARATOR = QStringLiteral("^");
    static inline const QString AMOUNT_TOO_LONG = QStringLiteral(" The value's length is bigger than num ! ");
    static inline const QString AMOUNT_NOT_POSITIVE = QStringLiteral(" The amount is not a positive number ! ");

    Field hotelGroupCode;
    Field hotelCode;
    Field accnt;
    Field rmno;
    Field name;
    Field currentDatetime;
    Field taCode;
    Field transFlag;
    Field transType;
    Field merchantName;
    Field merchantNo;
    Field cardNo;
    Field validDate;
    Field amount;
    Field batchNo;
    Field traceNo;
    Field authNo;
    Field referNo;
    Field transTime;
    Field transDate;
    Field terminalId;
    Field cardType;
    Field cardTypeDescript;
    Field transCheck;
    Field reservedInfo;
    Field returnCode;
    Field returnMsg;
    Field message;

    // Cents of a yuan amount, rounded half up to whole cents (0.29 -> 29,
    // 88.5 -> 8850, 0.125 -> 13); NaN stays NaN.
    static rt::Decimal yuanToCents(const rt::Decimal& yuan);
    // Sets amount to the cents of yuan.
    void setAmountYuan(const rt::Decimal& yuan);

    // The request text, or nothing (with the reason in *error) when the
    // amount is refused. An unset or empty amount is written as 12 zeros.
    std::optional<QString> toString(QString* error = nullptr) const;
    // Fills the reply fields from text; false for a missing text.
    bool fromString(const std::optional<QString>& text);
};
