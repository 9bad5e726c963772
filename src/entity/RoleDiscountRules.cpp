/*
 * Compares discount rates and treat amounts with the limits of the operator's role to decide
 * whether a supervisor must step in. Amounts and rates arrive as text and are parsed into
 * decimals, so each decision tests for NaN before trusting a comparison. The functions keep no
 * state and write nothing back to the role.
 */
#include "entity/RoleDiscountRules.h"

#include "runtime/value/Decimal.h"

namespace model {

namespace {
rt::Decimal num(const QString& s)
{
    return rt::Decimal::parse(s);
}
} // namespace

QString billRateRefusal(const QString& rate)
{
    const rt::Decimal r = num(rate);
    // A rate that is not a number gets no text here; billDiscountNeedsSupervisor answers true for
    // it instead.
    if (!r.isNaN() && r > rt::Decimal(1))
        return QStringLiteral("折扣不允许大于1");
    return QString();
}

bool billDiscountNeedsSupervisor(const PosRoleDiscounts* role, const QString& rate)
{
    if (!role)
        return true;
    const rt::Decimal limit = num(role->fullDsc());
    const rt::Decimal r = num(rate);
    if (limit.isNaN() || r.isNaN())
        return true;
    // The limit is the lowest rate the role may give: with fullDsc 0.80, a rate of 0.75 needs a
    // supervisor and 0.80 does not.
    return limit > r;
}

BillDiscountMarks billDiscountMarks(const PosRoleDiscounts& role, const QString& rate, const QString& userCode)
{
    BillDiscountMarks out;
    const rt::Decimal r = num(rate);
    if (!r.isNaN() && r < rt::Decimal(1)) {
        out.apply = true;
        out.reason = userCode;
        out.mode = role.mode();
    }
    return out;
}

LineDiscountCheck checkLineDiscount(const PosRoleDiscounts* role, const QString& rate, const QString& lineAmount,
                                    const QString& userCode)
{
    LineDiscountCheck out;
    const rt::Decimal r = num(rate);
    const rt::Decimal amount = num(lineAmount);
    // Rounding comes before the subtraction so that payable amount and discount add up to the
    // line: 33.33 at 0.85 is 28.3305, rounded to 28.33, leaving a discount of 5.00.
    const rt::Decimal after = (amount * r).round(2);
    const rt::Decimal dsc = amount - after;
    out.discount = dsc.isNaN() ? QStringLiteral("") : dsc.toFixed(2);
    out.reason = (!r.isNaN() && r == rt::Decimal(1)) ? QStringLiteral("") : userCode;
    if (!role || r.isNaN()) {
        out.needsSupervisor = true;
        return out;
    }
    const rt::Decimal limit = num(role->singleDsc());
    const QString flag = role->flag();
    // The flag decides how singleDsc is read: "1" makes it a lowest payable rate, "0" a largest
    // discount amount. Under "0" a limit of 4 sends the 5.00 above to a supervisor.
    if (flag == QLatin1String("1"))
        out.needsSupervisor = limit.isNaN() || limit > r;
    else if (flag == QLatin1String("0"))
        out.needsSupervisor = limit.isNaN() || dsc.isNaN() || dsc > limit;
    return out;
}

bool treatPostsDirectly(const PosRoleDiscounts* role, const QString& category, const QString& amount,
                        const QString& earlierSum)
{
    if (!role)
        return false;
    QString quotaText;
    if (category == QLatin1String("ENT"))
        quotaText = role->quotaEnt();
    else if (category == QLatin1String("DSC"))
        quotaText = role->quotaDsc();
    else
        return false;
    // With a quota of 500 and an amount of 200, earlier payments of 300 still pass, but 301 do
    // not.
    const rt::Decimal left = num(quotaText) - num(amount);
    const rt::Decimal sum = num(earlierSum);
    if (left.isNaN() || sum.isNaN())
        return false;
    return left >= sum;
}

} // namespace model
