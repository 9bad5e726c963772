/*
 * Turns decimal texts, comma lists and positional flag strings into the values a bill record
 * holds. The money functions read text through dec, so a missing figure counts as 0.
 */
#include "entity/BillRules.h"

#include <QRegularExpression>
#include <QStringList>

namespace model::bill {

rt::Decimal dec(const QString& text)
{
    const rt::Decimal d = rt::Decimal::parse(text);
    return d.isNaN() ? rt::Decimal(0) : d;
}

QString amountDue(const QString& amount, const QString& srvamount, const QString& dscamount,
                  const QString& credit)
{
    // Texts become decimals before any arithmetic: "100", "10", "25" and an empty credit give
    // "85.00".
    return fixed2((dec(amount) + dec(srvamount) - dec(dscamount) - dec(credit)).round(2));
}

bool isAmountText(const QString& text)
{
    // Anchoring makes the whole text match; otherwise "12abc" would pass on its digits.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)")));
    return re.match(text).hasMatch();
}

QString coiFor(const QString& paid, const QString& amountDue)
{
    return dec(paid) == dec(amountDue) ? QStringLiteral("0") : QStringLiteral("1");
}

QChar flagAt(const QString& flags, int pos)
{
    if (pos < 1)
        return QChar();
    // a flag string shorter than the position reads "0" there
    if (pos > flags.size())
        return QLatin1Char('0');
    return flags.at(pos - 1);
}

QString withFlag(const QString& flags, int pos, QChar c, int minLength)
{
    QString s = flags;
    const int len = std::max(minLength, pos);
    // Padding must come before the write, which needs an existing index: "01" with pos 4 and
    // minLength 3 grows to "0100", then '1' makes it "0101".
    while (s.size() < len)
        s += QLatin1Char('0');
    if (pos >= 1)
        s[pos - 1] = c;
    return s;
}

int countEntries(const QString& joined)
{
    int n = 0;
    for (const QString& p : joined.split(QLatin1Char(',')))
        if (!p.isEmpty())
            ++n;
    return n;
}

} // namespace model::bill
