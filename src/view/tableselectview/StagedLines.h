#pragma once
// The staged list of the staged-ordering module (LocalPlu::list): the
// record a tapped dish becomes, the totals under the list and the changes
// the staged line panel makes to one record. Quantities, prices and amounts
// are decimal texts; a text that does not read as a number is never
// computed with: the change leaves the record as it was.

#include <QString>
#include <memory>

namespace model { class PosOrder; class PosPluAll; }

namespace views::staged {

// A new staged record for the dish: quantity 1 at the dish's own name and
// price, no bill, the session's user and workstation.
std::shared_ptr<model::PosOrder> makeLine(const model::PosPluAll& dish);

struct Totals {
    QString number; // "0" for an empty list, else two decimals
    QString amount;
};
Totals totals();

// Each answers whether the record changed.
bool addOne(model::PosOrder& line);
bool takeOne(model::PosOrder& line);            // only above 1
bool setQuantity(model::PosOrder& line, const QString& typed);
bool setPrice(model::PosOrder& line, const QString& typed);
// The open-dish rename: name, quantity, price and unit as typed (an empty
// quantity or price reads as 0); refused when either is another text that
// is not a number.
bool rename(model::PosOrder& line, const QString& name, const QString& num, const QString& price,
            const QString& unit);
void setCooking(model::PosOrder& line, const QString& codes, const QString& cook, const QString& remark);

// The shortest decimal text of a plain number ("2.50" → "2.5"); "" when
// the text is not one.
QString shortest(const QString& typed);

} // namespace views::staged
