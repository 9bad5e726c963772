/*
 * Converts between money and points and decides whether a points payment may go out. NaN from
 * rate() is the one mark for "no usable rate", which payable() tests.
 */
#include "view/checkoutview/member/PointsRule.h"

#include "component/CusAlert.h"
#include "entity/BillRules.h"
#include "view/checkoutview/member/MemberPayForm.h"

namespace views {

rt::Decimal PointsRule::rate(const QString& optionText)
{
    if (optionText.trimmed().isEmpty())
        return rt::Decimal::nan();
    const rt::Decimal r = rt::Decimal::parse(optionText);
    // Zero is turned away too, because amountFor() divides by the rate.
    return r.isNaN() || r.sign() <= 0 ? rt::Decimal::nan() : r;
}

QString PointsRule::pointsFor(const QString& amount, const rt::Decimal& rate)
{
    return model::bill::fixed2(model::bill::dec(amount) * rate);
}

QString PointsRule::amountFor(const QString& points, const rt::Decimal& rate)
{
    // Rounding can lose a little on the way back: at rate 3, 10 points give 3.33, and 3.33 gives
    // 9.99 points.
    return model::bill::dec(points).div(rate, 2).toFixed(2);
}

bool PointsRule::payable(const QString& pay, const rt::Decimal& rate, const QString& points,
                         const QString& pointBalance)
{
    if (!MemberPayForm::isPayAmount(pay)) {
        widgets::CusAlert::show(MemberPayForm::ILLEGAL_AMOUNT, MemberPayForm::TITLE);
        return false;
    }
    // Tested before the points, which mean nothing without a rate.
    if (rate.isNaN()) {
        widgets::CusAlert::show(NO_RATE, MemberPayForm::TITLE);
        return false;
    }
    if (model::bill::dec(points) > model::bill::dec(pointBalance)) {
        widgets::CusAlert::show(SHORT_OF_POINTS, MemberPayForm::TITLE);
        return false;
    }
    return true;
}

} // namespace views
