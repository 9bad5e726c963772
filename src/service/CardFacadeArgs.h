#pragma once
// An argument the card facade's calls share: an id or page number as the
// server takes it, a 64-bit real (empty text 0, a text that is no number NaN).

#include "runtime/value/Decimal.h"
#include "runtime/value/Value.h"

#include <QString>

namespace card_args {

inline rt::Value idNumber(const QString& text)
{
    const rt::Decimal d = rt::Decimal::parse(text);
    return rt::Value(d.toDouble());
}

} // namespace card_args
