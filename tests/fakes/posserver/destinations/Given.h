#pragma once
// The part of a bill line given away, and the discount a line takes under a
// rate: what is given stays free, the rate works on the charged rest.

#include "posserver/PosDatabase.h"

#include "runtime/value/Decimal.h"

namespace fake::given {

// The money given of that line (table "pos_detail" or "pos_order"): what the
// gift recorded, the whole amount of a line marked given without a record,
// 0 for a line not given.
rt::Decimal part(PosDatabase& db, const QString& table, const rt::Value& id);
// Records the money given of the line; 0 takes the record away.
void record(PosDatabase& db, const QString& table, const rt::Value& id, const rt::Decimal& amount);
// The line's discount when `off` (0.10 is ten per cent) is taken off: the
// given part whole and the rate's share of the rest, in cents.
rt::Decimal discount(const rt::Decimal& amount, const rt::Decimal& given, const rt::Decimal& off);

} // namespace fake::given
