#pragma once
// The amount a cashier hands over or types as a sum of money.

#include "entity/BillRules.h"

namespace model::bill {

inline const QString kIllegalAmount = QStringLiteral("请输入合法的金额！");

// An amount text without a sign ("12", "12.5", ".5"); signs, exponents,
// full-width digits, letters, blanks and "" are refused.
inline bool isPlainAmount(const QString& text)
{
    return isAmountText(text) && text.front() != QLatin1Char('+') && text.front() != QLatin1Char('-');
}

} // namespace model::bill
