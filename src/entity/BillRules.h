#pragma once
// Small rules shared by the bill records: decimal text, positional flags,
// amount due.

#include "runtime/value/Decimal.h"

#include <QChar>
#include <QString>

namespace model::bill {

// A decimal text as the screens read it: absent, empty or not a number is 0.
rt::Decimal dec(const QString& text);
// A decimal with exactly two decimals: "85.00".
inline QString fixed2(const rt::Decimal& d) { return d.toFixed(2); }

// amount + srvamount − dscamount − credit, rounded to two decimals ("85.00").
QString amountDue(const QString& amount, const QString& srvamount, const QString& dscamount,
                  const QString& credit);

// The amount text of the payment forms: an optional "+" or "-", then digits
// with at most one decimal point among or around them and at least one digit
// ("12.", ".5" pass; spaces, separators, exponents and "" do not).
bool isAmountText(const QString& text);

// "0" when the paid amount equals the amount due (the bill closes), else "1".
QString coiFor(const QString& paid, const QString& amountDue);

// Character at 1-based `pos` of a positional flag string; a string shorter
// than the position reads '0' there (a position below 1 reads '\0').
QChar flagAt(const QString& flags, int pos);
inline bool flagOn(const QString& flags, int pos) { return flagAt(flags, pos) == QLatin1Char('1'); }
// The flag string with position `pos` set to `c`; shorter strings are first
// padded with "0" to `minLength` (and to `pos`). Other positions are kept.
QString withFlag(const QString& flags, int pos, QChar c, int minLength = 10);

// Number of non-empty entries of a ","-joined list.
int countEntries(const QString& joined);

} // namespace model::bill
