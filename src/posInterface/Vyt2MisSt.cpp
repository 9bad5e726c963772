#include "posInterface/Vyt2MisSt.h"

#include <QStringList>

namespace {

// The amount field of a request: 12 digits of whole cents.
std::optional<QString> amountText(const std::optional<QString>& amount, QString* error)
{
    const auto refuse = [error](const QString& why) -> std::optional<QString> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!amount || amount->trimmed().isEmpty())
        return QString(Vyt2MisSt::AMOUNT_LENGTH, QLatin1Char('0'));
    const rt::Decimal cents = rt::Decimal::parse(*amount).round(0);
    if (cents.isNaN() || cents.sign() <= 0)
        return refuse(Vyt2MisSt::AMOUNT_NOT_POSITIVE);
    const QString digits = cents.toString();
    if (digits.size() > Vyt2MisSt::AMOUNT_LENGTH)
        return refuse(Vyt2MisSt::AMOUNT_TOO_LONG);
    return digits.rightJustified(Vyt2MisSt::AMOUNT_LENGTH, QLatin1Char('0'));
}

} // namespace

rt::Decimal Vyt2MisSt::yuanToCents(const rt::Decimal& yuan)
{
    return (yuan * rt::Decimal(100)).round(0);
}

void Vyt2MisSt::setAmountYuan(const rt::Decimal& yuan)
{
    amount = yuanToCents(yuan).toString();
}

std::optional<QString> Vyt2MisSt::toString(QString* error) const
{
    const std::optional<QString> amountField = amountText(amount, error);
    if (!amountField)
        return std::nullopt;
    const Field* const before[] = {&hotelGroupCode, &hotelCode, &accnt,    &rmno,     &name,
                                   &currentDatetime, &taCode,  &transFlag, &transType, &cardNo,
                                   &validDate};
    const Field* const after[] = {&traceNo,  &authNo,     &referNo,  &transTime,       &transDate,
                                  &terminalId, &cardType, &cardTypeDescript, &message};
    QStringList parts;
    for (const Field* f : before)
        parts << f->value_or(QString());
    parts << *amountField;
    for (const Field* f : after)
        parts << f->value_or(QString());
    return parts.join(SEPARATOR);
}

bool Vyt2MisSt::fromString(const std::optional<QString>& text)
{
    if (!text)
        return false;
    Field* const fields[REPLY_FIELDS] = {&transType, &merchantName, &merchantNo, &cardNo,   &validDate,
                                         &amount,    &batchNo,      &traceNo,    &authNo,   &referNo,
                                         &transTime, &transDate,    &terminalId, &returnCode, &returnMsg,
                                         &cardType,  &cardTypeDescript, &reservedInfo, &message};
    const QStringList pieces = text->split(SEPARATOR);
    for (qsizetype i = 0; i < pieces.size() && i < REPLY_FIELDS; ++i)
        *fields[i] = pieces.at(i);
    if (message) {
        for (const QChar c : {QChar(u'\r'), QChar(u'\n')}) {
            const qsizetype at = message->indexOf(c);
            if (at >= 0)
                message->remove(at, 1);
        }
    }
    return true;
}
