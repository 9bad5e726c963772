#include "dto/PosMasterDto.h"

#include "entity/BillLine.h"
#include "entity/BillRules.h"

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

// Scales one placed line to its share; `first` takes the remainder so that
// the parts add up to the line.
static void scaleLine(PosDetail& l, const PosDetail& source, int parts, bool first)
{
    using bill::dec;
    using bill::fixed2;
    const rt::Decimal n(parts);
    const rt::Decimal number = dec(source.number());
    rt::Decimal qty = number.div(n, 2);
    if (first)
        qty = number - qty * rt::Decimal(parts - 1);
    l.setNumber(fixed2(qty));

    // a set-menu component keeps its amount; the first part takes the
    // difference, so that the parts still add up to the line
    if (bill::isComponent(source.inumber())) {
        if (first)
            l.setAmount(fixed2(dec(source.amount()) * rt::Decimal(2 - parts)));
        return;
    }
    const rt::Decimal share = (number * dec(source.price())).div(n, 2);
    rt::Decimal amt = share;
    if (first)
        amt = dec(source.amount()) - share * rt::Decimal(parts - 1);
    l.setAmount(fixed2(amt));
    const QString& f1 = source.flag1();
    if (bill::flagOn(f1, bill::F1_DISCOUNT) || bill::flagOn(f1, bill::F1_FREE))
        l.setDsc(fixed2((dec(source.amount5()) * amt).round(2)));
    if (bill::flagOn(f1, bill::F1_OWN_SRV))
        l.setSrv(fixed2((dec(source.srv0()) * amt).round(2)));
}

std::vector<std::shared_ptr<PosMasterDto>> PosMasterDto::splitEvenly(int parts) const
{
    std::vector<std::shared_ptr<PosMasterDto>> out;
    if (parts < 1)
        return out;
    const auto header = posMaster();
    const QString table = header ? header->tableno() : QString();
    const auto source = placedLines();
    for (int p = 1; p <= parts; ++p) {
        auto part = cloneAs<PosMasterDto>();
        if (auto h = part->posMaster())
            markPartHeader(*h, table, p);
        const auto lines = part->placedLines();
        for (size_t i = 0; i < lines.size() && i < source.size(); ++i)
            scaleLine(*lines[i], *source[i], parts, p == 1);
        out.push_back(std::move(part));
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
