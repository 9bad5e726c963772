#pragma once
// What the batch screen and its panel decide from the rows of a bill: the
// two orders of the lists, the totals under them, the chosen rows of a
// selection, the per-dish write-off check and the statements they send.
// Rows are records of the line shape (PosDetail, PosOrder, or the summary
// rows of the server) read by field name; positional flags shorter than a
// position read "0" there.

#include "runtime/value/Decimal.h"
#include "runtime/value/Value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace rt {
class Array;
class Object;
}

namespace views::batch {

using Rows = std::vector<std::shared_ptr<rt::Object>>;

QString field(const std::shared_ptr<rt::Object>& row, const QString& name);

// The default order: the rows that are not of a set menu (flag position 1 or
// 10) by tnumber then id, then the set-menu rows by inumber then tnumber;
// every key compared as a number.
void sortDefault(Rows& rows);
// By sortCode as text, descending and ignoring case, or ascending and
// case-sensitive; ties by tnumber, then anumber, as numbers.
void sortByCategory(Rows& rows, bool descending);

struct Totals {
    QString quantity = QStringLiteral("0");
    QString amount = QStringLiteral("0");
};
// Over all rows: quantities, and amounts (placed lines amount + srv − dsc,
// unplaced lines amount), each rounded to two decimals; "0" without rows.
Totals totalsOf(const Rows& rows, bool placed);

// The rows behind the selected positions, in selection order; positions with
// no row behind them are skipped.
Rows chosen(const std::shared_ptr<rt::Array>& data, const std::vector<int>& positions);
QStringList idsOf(const Rows& rows);
// The lines a row of the bill's summary sums, as the server groups them: the
// lines of its code, name, unit and price that are not cancelled.
Rows summedLines(const std::shared_ptr<rt::Object>& summaryRow, const Rows& lines);
// The sum of a field over the rows as plain decimal text ("0" without rows).
QString sumOf(const Rows& rows, const QString& name);

// One dish of the write-off check: its selected quantity against what the
// bill holds of it.
struct WriteOffRefusal {
    QString descript;
    QString chosen; // the selected quantity as a plain number
};
// The rows of the check's answer ([code, descript, number] each) grouped by
// code in the order of first appearance; the first dish whose chosen
// quantity cannot be written off, or nothing.
std::vector<WriteOffRefusal> writeOffRefusals(const rt::Value& answer, const QStringList& codes,
                                              const std::vector<rt::Decimal>& chosenByCode);

// The placed lines of the given dishes on a bill (code, descript, number);
// "" when the login's ids are not numbers or a text cannot be written.
QString writeOffCheckSql(const QString& hotelGroupId, const QString& hotelId, const QStringList& codes,
                         const QString& accnt);
// Sets one unplaced line's flag1; "" when the id is not all digits.
QString heldFlagSql(const QString& id, const QString& flag1);

// The discount of a line at the discount rate d (1 − the payable rate, two
// decimals): amount × d rounded to two decimals, as text.
QString lineDiscount(const QString& amount, const rt::Decimal& d);

} // namespace views::batch
