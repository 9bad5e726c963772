/*
 * Turns the rows of a bill into ordered lists, totals, subsets and SQL text for the batch panel,
 * keeping no state between calls. Values are read through field(), which gives an empty string for
 * a missing row or value, and those needed as numbers then pass through dec(). The caller picks
 * rows with chosen() or summedLines() and passes them on to the sums and the id list. The two
 * statement builders return an empty string when they refuse their input, so the result has to be
 * tested before it is sent.
 */
#include "view/batchview/BatchLines.h"

#include "entity/BillLine.h"
#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "util/SQLHelper.h"
#include "view/operationview/LineOperationRules.h"

#include <algorithm>
#include <stdexcept>

namespace views::batch {

using model::bill::dec;

QString field(const std::shared_ptr<rt::Object>& row, const QString& name)
{
    if (!row)
        return QString();
    const rt::Value v = row->get(name);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

void sortDefault(Rows& rows)
{
    auto key = [](const std::shared_ptr<rt::Object>& r, const char* name) { return dec(field(r, QString::fromUtf8(name))); };
    // The keys are compared as numbers, so tnumber 9 comes before 10, which a text comparison
    // would reverse. Rows equal in both keys keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const bool sa = model::bill::isSetMenuLine(field(a, QStringLiteral("flag")));
        const bool sb = model::bill::isSetMenuLine(field(b, QStringLiteral("flag")));
        if (sa != sb)
            return !sa;
        const char* first = sa ? "inumber" : "tnumber";
        const char* second = sa ? "tnumber" : "id";
        if (key(a, first) != key(b, first))
            return key(a, first) < key(b, first);
        return key(a, second) < key(b, second);
    });
}

void sortByCategory(Rows& rows, bool descending)
{
    auto key = [](const std::shared_ptr<rt::Object>& r, const char* name) { return dec(field(r, QString::fromUtf8(name))); };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const QString ca = field(a, QStringLiteral("sortCode")), cb = field(b, QStringLiteral("sortCode"));
        // The case rule decides what counts as a tie: descending, "ab" and "AB" are one category
        // and go on to tnumber, while ascending they are two separate groups.
        const int c = descending ? QString::compare(ca, cb, Qt::CaseInsensitive) : QString::compare(ca, cb);
        if (c != 0)
            return descending ? c > 0 : c < 0;
        if (key(a, "tnumber") != key(b, "tnumber"))
            return key(a, "tnumber") < key(b, "tnumber");
        return key(a, "anumber") < key(b, "anumber");
    });
}

Totals totalsOf(const Rows& rows, bool placed)
{
    Totals t;
    if (rows.empty())
        return t;
    rt::Decimal quantity(0), amount(0);
    for (const auto& r : rows) {
        // Each row is rounded before it is added, so two amounts of 1.004 total 2.00 and not the
        // 2.01 that rounding the sum would give.
        quantity += dec(field(r, QStringLiteral("number"))).round(2);
        amount += dec(field(r, QStringLiteral("amount"))).round(2);
        // A placed line of amount 100.00 with srv 10.00 and dsc 5.00 adds 105.00.
        if (placed)
            amount += dec(field(r, QStringLiteral("srv"))).round(2) - dec(field(r, QStringLiteral("dsc"))).round(2);
    }
    t.quantity = model::bill::fixed2(quantity);
    t.amount = model::bill::fixed2(amount);
    return t;
}

Rows chosen(const std::shared_ptr<rt::Array>& data, const std::vector<int>& positions)
{
    Rows out;
    if (!data)
        return out;
    out.reserve(positions.size());
    // An entry that is not an object is dropped like a position out of range, so the result can be
    // shorter than the selection.
    for (int p : positions)
        if (p >= 0 && std::size_t(p) < data->length())
            if (auto row = data->at(std::size_t(p)).asObject())
                out.push_back(row);
    return out;
}

QStringList idsOf(const Rows& rows)
{
    QStringList out;
    out.reserve(int(rows.size()));
    for (const auto& r : rows)
        out << field(r, QStringLiteral("id"));
    return out;
}

Rows summedLines(const std::shared_ptr<rt::Object>& summaryRow, const Rows& lines)
{
    Rows out;
    if (!summaryRow)
        return out;
    for (const auto& l : lines) {
        if (field(l, QStringLiteral("sta")) == QLatin1String("X"))
            continue;
        bool same = true;
        for (const char* name : {"code", "descript", "unit"})
            same = same && field(l, QString::fromUtf8(name)) == field(summaryRow, QString::fromUtf8(name));
        // The price is compared as a number, so "12.5" and "12.50" belong together; the other
        // three fields must match as text.
        if (same && dec(field(l, QStringLiteral("price"))) == dec(field(summaryRow, QStringLiteral("price"))))
            out.push_back(l);
    }
    return out;
}

QString sumOf(const Rows& rows, const QString& name)
{
    // Nothing is rounded here, unlike in totalsOf().
    rt::Decimal sum(0);
    for (const auto& r : rows)
        sum += dec(field(r, name));
    return sum.toString();
}

// Nets the answer per code, then returns every refused dish, not just the first. A dish is refused
// when more is chosen than its net and the two together are above zero: net 2 with 3 chosen is
// refused, net 2 with 2 chosen passes.
std::vector<WriteOffRefusal> writeOffRefusals(const rt::Value& answer, const QStringList& codes,
                                              const std::vector<rt::Decimal>& chosenByCode)
{
    struct Dish {
        QString code, descript;
        rt::Decimal net{0};
    };
    std::vector<Dish> dishes;
    auto rows = answer.asArray();
    if (rows)
        for (const rt::Value& v : rows->items()) {
            auto row = v.asArray();
            if (!row)
                continue;
            auto text = [&](std::size_t i) { return row->at(i).isNullOrUndefined() ? QString() : row->at(i).toString(); };
            const QString code = text(0);
            auto it = std::find_if(dishes.begin(), dishes.end(), [&](const Dish& d) { return d.code == code; });
            if (it == dishes.end()) {
                dishes.push_back({code, text(1), rt::Decimal(0)});
                // push_back may move the vector's storage, so the iterator has to be taken again
                // before it is used.
                it = dishes.end() - 1;
            }
            it->net += dec(text(2));
        }
    std::vector<WriteOffRefusal> out;
    for (const Dish& d : dishes) {
        const int i = int(codes.indexOf(d.code));
        // chosenByCode runs parallel to codes; a code without an entry counts as zero chosen.
        const rt::Decimal chosenQty = i >= 0 && std::size_t(i) < chosenByCode.size() ? chosenByCode[std::size_t(i)] : rt::Decimal(0);
        if ((d.net + chosenQty).sign() > 0 && chosenQty > d.net)
            out.push_back({d.descript, chosenQty.toString()});
    }
    return out;
}

QString writeOffCheckSql(const QString& hotelGroupId, const QString& hotelId, const QStringList& codes,
                         const QString& accnt)
{
    // The ids go into the statement without quotes, so only digits are let through.
    if (!lineops::digitsOnly(hotelGroupId) || !lineops::digitsOnly(hotelId))
        return QString();
    try {
        // One arg() call fills all the places in a single pass, so a "%1" inside a code or account
        // is not taken for a placeholder.
        return QStringLiteral("SELECT code, descript, number FROM pos_detail WHERE hotel_group_id = %1 AND "
                              "hotel_id = %2 AND FIND_IN_SET(code, %3) AND accnt = %4")
            .arg(hotelGroupId, hotelId, SqlText::literal(codes.join(QLatin1Char(','))), SqlText::literal(accnt));
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString heldFlagSql(const QString& id, const QString& flag1)
{
    if (!lineops::digitsOnly(id))
        return QString();
    try {
        return QStringLiteral("UPDATE pos_order SET flag1 = %1 WHERE id = %2").arg(SqlText::literal(flag1), id);
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString lineDiscount(const QString& amount, const rt::Decimal& d)
{
    // An amount of 50.00 at d = 0.15 gives "7.50".
    return model::bill::fixed2((dec(amount) * d).round(2));
}

} // namespace views::batch
