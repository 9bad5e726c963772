#pragma once
// The points payment of a member card, as the checkout's and the counter's
// points steps both take it: the money amount converts to points at the
// rate of option member/point_money_rate (points = amount × rate), and a
// payment is sent only with an amount that is an unsigned decimal, a rate,
// and no more points than the card holds.

#include "runtime/value/Decimal.h"

#include <QString>

namespace views {

struct PointsRule {
    static inline const QString NO_RATE = QStringLiteral("请先设置积分兑换率!");
    static inline const QString SHORT_OF_POINTS = QStringLiteral("会员卡积分余额不足");

    // The rate of that option text: a positive number, NaN otherwise (blank
    // included).
    static rt::Decimal rate(const QString& optionText);
    // The points of an amount, and the amount of points, two decimals.
    static QString pointsFor(const QString& amount, const rt::Decimal& rate);
    static QString amountFor(const QString& points, const rt::Decimal& rate);
    // Whether a payment of `pay` for `points` may be sent; else the message
    // of the first rule it breaks ("提示") and false.
    static bool payable(const QString& pay, const rt::Decimal& rate, const QString& points,
                        const QString& pointBalance);
};

} // namespace views
