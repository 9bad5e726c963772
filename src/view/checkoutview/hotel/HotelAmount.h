#pragma once
// The amount of a transfer to a hotel account as the operator typed it:
// a decimal number that is not negative; the partial flag compares it with
// the amount due as numbers.

#include <QString>

namespace views {

// The text the transfer forms show for an amount they refuse.
inline const QString kBadTransferAmount = QStringLiteral("请输入合法的金额！");

// A plain decimal number ("12", "12.5", ".5"; no sign, exponent or blanks) of
// at least 0.
bool legalTransferAmount(const QString& typed);
// "0" when the typed amount equals the amount due as numbers, else "1".
QString transferCoi(const QString& due, const QString& typed);

} // namespace views
