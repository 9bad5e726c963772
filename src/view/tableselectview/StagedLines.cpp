/*
 * Creates staged lines, changes them and adds them up. Numbers are kept as text on the line, so
 * each change parses them through plain, and the functions that alter quantity or price also set
 * the amount, which keeps it equal to quantity × price. Those functions return false and leave the
 * line as it was when a text they need is not a number. totals then sums what the lines hold.
 */
#include "view/tableselectview/StagedLines.h"

#include "entity/PosOrder.h"
#include "entity/PosPluAll.h"
#include "runtime/time/Clock.h"
#include "runtime/value/Decimal.h"
#include "shell/UserManager.h"
#include "util/cache/PosIpUtil.h"

#include <QRegularExpression>

namespace views::staged {

namespace {

// Only a plain decimal number counts: "NaN", "inf" or "1e3" do not.
rt::Decimal plain(const QString& t)
{
    // The pattern must cover the whole text: " 12.5 ", ".5" and "-3" pass, while "12a", "+3" and
    // an empty text give NaN.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\s*")));
    return re.match(t).hasMatch() ? rt::Decimal::parse(t.trimmed()) : rt::Decimal::nan();
}

// The amount of quantity × price with two decimals, when both read as numbers.
bool reprice(model::PosOrder& line)
{
    const rt::Decimal n = plain(line.number()), p = plain(line.price());
    if (n.isNaN() || p.isNaN())
        return false;
    line.setAmount((n * p).toFixed(2));
    return true;
}

// The quantity is written first because reprice reads it from the line, and it is put back when
// the price is not a number. Quantity 3 at price "3.5" sets the amount to "10.50".
bool setNumber(model::PosOrder& line, const rt::Decimal& n)
{
    const QString before = line.number();
    line.setNumber(n.toString());
    if (!reprice(line)) {
        line.setNumber(before);
        return false;
    }
    return true;
}

} // namespace

// Gives a typed number in the form Decimal writes it, or an empty text when it is not a plain
// number.
QString shortest(const QString& typed)
{
    const rt::Decimal d = plain(typed);
    return d.isNaN() ? QString() : d.toString();
}

// Joins the dish's data with the hotel, station and user of the session and the current time;
// quantity and amount are not set here.
std::shared_ptr<model::PosOrder> makeLine(const model::PosPluAll& dish)
{
    model::PosOrder::StagedItem item;
    item.hotelGroupId = UserManager::getHotelGroupId();
    item.hotelId = UserManager::getHotelId();
    item.workStationId = UserManager::getWorkStationId();
    item.userCode = UserManager::getUserCode();
    item.pluCode = dish.code();
    item.descript = dish.descript();
    item.descriptEn = dish.descriptEn();
    item.sortCode = dish.sortCode();
    item.tocode = dish.tocode();
    item.unit = dish.unit();
    item.price = dish.price();
    item.flag = dish.flag();
    item.now = rt::Clock::wall();
    return model::PosOrder::staged(item);
}

// An empty list gives "0" and "0", otherwise both sums have two decimals: quantities 1.5 and 2
// give "3.50". A text that is not a number is left out of its sum, while the line's other value
// still counts.
Totals totals()
{
    if (LocalPlu::list.empty())
        return {QStringLiteral("0"), QStringLiteral("0")};
    rt::Decimal number, amount;
    for (const auto& l : LocalPlu::list) {
        const rt::Decimal n = plain(l->number()), a = plain(l->amount());
        if (!n.isNaN())
            number = number + n;
        if (!a.isNaN())
            amount = amount + a;
    }
    return {number.toFixed(2), amount.toFixed(2)};
}

bool addOne(model::PosOrder& line)
{
    const rt::Decimal n = plain(line.number());
    return !n.isNaN() && setNumber(line, n + rt::Decimal::parse(QStringLiteral("1")));
}

// Lowers the quantity only while it is above 1, so it stays above zero: 2 becomes 1, 1.5 becomes
// 0.5, and 1 is left alone with false returned.
bool takeOne(model::PosOrder& line)
{
    const rt::Decimal n = plain(line.number()), one = rt::Decimal::parse(QStringLiteral("1"));
    return !n.isNaN() && n > one && setNumber(line, n - one);
}

bool setQuantity(model::PosOrder& line, const QString& typed)
{
    const rt::Decimal n = plain(typed);
    return !n.isNaN() && setNumber(line, n);
}

// Works like setNumber with the roles exchanged: the old price returns when the line's quantity is
// not a number.
bool setPrice(model::PosOrder& line, const QString& typed)
{
    const rt::Decimal p = plain(typed);
    if (p.isNaN())
        return false;
    const QString before = line.price();
    line.setPrice(p.toString());
    if (!reprice(line)) {
        line.setPrice(before);
        return false;
    }
    return true;
}

bool rename(model::PosOrder& line, const QString& name, const QString& num, const QString& price, const QString& unit)
{
    // an empty quantity or price is taken as typed (it reads as 0); any other
    // text that is not a number leaves the line as it was
    const auto read = [](const QString& t) { return t.trimmed().isEmpty() ? rt::Decimal() : plain(t); };
    // Both texts are read before the first write, so a refusal cannot leave the line half changed.
    const rt::Decimal n = read(num), p = read(price);
    if (n.isNaN() || p.isNaN())
        return false;
    line.setDescript(name);
    line.setDescriptEn(name);
    // Quantity and price are stored as typed, and the amount comes from the parsed values: "2" and
    // "3.50" give "7.00", an empty price gives "0.00".
    line.setNumber(num);
    line.setPrice(price);
    line.setUnit(unit);
    line.setAmount((n * p).toFixed(2));
    return true;
}

// Leaves quantity and price alone, so no new amount is calculated.
void setCooking(model::PosOrder& line, const QString& codes, const QString& cook, const QString& remark)
{
    line.setCookingRequest(codes, cook, remark);
}

} // namespace views::staged
