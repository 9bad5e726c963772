#include "dto/PosMasterDto.h"

#include "dto/SplitShares.h"
#include "entity/BillLine.h"
#include "entity/BillRules.h"

#include <unordered_map>

namespace model {

QString PosMasterDto::amountDue() const
{
    return bill::amountDue(amount(), srvamount(), dscamount(), credit());
}

int PosMasterDto::tableCount() const
{
    return bill::countEntries(tablenos());
}

QStringList PosMasterDto::accountList() const
{
    return accnts().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

std::vector<PosMasterDto::PaySlot> PosMasterDto::checkoutSlots() const
{
    std::vector<PaySlot> result;
    for (const auto& a : paymentLines()) {
        if (result.size() == 4)
            break;
        result.push_back({a->descript(), a->credit().isEmpty() ? QStringLiteral("0") : a->credit()});
    }
    while (result.size() < 4)
        result.push_back({QStringLiteral("付款方式"), QStringLiteral("0")});
    return result;
}

static void markPartHeader(PosMaster& h, const QString& table, int partNumber)
{
    h.setGsts(QStringLiteral("1"));
    h.setTableno(table + QLatin1Char('-') + QString::number(partNumber));
    h.setType2(QStringLiteral("FD"));
}

// Scales one placed line to its share `index` (0: the first part, which
// takes every remainder) so that the parts add up to the line: its quantity
// and every money field in `parts` shares to the cent, flags or not.
static void scaleLine(PosDetail& l, const PosDetail& source, int parts, int index)
{
    using bill::dec;
    using bill::fixed2;
    l.setNumber(fixed2(split::evenShare(dec(source.number()), parts, index)));
    for (const QString& f : split::moneyFields()) {
        const rt::Value was = source.get(f);
        if (was.isNullOrUndefined() || was.toString().isEmpty())
            continue;
        // a set-menu component keeps its amount; the first part takes the
        // difference, so that the parts still add up to the line
        if (f == QLatin1String("amount") && bill::isComponent(source.inumber())) {
            if (index == 0)
                l.setAmount(fixed2(dec(source.amount()) * rt::Decimal(2 - parts)));
            continue;
        }
        l.set(f, rt::Value(fixed2(split::evenShare(dec(was.toString()), parts, index))));
    }
}

// The parts' placed lines are scaled (scaleLine); each header's totals come
// from its own lines, and the payments and the paid total stay with the
// first part alone, which keeps the bill's number.
std::vector<std::shared_ptr<PosMasterDto>> PosMasterDto::splitEvenly(int parts) const
{
    std::vector<std::shared_ptr<PosMasterDto>> out;
    if (parts < 1)
        return out;
    const auto header = posMaster();
    const QString table = header ? header->tableno() : QString();

    // The first part is a copy of the whole bundle. The others copy it with
    // its lines held aside, and then get their own copies of the lines line
    // by line: each source line is copied into every part while it is at
    // hand, so that the cost of a line does not grow with the bill.
    auto first = cloneAs<PosMasterDto>();
    out.push_back(first);
    const auto firstList = first->list1();
    std::vector<rt::Value> held;
    if (firstList)
        held.swap(firstList->items());
    for (int p = 2; p <= parts; ++p)
        out.push_back(first->cloneAs<PosMasterDto>());
    if (firstList)
        held.swap(firstList->items());

    std::vector<std::shared_ptr<rt::Array>> lists;
    for (const auto& part : out)
        lists.push_back(part->list1());
    if (const auto sourceList = list1()) {
        const auto& items = sourceList->items();
        // a line listed twice stays one line in each part, as in one copy of the bundle
        std::unordered_map<const void*, std::size_t> seen;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const rt::Value& line = items[i];
            const auto object = line.asObject();
            std::size_t again = i;
            if (object) {
                const auto [it, fresh] = seen.emplace(object.get(), i);
                if (!fresh)
                    again = it->second;
            }
            for (std::size_t p = 1; p < out.size(); ++p)
                if (lists[p])
                    lists[p]->push(again == i ? line.deepCopy() : lists[p]->at(again));
            const auto source = std::dynamic_pointer_cast<PosDetail>(object);
            if (!source || again != i)
                continue;
            for (std::size_t p = 0; p < out.size(); ++p)
                if (lists[p])
                    if (auto l = std::dynamic_pointer_cast<PosDetail>(lists[p]->at(i).asObject()))
                        scaleLine(*l, *source, parts, int(p));
        }
    }
    // the payments stay with the first part, which keeps the bill's number
    const QString paid = header && !header->credit().isEmpty() ? header->credit() : credit();
    for (int p = 1; p <= parts; ++p) {
        auto& part = *out[std::size_t(p - 1)];
        if (auto h = part.posMaster())
            markPartHeader(*h, table, p);
        split::totalsFromLines(part, p == 1, paid);
    }
    return out;
}

std::shared_ptr<PosMasterDto> PosMasterDto::manualSplitPart(
    int partNumber, const std::vector<std::shared_ptr<PosDetail>>& lines) const
{
    auto part = std::make_shared<PosMasterDto>();
    if (const auto header = posMaster()) {
        auto h = header->cloneAs<PosMaster>();
        markPartHeader(*h, header->tableno(), partNumber);
        part->setPosMaster(h);
    }
    part->setList1(listOf(lines));
    return part;
}

} // namespace model
