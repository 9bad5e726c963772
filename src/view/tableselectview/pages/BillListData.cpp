/*
 * Builds the SQL texts of the bill list and works on the rows that come back. The builders of
 * whole statements join constant fragments with values put through SqlText and turn a
 * std::invalid_argument into an empty string, so a caller has to test for that before sending.
 * withTotals, matching and sorted return new vectors and leave their input as it is. withTotals
 * marks the row it appends by a label in accnt, and sorted later finds that mark through isTotals
 * to keep the row at the end.
 */
#include "view/tableselectview/pages/BillListData.h"

#include "entity/Record.h"
#include "runtime/value/Object.h"
#include "shell/UserManager.h"
#include "util/SQLHelper.h"
#include "view/PopUpParts.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace views::billlist {

namespace {

// %1 takes the bill table, %3 the payment table and %2 an optional further column of the subquery.
// The text stops inside the subquery's where clause, so the caller goes on with the group id and
// closes the subquery itself. That ending has to group by accnt: it leaves at most one payment row
// per bill, so the left join does not repeat a bill.
const QString kSelect = QStringLiteral(
    "select a.accnt,a.tableno,concat(a.tableno,'-',ifnull(d.descript,'')) as exttableno,ifnull(a.amount,0) as "
    "amount,ifnull(a.charge,0) as charge,ifnull(a.credit,0) as credit,a.sta,a.billno,c.descript as paycode,c.info2 "
    "as accntinfo ,a.modify_user as modifyUser,a.modify_datetime as modifyDatetime,a.biz_date as bizDate,a.info,"
    "a.pccode,a.shift,a.pcrec from %1 a left join (select accnt,ifnull(GROUP_CONCAT(paycode),'') as paycode "
    ",ifnull(GROUP_CONCAT(descript),'') as descript,info2%2 from %3 where hotel_group_id = ");
// pos_station is joined by a comma without a condition of its own. kStation has to follow to tie
// it to the bill's hotel and to one station code; without it a bill would come back once for every
// station row.
const QString kJoin = QStringLiteral(
    " left join pos_pccode_table d on d.hotel_group_id=a.hotel_group_id AND d.hotel_id=a.hotel_id and d.pccode "
    "=a.pccode and d.code=a.tableno,pos_station b where a.hotel_group_id = ");
const QString kStation = QStringLiteral(" and b.hotel_group_id=a.hotel_group_id AND b.hotel_id=a.hotel_id and b.code = ");
const QString kOutlets = QStringLiteral(" and INSTR(b.pccodes,a.pccode)>0 ");

// Both sides are wrapped in commas so that only whole codes match. The choice "1,12," becomes
// ",1,12,,": a column value of 12 is looked for as ",12," and found, a value of 2 as ",2," and not
// found.
QString inList(const QString& value, const QString& column)
{
    return QStringLiteral(" and INSTR(CONCAT(',',") + SqlText::literal(value) + QStringLiteral(",','),CONCAT(',',") +
           column + QStringLiteral(",',')) > 0 ");
}

// A bill passes when any one of its settled payment lines has a chosen value
// in `column`, however many lines it has and in whatever order the codes
// were chosen.
QString anyPaymentIn(const QString& value, const QString& column)
{
    // The lines are read again under the alias p because the joined c has already merged them into
    // one row per bill. `column` is written as it stands, so it has to be a fixed column name.
    return QStringLiteral(" and exists (select 1 from pos_account p where p.hotel_group_id = a.hotel_group_id and "
                          "p.hotel_id = a.hotel_id and p.accnt = a.accnt and p.number = 2 and p.sta = 'O' and "
                          "INSTR(CONCAT(',',") +
           SqlText::literal(value) + QStringLiteral(",','),CONCAT(',',p.") + column + QStringLiteral(",',')) > 0) ");
}

} // namespace

Session currentSession()
{
    // The values are matched to Session's members by position, and all three are texts, so a
    // changed order would still compile and query the wrong hotel or station.
    return {UserManager::getHotelGroupId(), UserManager::getHotelId(), UserManager::getWorkStationCode()};
}

QString tabCondition(const QString& code)
{
    if (code == kSettled || code.isEmpty())
        return QStringLiteral("a.sta = 'O'");
    // A bill of sta 'C' meets this condition and the next one, so it is listed under both tabs.
    if (code == kOpen)
        return QStringLiteral(" (a.sta = 'I' or a.sta = 'C') ");
    if (code == kRevoked)
        return QStringLiteral("a.sta = 'C'");
    if (code == kVoided)
        return QStringLiteral("a.sta = 'X'");
    if (code == kHung)
        return QStringLiteral("a.sta = 'S'");
    // The condition has to be a real one even where nothing is filtered: listSql puts "and" in
    // front of it and takes an empty text as a code without a list.
    if (code == kAll)
        return QStringLiteral("1=1");
    return QString();
}

QString listSql(const Session& s, const QString& code, const Conditions* combined)
{
    const QString condition = tabCondition(code);
    if (condition.isEmpty())
        return QString();
    try {
        const QString g = SqlText::number(s.hotelGroupId), h = SqlText::number(s.hotelId);
        // The placeholders are filled while the text is still the constant alone. The values are
        // appended afterwards, so a "%1" inside one of them is never taken for a placeholder.
        QString sql = kSelect.arg(QStringLiteral("pos_master"), combined ? QStringLiteral(",create_user") : QString(),
                                  QStringLiteral("pos_account")) +
                      g + QStringLiteral(" and hotel_id = ") + h +
                      QStringLiteral(" and number = 2 and sta = 'O' group by accnt) c on a.accnt = c.accnt ") + kJoin +
                      g + QStringLiteral(" and a.hotel_id = ") + h + QStringLiteral(" and ") + condition +
                      QStringLiteral(" ") + kStation + SqlText::literal(s.workStation) + kOutlets;
        // Outlet and shift are compared with the bill's own columns, users and payment ways with
        // its payment lines. An empty condition adds nothing, and those given all have to hold.
        if (combined) {
            if (!combined->pccode.isEmpty())
                sql += inList(combined->pccode, QStringLiteral("a.pccode"));
            if (!combined->shift.isEmpty())
                sql += inList(combined->shift, QStringLiteral("a.shift"));
            if (!combined->users.isEmpty())
                sql += anyPaymentIn(combined->users, QStringLiteral("create_user"));
            if (!combined->payWay.isEmpty())
                sql += anyPaymentIn(combined->payWay, QStringLiteral("paycode"));
        }
        return sql;
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString historySql(const Session& s, const QString& date)
{
    try {
        const QString g = SqlText::number(s.hotelGroupId), h = SqlText::number(s.hotelId);
        const QString d = SqlText::literal(date);
        // The date is applied twice: inside the subquery to the payment lines and outside it to
        // the bills.
        return kSelect.arg(QStringLiteral("pos_master_history"), QString(), QStringLiteral("pos_account_history")) + g +
               QStringLiteral(" and hotel_id = ") + h + QStringLiteral(" and biz_date = ") + d +
               QStringLiteral(" and number = 2 and sta = 'O' group by accnt) c on a.accnt = c.accnt ") + kJoin + g +
               QStringLiteral(" and a.hotel_id = ") + h + QStringLiteral(" ") + QStringLiteral(" and a.biz_date = ") +
               d + kStation + SqlText::literal(s.workStation) + kOutlets;
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString unsentLinesSql(const Session& s, const QString& accnt)
{
    try {
        return QStringLiteral(" select * from pos_order  where 1=1 AND hotel_group_id = ") +
               SqlText::number(s.hotelGroupId) + QStringLiteral(" AND hotel_id = ") + SqlText::number(s.hotelId) +
               QStringLiteral(" and accnt = ") + SqlText::literal(accnt);
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString zeroLinesSql(const Session& s, const QString& accnt, const QString& pcrec)
{
    try {
        const QString head = QStringLiteral("select count(*) from pos_detail a,pos_master b where a.hotel_group_id = ") +
                             SqlText::number(s.hotelGroupId) + QStringLiteral(" and a.hotel_id = ") +
                             SqlText::number(s.hotelId);
        const QString join = QStringLiteral(" and b.hotel_group_id = a.hotel_group_id and b.hotel_id = a.hotel_id and "
                                            "b.accnt = a.accnt");
        // Without a pcrec the count covers the one bill; with one it covers the lines of all bills
        // of the hotel that share it, and accnt plays no part.
        if (pcrec.trimmed().isEmpty())
            return head + QStringLiteral(" and a.accnt = ") + SqlText::literal(accnt) +
                   QStringLiteral(" and a.sta = 'I' and a.type = '1' ") + join +
                   QStringLiteral(" and (a.price = 0 or a.number = 0) ;");
        return head + QStringLiteral(" and a.sta = 'I' and a.type = '1' ") + join + QStringLiteral(" and b.pcrec = ") +
               SqlText::literal(pcrec) + QStringLiteral(" and (a.number = 0 or a.price = 0) ;");
    } catch (const std::invalid_argument&) {
        return QString();
    }
}

QString text(const rt::Value& row, const QString& field) { return fieldText(row, field); }

// Returns false and leaves `out` untouched when the row is no object or the cell holds no amount.
bool amountOf(const rt::Value& row, const QString& field, rt::Decimal& out)
{
    const auto o = row.asObject();
    if (!o)
        return false;
    const rt::Value v = o->get(field);
    // Blank text is turned away before the conversion, which would read it as 0 and make an empty
    // cell look like a real amount.
    if (v.isNullOrUndefined() || v.toString().trimmed().isEmpty())
        return false;
    const rt::Decimal d = rt::Decimal::fromValue(v);
    if (d.isNaN())
        return false;
    out = d.round(2);
    return true;
}

bool isTotals(const rt::Value& row) { return text(row, QStringLiteral("accnt")) == kTotalsLabel; }

namespace {

// Reads the amounts of a list's rows: a record's declared field straight from
// its slot (the slot found once per record class), any other object's member
// by name. An answer's rows are records of one class, so the lookups are
// done once and no value is copied.
class AmountReader {
public:
    explicit AmountReader(QString field) : m_field(std::move(field)) {}

    // Adds the row's amount rounded to two decimals to `sum`; a missing
    // value or one that is no number adds nothing (a blank text reads as 0).
    void addTo(const rt::Object& row, rt::Decimal& sum)
    {
        if (const model::Record* r = record(row)) {
            // A slot of -1 means that the record class does not declare the field; the value is
            // then looked up by name.
            if (m_slot >= 0)
                add(r->fieldValue(m_slot), sum);
            else
                add(r->get(m_field), sum);
            return;
        }
        add(row.get(m_field), sum);
    }

    // Asks the memory for what addTo will read of a row some rows ahead:
    // the field's value in its record, then the value's text.
    void fetchSlot(const rt::Object& row) const
    {
        if (const model::Record* r = known(row); r && m_slot >= 0)
            __builtin_prefetch(&r->fieldValue(m_slot));
    }
    void fetchText(const rt::Object& row) const
    {
        // This reads the value itself, not just its address, so it is meant to run after fetchSlot
        // has asked for the same row.
        if (const model::Record* r = known(row); r && m_slot >= 0)
            if (const rt::Value& v = r->fieldValue(m_slot); v.isString())
                __builtin_prefetch(v.asString().constData());
    }

private:
    static void add(const rt::Value& v, rt::Decimal& sum)
    {
        if (v.isNullOrUndefined())
            return;
        const rt::Decimal d = rt::Decimal::fromValue(v);
        // Each amount is rounded before it is added, as amountOf rounds a single cell. Three
        // amounts of 0.004 therefore add up to 0.00, not to the 0.01 that rounding their sum would
        // give.
        if (!d.isNaN())
            sum += d.round(2);
    }
    // The row as a record of the class seen last (nullptr for another one).
    const model::Record* known(const rt::Object& row) const
    {
        // The exact type is compared, so the cast is reached only for a class that record() has
        // already proved to be a Record. Before the first such row m_type is null and the
        // prefetches do nothing.
        return m_type && typeid(row) == *m_type ? static_cast<const model::Record*>(&row) : nullptr;
    }
    // The row as a record, its field's slot found for its class.
    const model::Record* record(const rt::Object& row)
    {
        if (const model::Record* r = known(row))
            return r;
        const auto* r = dynamic_cast<const model::Record*>(&row);
        if (!r)
            return nullptr;
        // Type and slot change together, since a slot number has a meaning only within its own
        // class. Rows of mixed classes still add up correctly but repeat the lookup at each change
        // of class.
        m_type = &typeid(row);
        const model::FieldInfo* f = r->recordInfo().field(m_field);
        m_slot = f ? f->slot : -1;
        return r;
    }

    QString m_field;
    const std::type_info* m_type = nullptr; // the record class m_slot belongs to
    int m_slot = -1;
};

} // namespace

// The rows must not already contain a totals row, because its amounts would be added in as well.
std::vector<rt::Value> withTotals(const std::vector<rt::Value>& rows)
{
    rt::Decimal charge = rt::Decimal::parse(QStringLiteral("0")), credit = charge;
    AmountReader charges(QStringLiteral("charge")), credits(QStringLiteral("credit"));
    std::vector<rt::Value> out;
    out.reserve(rows.size() + 1);
    std::vector<const rt::Object*> objects;
    objects.reserve(rows.size());
    for (const rt::Value& r : rows) {
        out.push_back(r);
        if (r.isObject())
            objects.push_back(r.asObject().get());
    }
    // The records of an answer lie apart in memory: what a row's sum reads
    // is asked for a few rows ahead, so the waits overlap.
    constexpr std::size_t kSlotsAhead = 8, kTextsAhead = 4;
    const std::size_t n = objects.size();
    // With rows of one class, row 9 has its slots asked for at i = 1, its texts at i = 5 and is
    // added at i = 9. The prefetches are hints and do not affect the sums.
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kSlotsAhead < n) {
            charges.fetchSlot(*objects[i + kSlotsAhead]);
            credits.fetchSlot(*objects[i + kSlotsAhead]);
        }
        if (i + kTextsAhead < n) {
            charges.fetchText(*objects[i + kTextsAhead]);
            credits.fetchText(*objects[i + kTextsAhead]);
        }
        charges.addTo(*objects[i], charge);
        credits.addTo(*objects[i], credit);
    }
    // Sums that cancel out count as 0: charges of 50 and -50 with no credit give no totals row.
    if (!charge.isZero() || !credit.isZero()) {
        auto t = rt::Object::make();
        t->set(QStringLiteral("accnt"), rt::Value(kTotalsLabel));
        t->set(QStringLiteral("charge"), rt::Value(charge.toFixed(2)));
        t->set(QStringLiteral("credit"), rt::Value(credit.toFixed(2)));
        out.emplace_back(t);
    }
    return out;
}

std::vector<rt::Value> matching(const std::vector<rt::Value>& rows, const QString& key)
{
    const QString k = key.toLower();
    std::vector<rt::Value> out;
    for (const rt::Value& r : rows) {
        const auto o = r.asObject();
        if (!o)
            continue;
        // A row is taken at its first matching field and so appears once. An empty key is
        // contained in any text, so it keeps each row that has at least one of the three values.
        for (const char* f : {"accnt", "tableno", "sta"}) {
            const rt::Value v = o->get(QString::fromLatin1(f));
            if (!v.isNullOrUndefined() && v.toString().toLower().contains(k)) {
                out.push_back(r);
                break;
            }
        }
    }
    return out;
}

namespace {
// The sort key: amounts by value, times by their instant, a missing value 0.
rt::Decimal sortKey(const rt::Value& row, const QString& field)
{
    const auto o = row.asObject();
    const rt::Value v = o ? o->get(field) : rt::Value();
    // An invalid date has NaN as its milliseconds, which cannot be converted to an integer; it is
    // given the key 0 first.
    if (v.isDate())
        return std::isnan(v.dateMs()) ? rt::Decimal::parse(QStringLiteral("0"))
                                      : rt::Decimal::fromScaled(static_cast<long long>(v.dateMs()), 0);
    const rt::Decimal d = rt::Decimal::fromValue(v);
    return d.isNaN() ? rt::Decimal::parse(QStringLiteral("0")) : d;
}
} // namespace

std::vector<rt::Value> sorted(const std::vector<rt::Value>& shown, const QString& field, bool descending)
{
    std::vector<rt::Value> rows;
    std::vector<rt::Value> tail;
    for (const rt::Value& r : shown)
        (isTotals(r) ? tail : rows).push_back(r);
    // The keys are worked out once per row, so the comparisons do not look up and convert the
    // field again.
    std::vector<std::pair<rt::Decimal, rt::Value>> keyed;
    keyed.reserve(rows.size());
    for (const rt::Value& r : rows)
        keyed.emplace_back(sortKey(r, field), r);
    // Descending order swaps the comparison instead of reversing an ascending result, which would
    // turn equal rows around. Charges 30 (first), 10, 30 (second) become 30 (first), 30 (second),
    // 10. Both comparisons are strict, as std::stable_sort requires.
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        return descending ? (a.first > b.first) : (a.first < b.first);
    });
    std::vector<rt::Value> out;
    out.reserve(shown.size());
    for (auto& k : keyed)
        out.push_back(std::move(k.second));
    for (auto& t : tail)
        out.push_back(std::move(t));
    return out;
}

} // namespace views::billlist
