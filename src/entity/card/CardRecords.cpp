// The computed values of the card records.
#include "entity/card/CardAccountMaster.h"
#include "entity/card/CardBase.h"
#include "dto/card/CardInfoDto.h"

namespace model {

namespace {

// An amount of a card record: unset or blank is 0, other text its value or NaN.
rt::Decimal amountOf(const QString& text) { return rt::Decimal::parse(text); }

} // namespace

// The sum is left unrounded, unlike the method of the same name in CardAccountMaster. With pay
// 100, charge 30, credit 50 and freeze 20 it gives 100 - 30 + 50 - 20 = 100.
rt::Decimal CardBase::BalanceUsable() const
{
    return amountOf(pay()) - amountOf(charge()) + amountOf(credit()) - amountOf(freeze());
}

rt::Decimal CardBase::balanceReceipt() const { return amountOf(realPay()) - amountOf(receipt()); }

// The match is exact, so a null, lower-case or unlisted code falls through to the last return.
QString CardBase::staDescript() const
{
    const QString s = sta();
    if (s == QLatin1String("I")) return QStringLiteral("有效");
    if (s == QLatin1String("Y")) return QStringLiteral("在用");
    if (s == QLatin1String("U")) return QStringLiteral("预发");
    if (s == QLatin1String("R")) return QStringLiteral("初始");
    if (s == QLatin1String("L")) return QStringLiteral("挂失");
    if (s == QLatin1String("O")) return QStringLiteral("停用");
    if (s == QLatin1String("S")) return QStringLiteral("休眠");
    return QStringLiteral("");
}

rt::Decimal CardAccountMaster::Balance() const { return (amountOf(pay()) - amountOf(charge())).round(2); }

rt::Decimal CardAccountMaster::BalanceUsable() const
{
    return (amountOf(pay()) - amountOf(charge()) + amountOf(credit()) + amountOf(chargeLimit()) - amountOf(freeze()))
        .round(2);
}

// Item names match in any letter case. A missing list, a null item or no matching row gives a null
// string.
QString CardInfoDto::getExtraValue(const std::shared_ptr<rt::Array>& listCardLevelExtra, const QString& extraItem,
                                   bool isSelf)
{
    if (!listCardLevelExtra || extraItem.isNull())
        return QString();
    const QString wanted = isSelf ? QStringLiteral("T") : QStringLiteral("F");
    const QString item = extraItem.toUpper();
    QString result;
    for (const auto& row : recordsOf<CardLevelExtra>(listCardLevelExtra)) {
        if (row->extraItem().isNull() || row->extraItem().toUpper() != item)
            continue;
        // Taken before the isSelf test so that a row of the other kind serves as fallback: with
        // only an "F" row of value 5, asking for "T" still gives 5. Without an exact row the last
        // match wins.
        result = row->extraItemValue();
        if (row->isSelf() == wanted)
            break;
    }
    return result;
}

} // namespace model
