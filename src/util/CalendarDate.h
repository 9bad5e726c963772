#pragma once
// A business date as the operator types it into a date field.

#include <QDate>
#include <QRegularExpression>
#include <QString>

namespace calendar {

inline const QString kBadDate = QStringLiteral("请输入正确的营业日期(YYYY-MM-DD)！");

// Exactly "YYYY-MM-DD" in ASCII digits, naming a day that exists.
inline bool isCalendarDate(const QString& text)
{
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2}")));
    return re.match(text).hasMatch() && QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

} // namespace calendar
