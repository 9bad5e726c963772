/*
 * Divides a bill's money among the parts of a split, in cents. shareOut takes one line's fields
 * apart and evenShare works out a single share of an amount; in both, one side is found by
 * subtraction so that no cent is lost. totalsFromLines adds up the lines a bill holds, so it must
 * run after their money has been shared out.
 */
#include "dto/SplitShares.h"

#include "dto/PosMasterDto.h"
#include "entity/BillRules.h"
#include "runtime/value/Array.h"

namespace model::split {

namespace {

QString textOf(const rt::Object& o, const QString& name)
{
    const rt::Value v = o.get(name);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

rt::Decimal sumOf(const std::vector<std::shared_ptr<PosDetail>>& lines, const char* field)
{
    rt::Decimal sum = rt::Decimal::parse(QStringLiteral("0"));
    // Rounds per line before adding: 1.004 twice gives 2.00, where rounding the sum 2.008 would
    // give 2.01.
    for (const auto& l : lines) sum += bill::dec(textOf(*l, QString::fromLatin1(field))).round(2);
    return sum;
}

} // namespace

const QStringList& moneyFields()
{
    static const QStringList fields = {QStringLiteral("amount"), QStringLiteral("dsc"),    QStringLiteral("srv"),
                                       QStringLiteral("srvDsc"), QStringLiteral("tax"),    QStringLiteral("tax0"),
                                       QStringLiteral("taxDsc")};
    return fields;
}

// The quantity itself is not changed here, so a further call on the same line must pass what is
// left: 10.00 with 1 of 4 moved gives 2.50 and leaves 7.50, then 1 of 3 gives 2.50 again.
void shareOut(rt::Object& line, rt::Object& part, const rt::Decimal& moved, const rt::Decimal& quantity)
{
    const bool whole = !(moved < quantity);
    for (const QString& f : moneyFields()) {
        const QString was = textOf(line, f);
        if (was.isEmpty())
            continue;
        const rt::Decimal total = bill::dec(was).round(2);
        const rt::Decimal share = whole || quantity.isZero() ? total : (total * moved).div(quantity, 2);
        part.set(f, rt::Value(bill::fixed2(share)));
        line.set(f, rt::Value(bill::fixed2(total - share)));
    }
}

rt::Decimal evenShare(const rt::Decimal& total, int parts, int index)
{
    const rt::Decimal share = total.round(2).div(rt::Decimal(parts), 2);
    if (index > 0)
        return share;
    // The difference absorbs the rounding: 100.00 in 3 parts gives 33.33 twice and 33.34 here.
    // parts must be at least 1.
    return total.round(2) - share * rt::Decimal(parts - 1);
}

void totalsFromLines(PosMasterDto& bill, bool keepsPayments, const QString& paid)
{
    const auto lines = bill.placedLines();
    const rt::Decimal amount = sumOf(lines, "amount"), dsc = sumOf(lines, "dsc"), srv = sumOf(lines, "srv");
    const rt::Decimal tax = sumOf(lines, "tax") + sumOf(lines, "tax0");
    const QString credit = keepsPayments ? bill::fixed2(bill::dec(paid)) : QStringLiteral("0.00");
    if (!keepsPayments)
        bill.setList3(rt::Array::make());
    if (const auto h = bill.posMaster()) {
        h->setAmount(bill::fixed2(amount));
        h->setDscamount(bill::fixed2(dsc));
        h->setSrvamount(bill::fixed2(srv));
        h->setTaxamount(bill::fixed2(tax));
        h->setCredit(credit);
        // charge is refreshed just where the header already has one; it leaves out tax.
        if (!h->charge().isEmpty())
            h->setCharge(bill::fixed2(amount + srv - dsc));
    }
    // the bundle's totals only where the bundle carries them
    if (!bill.amount().isEmpty() || !bill.credit().isEmpty()) {
        bill.setAmount(bill::fixed2(amount));
        bill.setDscamount(bill::fixed2(dsc));
        bill.setSrvamount(bill::fixed2(srv));
        bill.setTaxamount(bill::fixed2(tax));
        bill.setCredit(credit);
    }
}

} // namespace model::split
