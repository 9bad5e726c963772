/*
 * Decides whether a payment line may be cancelled, turns its credit into cents, and builds the
 * query and posting values for PosPay records.
 */
#include "entity/BillRules.h"
#include "entity/PosAccount.h"
#include "entity/PosPay.h"

namespace model {

bool PosAccount::isIrrevocable() const
{
    return bill::flagOn(sign(), 2);
}

QString PosAccount::cancelRefusal() const
{
    // Status is tested first, so a settled line that is also irrevocable reports its status.
    if (sta() != QLatin1String(STA_OPEN))
        return QStringLiteral("状态不对，不能删除付款!");
    if (isIrrevocable())
        return QStringLiteral("该付款不允许撤销!");
    return {};
}

QString PosAccount::creditInCents() const
{
    return (bill::dec(credit()) * rt::Decimal(100)).round(0).toString();
}

std::shared_ptr<PosPay> PosPay::query(const QString& hotelGroupId, const QString& hotelId,
                                      const QString& resno, bool openOnly)
{
    auto q = std::make_shared<PosPay>();
    q->setHotelGroupId(hotelGroupId);
    q->setHotelId(hotelId);
    q->setAccnt(resno);
    if (openOnly)
        q->setSta(QStringLiteral("I"));
    return q;
}

PosPay::Posting PosPay::posting(const QString& amountDue) const
{
    Posting p;
    p.pay = bill::fixed2(bill::dec(credit()).round(2));
    p.reason = QStringLiteral("CDJ");
    // Uses the credit text as stored, while pay above holds the rounded form.
    p.reasonDesc = accnt() + QLatin1Char(',') + foliono() + QLatin1Char(',') + credit();
    p.cardno = QStringLiteral("");
    p.remark = QStringLiteral("定金单号:") + foliono() + QStringLiteral(" 备注:") + info1();
    p.balance = QStringLiteral("");
    // Needs pay already filled in, since the result is worked out from that rounded text.
    p.coi = bill::coiFor(p.pay, amountDue);
    return p;
}

} // namespace model
