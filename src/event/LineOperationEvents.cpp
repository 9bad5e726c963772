/*
 * Checks typed quantities and rates and composes the reason text of a free dish. The checks return
 * an empty string for acceptable input and otherwise the message to show, so callers test the
 * result for emptiness. The two rate checks share one helper and differ only in their messages.
 */
#include "event/DetailOpraEventOne.h"
#include "event/DetailOpraEventSix.h"
#include "event/DetailOpraEventTen.h"
#include "event/DetailOpraEventTwo.h"
#include "event/DetailOpraEventCancle.h"
#include "event/DetailOpraEventFive.h"
#include "event/DetailOpraEventFiveOr.h"
#include "event/DetailOpraEventFour.h"
#include "event/DetailOpraEventNine.h"
#include "event/DetailOpraEventSales.h"
#include "event/DetailOpraEventSeven.h"
#include "event/DetailOpraEventThree.h"

#include "runtime/value/Decimal.h"

namespace model {

namespace {

// "" when `text` is a number from 0 to 1, else the matching message.
QString checkFraction(const QString& text, const QString& empty, const QString& notNumber,
                      const QString& outOfRange)
{
    if (text.isEmpty())
        return empty;
    // NaN is sorted out before the range test, so the comparisons below see only numbers. Both
    // ends are allowed: 0, 0.85 and 1 pass, while 85 is out of range.
    const rt::Decimal d = rt::Decimal::parse(text);
    if (d.isNaN())
        return notNumber;
    if (d < rt::Decimal(0) || d > rt::Decimal(1))
        return outOfRange;
    return QString();
}

} // namespace

QString DetailOpraEventOne::checkNum(const QString& num)
{
    // zero in any spelling ("0.0", "00") is zero; an empty text is no quantity
    const rt::Decimal d = num.trimmed().isEmpty() ? rt::Decimal::nan() : rt::Decimal::parse(num);
    // Zero is tested first to get its own message.
    if (d.isZero())
        return QStringLiteral("数量不允许为0！");
    // The search for a minus starts at the second character, so "-2" is accepted but "1-2" is
    // refused.
    if (d.isNaN() || num.indexOf(QLatin1Char('-'), 1) > 0)
        return QStringLiteral("数量输入有误！");
    return QString();
}

QString DetailOpraEventTwo::freeReason(const QString& info, const QString& lineNumber, const QString& number)
{
    const rt::Decimal whole = rt::Decimal::parse(lineNumber);
    const rt::Decimal given = rt::Decimal::parse(number);
    // Compares values, not spellings: with info "gift" and line quantity "3", "3.0" gives "giftA"
    // and "1" gives "gift:3免1B". An unreadable line quantity takes the second form.
    if (!whole.isNaN() && whole == given)
        return info + QLatin1Char('A');
    return info + QLatin1Char(':') + lineNumber + QStringLiteral("免") + number + QLatin1Char('B');
}

QString DetailOpraEventSix::checkRate(const QString& amount5)
{
    return checkFraction(amount5, QStringLiteral("折扣比例不能为空"), QStringLiteral("折扣请输入数字"),
                         QStringLiteral("折扣比例必須在0到1之间"));
}

QString DetailOpraEventTen::checkRate(const QString& srv0)
{
    return checkFraction(srv0, QStringLiteral("服务费比例不能为空"), QStringLiteral("服务费请输入数字"),
                         QStringLiteral("服务费比例必須在0到1之间"));
}

} // namespace model
