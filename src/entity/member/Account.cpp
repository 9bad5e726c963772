/*
 * Keeps amounts at two decimals when a field is written by name: set() asks isRoundedAmount()
 * about the name, passes numeric values through roundAmount() and hands the result to the base
 * class.
 */
#include "entity/member/Account.h"

#include "runtime/value/Decimal.h"

#include <QStringList>

#include <cmath>

namespace model {

double Account::roundAmount(double v)
{
    // NaN is returned before the conversion to Decimal, so it never enters the rounding.
    if (std::isnan(v))
        return v;
    return rt::Decimal::fromDouble(v).round(2).toDouble();
}

bool Account::isRoundedAmount(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("quantity"),   QStringLiteral("charge"),      QStringLiteral("chargeBase"),
        QStringLiteral("chargeDsc"),  QStringLiteral("chargeSrv"),   QStringLiteral("chargeTax"),
        QStringLiteral("chargeOth"),  QStringLiteral("packageUse"),  QStringLiteral("packageLimit"),
        QStringLiteral("packageRate"), QStringLiteral("pay"),        QStringLiteral("balance")};
    return names.contains(name);
}

// Null, text and other non-numeric values reach the base class unchanged even for an amount field.
void Account::set(const QString& name, const rt::Value& v)
{
    if (isRoundedAmount(name) && (v.isNumber() || v.isInt())) {
        OperationInfo::set(name, rt::Value(roundAmount(v.toNumber())));
        return;
    }
    OperationInfo::set(name, v);
}

} // namespace model
