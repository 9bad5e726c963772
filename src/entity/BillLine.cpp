/*
 * Works out what bill lines show and store: badges, sums, discounts and new unplaced lines. staged
 * builds a PosOrder, which editStaged and setCookingRequest may then change. sumLines adds the
 * stored amount of a PosOrder, but the computed lineTotal of a PosDetail.
 */
#include "entity/BillLine.h"

#include "runtime/time/Clock.h"

namespace model {

namespace bill {

QString badge(const QString& flag, const QString& flag1, const QString& srv0)
{
    if (flagOn(flag1, F1_FREE))
        return QStringLiteral("赠");
    if (flagOn(flag1, F1_DISCOUNT))
        return QStringLiteral("折");
    if (flagOn(flag1, F1_OWN_SRV))
        return dec(srv0) > rt::Decimal(0) ? QStringLiteral("加服") : QStringLiteral("免服");
    // Reads flag, not flag1, so a timed dish keeps this badge after its timing has ended.
    if (flagOn(flag, F_TIMED))
        return QStringLiteral("计");
    return {};
}

LineSums sumLines(const std::vector<std::shared_ptr<PosDetail>>& placed,
                  const std::vector<std::shared_ptr<PosOrder>>& unplaced)
{
    rt::Decimal q, a;
    for (const auto& l : placed) {
        q += dec(l->number());
        a += dec(l->lineTotal());
    }
    for (const auto& l : unplaced) {
        q += dec(l->number());
        // Added unrounded, with fixed2 applied to the sum: two lines of 4.995 count 9.99.
        a += dec(l->amount());
    }
    return {fixed2(q), fixed2(a)};
}

bool anyBlocksCheckout(const std::vector<std::shared_ptr<PosDetail>>& placed)
{
    for (const auto& l : placed)
        if (l && blocksCheckout(l->flag(), l->flag1()))
            return true;
    return false;
}

} // namespace bill

QString PosDetail::lineTotal() const
{
    using bill::dec;
    // Rounds the three parts before adding them: 20.00 + 2.00 − 4.00 gives 18.00. Tax is not part
    // of it.
    return bill::fixed2(dec(amount()).round(2) + dec(srv()).round(2) - dec(dsc()).round(2));
}

// rate is the fraction still to be paid: 0.8 on an amount of 50.00 stores 0.20 in amount5 and
// 10.00 in dsc. The discount is taken from the full amount, so a second call replaces the first
// instead of adding to it. A rate that is no number or lies outside 0 to 1 returns false and
// leaves the line unchanged.
bool PosDetail::applyDiscountRate(const QString& rate)
{
    const rt::Decimal r = rt::Decimal::parse(rate);
    if (r.isNaN() || r < rt::Decimal(0) || r > rt::Decimal(1))
        return false;
    const rt::Decimal off = (rt::Decimal(1) - r).round(2);
    setAmount5(bill::fixed2(off));
    setDsc(bill::fixed2((bill::dec(amount()) * off).round(2)));
    return true;
}

QString PosDetail::taxShown() const
{
    return bill::fixed2(bill::dec(tax()) + bill::dec(tax0()));
}

std::shared_ptr<PosOrder> PosOrder::staged(const StagedItem& item)
{
    auto o = std::make_shared<PosOrder>();
    const QString zero = QStringLiteral("0");
    const QString empty = QLatin1String("");
    o->setHotelGroupId(item.hotelGroupId);
    o->setHotelId(item.hotelId);
    o->setPcid(item.workStationId);
    o->setAccnt(empty);
    // isComponent reads "0" as a top-level line.
    o->setInumber(zero);
    o->setTnumber(zero);
    o->setAnumber(zero);
    o->setMnumber(zero);
    o->setType(QStringLiteral("1"));
    o->setOrderno(zero);
    o->setCondCode(empty);
    o->setDescript(item.descript);
    o->setDescriptEn(item.descriptEn);
    o->setSortCode(item.sortCode);
    o->setTocode(item.tocode);
    o->setUnit(item.unit);
    o->setPrice(item.price);
    o->setNoteCode(empty);
    o->setPluCode(item.pluCode);
    o->setNumber(QStringLiteral("1"));
    // Equals the price because the quantity starts at 1.
    o->setAmount(item.price);
    o->setSta(QStringLiteral("I"));
    o->setFlag(item.flag);
    o->setFlag1(bill::kNewFlag1);
    o->setEmpid(item.userCode);
    o->setLogdate(item.now.isValid() ? item.now : rt::Clock::wall());
    o->setSaleid(empty);
    o->setTableno(empty);
    o->setSiteno(empty);
    o->setCook(empty);
    o->setRemark(empty);
    o->setPrinter(empty);
    o->setEmpid1(empty);
    o->setEmpid2(empty);
    o->setEmpid3(empty);
    return o;
}

void PosOrder::editStaged(const QString& number, const QString& price, const QString& descript)
{
    setNumber(number);
    setPrice(price);
    setDescript(descript);
    setDescriptEn(descript);
    // Not rounded here: 1.5 × 3.33 is kept as 4.995.
    setAmount((bill::dec(number) * bill::dec(price)).toString());
}

// Overwrites the three values together, so one that should stay must be passed in again.
void PosOrder::setCookingRequest(const QString& condCode, const QString& cook, const QString& remark)
{
    setCondCode(condCode);
    setCook(cook);
    setRemark(remark);
}

} // namespace model
