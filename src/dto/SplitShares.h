#pragma once
// How a split shares a bill's money out: a line's money fields in parts that
// add up to the line to the cent, and a part bill's header totals from its
// own lines, the payments staying with the bill that keeps the number.

#include "runtime/value/Decimal.h"
#include "runtime/value/Object.h"

#include <QString>
#include <QStringList>

namespace model {

class PosMasterDto;

namespace split {

// The money a line carries: amount, discount, service charge and taxes.
const QStringList& moneyFields();

// `part` takes `moved` of the line's `quantity` and its share of every money
// field of `line` (amount × moved / quantity, to the cent); `line` keeps the
// rest, so the two add up to the line. Fields the line does not carry stay
// absent on both.
void shareOut(rt::Object& line, rt::Object& part, const rt::Decimal& moved, const rt::Decimal& quantity);

// Share `index` (0 = the first, which takes the remainder) of `total` in
// `parts` shares, each to the cent, that add up to `total`.
rt::Decimal evenShare(const rt::Decimal& total, int parts, int index);

// The header totals of a part bill from its placed lines (amount, discount,
// service charge, tax); the paid total (`credit`) is the loaded bill's for
// the bill that keeps the number and 0 for a new one, whose payment list is
// emptied. The bundle's own totals follow the header.
void totalsFromLines(PosMasterDto& bill, bool keepsPayments, const QString& paid);

} // namespace split
} // namespace model
