#include "util/ChipNumberLookup.h"

#include "util/SQLHelper.h"

#include "runtime/value/Array.h"

namespace ChipNumberLookup {

QString sql(const QString& hotelGroupId, const QString& hotelId, const QString& cardNo)
{
    return QStringLiteral("select chip_no from member_chipno where hotel_group_id = ") + SqlText::number(hotelGroupId) +
           QStringLiteral(" and hotel_id = ") + SqlText::number(hotelId) + QStringLiteral(" and card_no = ") +
           SqlText::literal(cardNo) + QStringLiteral(" limit 1");
}

QString chipNumberOf(const rt::Value& rows)
{
    const auto arr = rows.asArray();
    if (!arr || arr->length() == 0) return QStringLiteral("");
    const rt::Value chip = arr->at(0).get(QStringLiteral("chip_no"));
    return chip.isNullOrUndefined() ? QStringLiteral("") : chip.toString();
}

} // namespace ChipNumberLookup
