/*
 * Checks the typed amount of a transfer and derives its partial flag, both on decimals, so that
 * "100" and "100.00" count as equal.
 */
#include "view/checkoutview/hotel/HotelAmount.h"

#include "runtime/value/Decimal.h"

#include <QRegularExpression>

namespace views {

bool legalTransferAmount(const QString& typed)
{
    // "12." passes as well; ".", "-1" and the empty text do not.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("\\d+(\\.\\d*)?|\\.\\d+")));
    if (!re.match(typed).hasMatch())
        return false;
    const rt::Decimal d = rt::Decimal::parse(typed);
    return !d.isNaN() && !d.isNegative();
}

QString transferCoi(const QString& due, const QString& typed)
{
    // A text that does not parse gives "1".
    const rt::Decimal a = rt::Decimal::parse(due), b = rt::Decimal::parse(typed);
    return !a.isNaN() && !b.isNaN() && a == b ? QStringLiteral("0") : QStringLiteral("1");
}

} // namespace views
