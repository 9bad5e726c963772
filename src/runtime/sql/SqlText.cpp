/*
 * Turns values into statement text: one routine quotes and escapes a string, the other lets a
 * number through unchanged once its whole text matches a pattern.
 */
#include "runtime/sql/SqlText.h"

#include <QRegularExpression>

#include <stdexcept>

QString SqlText::literal(const QString& text)
{
    if (text.contains(QChar(0)))
        throw std::invalid_argument("NUL in an SQL literal");
    QString s;
    s.reserve(text.size() + 2);
    s += QLatin1Char('\'');
    for (QChar c : text) {
        if (c == QLatin1Char('\''))
            s += QLatin1String("''");
        else if (c == QLatin1Char('\\'))
            s += QLatin1String("\\\\");
        else
            s += c;
    }
    s += QLatin1Char('\'');
    return s;
}

QString SqlText::number(const QString& text)
{
    // The pattern must cover the whole text, so "-12.50" passes while "1e5", ".5" and an empty
    // text throw.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[-+]?\\d+(\\.\\d+)?")));
    if (!re.match(text).hasMatch())
        throw std::invalid_argument("not a number: " + text.left(40).toStdString());
    return text;
}
