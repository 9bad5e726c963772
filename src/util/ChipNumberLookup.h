#pragma once
// The member card's chip number as the generic list service reads it: the
// statement sent through listBySql and the value read from its answer.

#include "runtime/value/Value.h"

#include <QString>

namespace ChipNumberLookup {

// select chip_no from member_chipno for the hotel and the card, one row: the
// ids as numbers, the card number as a string literal. Throws
// std::invalid_argument for an id that is not a number or a card number that
// cannot be written as a literal.
QString sql(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo);
// `chip_no` of the first row of the answer; "" when there is none.
QString chipNumberOf(const rt::Value& rows);

} // namespace ChipNumberLookup
