#pragma once
// What the line-operation panel and its forms decide from a line's values:
// the buttons a line offers, the checks of the typed quantities, prices and
// rates, and the SQL texts they send. Positional flags are read with short
// strings counting as "0" at every missing position.

#include "runtime/value/Decimal.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace views::lineops {

// Character at 1-based `pos`; '0' where the string is shorter.
QChar flagChar(const QString& flags, int pos);
inline bool flagSet(const QString& flags, int pos) { return flagChar(flags, pos) == QLatin1Char('1'); }

struct LineFacts {
    bool unplaced = false;     // a PosOrder (type "1"), else a PosDetail (type "0")
    bool hasFlag = false;      // the line carries the item flags
    bool hasFlag1 = false;     // the line carries its own switches
    QString flag, flag1;
    bool hasPrice = false;
    QString price;
    bool isFastFood = false;
    bool comboChangeNum = false; // option "pos"/"comboChangeNum" not empty
};
// The panel's buttons for a line, top to bottom.
QStringList buttonsFor(const LineFacts& line);

// Decimal of a typed text; NaN for empty or anything not a number.
rt::Decimal typed(const QString& text);

// The quantity form: "" when the quantity may be sent, else the refusal.
// Zero is refused as a number, a text that is no number (empty included) and
// a minus sign after the first character are refused; negative quantities
// (refunds) pass.
QString quantityRefusal(const QString& num);
// The price form: "" for a decimal of 0 or more, else the refusal.
QString priceRefusal(const QString& price);
// Free and return quantities: "" when 0 < quantity <= the line's quantity.
// `tooMany` is the text of a quantity above the line's or not a number.
QString partQuantityRefusal(const QString& quantity, const QString& lineQuantity, const QString& tooMany);

// `a` ÷ `b` with two decimals; `whenZero` when `b` is 0 or either is no number.
QString ratio2(const rt::Decimal& a, const rt::Decimal& b, const QString& whenZero);

// Digits only (an id written into SQL as a number).
bool digitsOnly(const QString& s);

// UPDATE of a placed line's salesman; "" when the id is not all digits.
QString salesmanUpdateSql(const QString& detailId, const QString& salesmanCode);
// The hotel's active salesmen as [code, descript] rows; "" when the login's
// ids are not numbers.
QString salesmenSql(const QString& hotelGroupId, const QString& hotelId);
// code, descript, number of the bill's placed lines of one dish; "" when the
// login's ids are not numbers.
QString writeOffCheckSql(const QString& hotelGroupId, const QString& hotelId, const QString& code,
                         const QString& accnt);

} // namespace views::lineops
