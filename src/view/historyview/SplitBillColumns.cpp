/*
 * Holds the three columns of a bill split, a source and two targets, with their lines, headers and
 * running totals. After load() the split goes one of two ways. By hand, tapTarget() and
 * moveQuantity() take lines from the source to a target; evenly, splitEvenly() makes the bills and
 * the targets become a window over them that forward() and back() shift. m_average marks the even
 * split and blocks the hand moves. billsToSave() returns the bills of an even split, or builds one
 * for each column that has lines.
 */
#include "view/historyview/SplitBillColumns.h"

#include "dto/SplitShares.h"
#include "entity/BillRules.h"
#include "entity/PosDetail.h"
#include "entity/PosOrder.h"
#include "runtime/value/Object.h"

namespace views {

namespace {

using model::bill::dec;
using model::bill::fixed2;

rt::Decimal zero() { return rt::Decimal::parse(QStringLiteral("0")); }

QString field(const rt::Value& line, const char* name)
{
    const rt::Value v = line.get(QString::fromLatin1(name));
    return v.isNullOrUndefined() ? QString() : v.toString();
}

// Placed and unplaced lines share the quantity and amount fields.
void setNumberAndAmount(const rt::Value& line, const QString& number, const QString& amount)
{
    if (auto d = std::dynamic_pointer_cast<model::PosDetail>(line.asObject())) {
        d->setNumber(number);
        // A null amount means the line's amount stays as it is; an empty but non-null string would
        // be written.
        if (!amount.isNull()) d->setAmount(amount);
    } else if (auto o = std::dynamic_pointer_cast<model::PosOrder>(line.asObject())) {
        o->setNumber(number);
        if (!amount.isNull()) o->setAmount(amount);
    }
}

rt::Value copyOf(const rt::Value& line)
{
    // With a clone, a column can change a line's quantity and money without touching the loaded
    // bundle. A value that is not an object is passed through.
    const auto o = line.asObject();
    return o ? rt::Value(o->clone()) : line;
}

// The lines a column shows for a bundle: placed, then unplaced.
std::shared_ptr<rt::Array> linesOf(const model::PosMasterDto& dto, bool copies)
{
    auto out = rt::Array::make();
    for (const auto& d : dto.placedLines()) out->push(copies ? copyOf(rt::Value(d)) : rt::Value(d));
    for (const auto& o : dto.unplacedLines()) out->push(copies ? copyOf(rt::Value(o)) : rt::Value(o));
    return out;
}

std::shared_ptr<model::PosMaster> headerCopy(const model::PosMasterDto& dto, const QString& table, bool oneGuest)
{
    auto h = dto.posMaster() ? dto.posMaster()->cloneAs<model::PosMaster>() : std::make_shared<model::PosMaster>();
    h->setTableno(table);
    if (oneGuest) h->setGsts(QStringLiteral("1"));
    h->setType2(QStringLiteral("FD"));
    return h;
}

} // namespace

SplitBillColumns::SplitBillColumns() { reset(); }

void SplitBillColumns::reset()
{
    m_dto.reset();
    for (int c = 0; c < 3; ++c) {
        m_lines[std::size_t(c)] = rt::Array::make();
        m_headers[std::size_t(c)].reset();
        m_totals[std::size_t(c)] = Totals{};
    }
    m_average = false;
    m_bills.clear();
    // m_window is the 1-based number of the bill in the first target. It starts at 2 because an
    // even split puts bill 1 in the source column.
    m_window = 2;
}

void SplitBillColumns::load(const std::shared_ptr<model::PosMasterDto>& dto, const QString& tableNo)
{
    // Runs before the checks, so a null bundle or one without a header leaves three empty columns
    // and not the previous bill.
    reset();
    m_tableNo = tableNo;
    if (!dto || !dto->posMaster())
        return;
    m_dto = dto;
    // Table 8 becomes 8-1, 8-2 and 8-3. The source keeps its guest count, while the two targets
    // start with one guest.
    m_headers[kSource] = headerCopy(*dto, tableNo + QStringLiteral("-1"), false);
    m_headers[kTarget1] = headerCopy(*dto, tableNo + QStringLiteral("-2"), true);
    m_headers[kTarget2] = headerCopy(*dto, tableNo + QStringLiteral("-3"), true);
    // Copies, because loadRefusals(), splitEvenly() and amountBound() go on reading m_dto as it
    // was loaded.
    m_lines[kSource] = linesOf(*dto, true);
    recompute(kSource);
}

QStringList SplitBillColumns::loadRefusals() const
{
    QStringList out;
    if (!m_dto)
        return out;
    if (!m_dto->unplacedLines().empty())
        out << QStringLiteral("有未下单菜项，不能分单！");
    // Reads the bundle's own header: the column headers already carry the "-1" style numbers and
    // would not equal m_tableNo.
    const auto& h = m_dto->posMaster();
    // At most one of these three reasons is given, the first that applies, in addition to the one
    // for unplaced lines.
    if (!h->pcrec().isEmpty())
        out << QStringLiteral("该单存在联单,不能分单,请先撤联！");
    else if (!h->exttableno().isEmpty())
        out << QStringLiteral("该桌号存在辅桌") + h->exttableno() + QStringLiteral(",请先删除辅桌,再进行分单操作");
    else if (h->tableno() != m_tableNo)
        out << QStringLiteral("该桌为辅桌,不支持分单,请把菜品转入") + h->tableno() + QStringLiteral(",再进行分单操作");
    return out;
}

QString SplitBillColumns::tableLabel(int column) const
{
    const auto& h = m_headers[std::size_t(column)];
    return h ? h->tableno() : QString();
}

void SplitBillColumns::totalsOf(const rt::Array& lines, QString* number, QString* amount)
{
    rt::Decimal n = zero(), a = zero();
    for (const rt::Value& l : lines.items()) {
        // Each line is rounded before it is added, so the sum agrees with the rounded lines: 3.333
        // twice gives 6.66, not 6.67. recompute() and adjust() round the same way.
        n += dec(field(l, "number")).round(2);
        a += dec(field(l, "amount")).round(2);
    }
    *number = fixed2(n);
    *amount = fixed2(a);
}

void SplitBillColumns::recompute(int column)
{
    auto& t = m_totals[std::size_t(column)];
    t.numberSum = zero();
    t.amountSum = zero();
    for (const rt::Value& l : m_lines[std::size_t(column)]->items()) {
        t.numberSum += dec(field(l, "number")).round(2);
        t.amountSum += dec(field(l, "amount")).round(2);
    }
    t.number = fixed2(t.numberSum);
    t.amount = fixed2(t.amountSum);
}

// Updates a column's totals for one line without walking the rest. It reads the line's present
// quantity and amount, so a line must be taken off before those fields change and added back
// after.
void SplitBillColumns::adjust(int column, const rt::Value& line, int sign)
{
    auto& t = m_totals[std::size_t(column)];
    const rt::Decimal n = dec(field(line, "number")).round(2), a = dec(field(line, "amount")).round(2);
    if (sign > 0) {
        t.numberSum += n;
        t.amountSum += a;
    } else {
        t.numberSum -= n;
        t.amountSum -= a;
    }
    t.number = fixed2(t.numberSum);
    t.amount = fixed2(t.amountSum);
}

SplitBillColumns::Tap SplitBillColumns::tapTarget(int target, int sourceIndex)
{
    auto& source = *m_lines[kSource];
    if (m_average || target < kTarget1 || target > kTarget2 || sourceIndex < 0 ||
        std::size_t(sourceIndex) >= source.length())
        return Tap::Nothing;
    const rt::Value line = source.at(std::size_t(sourceIndex));
    // A quantity of 3 makes the caller ask how many to move; 1 or 0.5 moves as a whole line.
    if (dec(field(line, "number")) > rt::Decimal(1))
        return Tap::AskQuantity;
    // line holds its own reference, so the object outlives the erase and the same object goes to
    // the target.
    source.items().erase(source.items().begin() + sourceIndex);
    m_lines[std::size_t(target)]->push(line);
    adjust(kSource, line, -1);
    adjust(target, line, 1);
    return Tap::Moved;
}

QString SplitBillColumns::quantityOf(int sourceIndex) const
{
    const auto& source = *m_lines[kSource];
    if (sourceIndex < 0 || std::size_t(sourceIndex) >= source.length())
        return QString();
    return field(source.at(std::size_t(sourceIndex)), "number");
}

void SplitBillColumns::moveQuantity(int target, int sourceIndex, const QString& typed)
{
    auto& source = *m_lines[kSource];
    if (m_average || target < kTarget1 || target > kTarget2 || sourceIndex < 0 ||
        std::size_t(sourceIndex) >= source.length())
        return;
    const rt::Value line = source.at(std::size_t(sourceIndex));
    const auto whole = line.asObject();
    if (!whole)
        return;
    const rt::Decimal m = dec(typed);
    const rt::Decimal q = dec(field(line, "number"));
    const rt::Value part = copyOf(line);
    const rt::Decimal left = (q - m).round(2);
    // Must come before shareOut(), which changes the line's money; afterwards the old amount could
    // no longer be taken off the total.
    adjust(kSource, line, -1);
    // the part takes its share of the line's money, the line keeps the rest
    model::split::shareOut(*whole, *part.asObject(), m, q);
    // With quantity 5, typing 2 leaves 3.00 and the line stays; typing 5 leaves zero and the line
    // goes from the source.
    if (left.isZero()) {
        source.items().erase(source.items().begin() + sourceIndex);
    } else {
        setNumberAndAmount(line, fixed2(left), QString());
        adjust(kSource, line, 1);
    }
    // The part was copied with the full quantity, so its own is set here. The null amount leaves
    // the money from shareOut() in place.
    setNumberAndAmount(part, typed, QString());
    m_lines[std::size_t(target)]->push(part);
    adjust(target, part, 1);
}

void SplitBillColumns::splitEvenly(int parts)
{
    if (!m_dto || parts < 1)
        return;
    // Starts from the loaded bundle and not from the columns, so lines moved by hand before do not
    // count.
    m_bills = m_dto->splitEvenly(parts);
    m_window = 2;
    m_average = true;
    // No copies here: the columns show the very lines of the bills that billsToSave() returns.
    m_lines[kSource] = linesOf(*m_bills.front(), false);
    m_headers[kSource] = m_bills.front()->posMaster();
    recompute(kSource);
    showWindow();
}

void SplitBillColumns::showWindow()
{
    for (int c = kTarget1; c <= kTarget2; ++c) {
        // Window 2 shows bills 2 and 3. With four bills the last window is 4, where the second
        // target has no bill and is emptied.
        const int bill = m_window + (c - kTarget1);   // 1-based
        if (bill <= int(m_bills.size())) {
            m_lines[std::size_t(c)] = linesOf(*m_bills[std::size_t(bill - 1)], false);
            m_headers[std::size_t(c)] = m_bills[std::size_t(bill - 1)]->posMaster();
        } else {
            m_lines[std::size_t(c)] = rt::Array::make();
            m_headers[std::size_t(c)].reset();
        }
        recompute(c);
    }
}

bool SplitBillColumns::forward(bool* changed)
{
    *changed = false;
    // One or two bills fit beside each other, so there is nothing to page through.
    if (!m_average || m_bills.size() < 3)
        return false;
    if (m_window < int(m_bills.size())) {
        ++m_window;
        showWindow();
        *changed = true;
    }
    // The result says whether paging applies at all, and *changed whether the window moved. At the
    // last bill this is true with *changed false.
    return true;
}

bool SplitBillColumns::back()
{
    if (!m_average || m_bills.size() < 3 || m_window <= 2)
        return false;
    --m_window;
    showWindow();
    return true;
}

QString SplitBillColumns::splitType() const
{
    return m_average ? QStringLiteral("isAverageSplit") : QStringLiteral("notAverageSplit");
}

std::vector<std::shared_ptr<model::PosMasterDto>> SplitBillColumns::billsToSave() const
{
    if (m_average)
        return m_bills;
    std::vector<std::shared_ptr<model::PosMasterDto>> out;
    if (!m_dto)
        return out;
    const auto& h = m_dto->posMaster();
    // The header's credit goes first; the bundle's is used when that one is empty.
    const QString paid = !h->credit().isEmpty() ? h->credit() : m_dto->credit();
    for (int c = kSource; c <= kTarget2; ++c) {
        const auto& lines = m_lines[std::size_t(c)];
        // A column without lines makes no bill. If the source was emptied, the first target with
        // lines becomes the first bill.
        if (lines->length() == 0)
            continue;
        auto bill = std::make_shared<model::PosMasterDto>();
        // The header is cloned so that work on the bill does not reach the column's header. The
        // lines below go into a new array but remain the same objects.
        bill->setPosMaster(m_headers[std::size_t(c)]->cloneAs<model::PosMaster>());
        auto list1 = rt::Array::make();
        for (const rt::Value& l : lines->items()) list1->push(l);
        bill->setList1(list1);
        // the first bill keeps the bill's number, and with it its payments
        model::split::totalsFromLines(*bill, out.empty(), paid);
        out.push_back(std::move(bill));
    }
    return out;
}

// Sums amount plus service less discount over the placed lines, rounding at each step: 100 + 10 -
// 5 gives 105.00. It uses the loaded bundle, so moving lines between columns does not change it.
QString SplitBillColumns::amountBound() const
{
    rt::Decimal sum = zero();
    if (m_dto)
        for (const auto& d : m_dto->placedLines())
            sum = (sum + dec(d->amount()) + dec(d->srv()) - dec(d->dsc())).round(2);
    return fixed2(sum);
}

} // namespace views
