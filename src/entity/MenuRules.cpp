/*
 * Decides which menu items appear where, in what order and with what marks. The functions keep no
 * state of their own: they read the text fields of the records passed in, parse numbers on each
 * call and treat unreadable ones as a case of their own. Page tests combine the active mark, the
 * positional flag and the main-item test. Sold-out rows must be applied to the items before the
 * sold-out tests can give an answer, because those tests read only the marks stored on the item.
 */
#include "entity/MenuRules.h"

#include "runtime/value/Array.h"
#include "runtime/value/QueryRows.h"
#include "runtime/value/Decimal.h"

namespace model {

bool menuOrderLess(const QString& listOrderA, const QString& codeA, const QString& listOrderB,
                   const QString& codeB)
{
    const rt::Decimal a = rt::Decimal::parse(listOrderA);
    const rt::Decimal b = rt::Decimal::parse(listOrderB);
    if (!a.isNaN() && !b.isNaN()) {
        // Equal values fall through to the code, so "1" and "1.0" tie here. Comparing as numbers
        // puts "2" before "10", which a text comparison would reverse.
        if (a != b)
            return a < b;
    } else if (a.isNaN() != b.isNaN()) {
        return !a.isNaN(); // numbers sort before texts, as in the cache
    } else if (listOrderA != listOrderB) {
        return listOrderA < listOrderB;
    }
    return codeA < codeB;
}

QString PluFlag::at(const QString& flag, int position)
{
    // Positions count from 1, so position 7 reads index 6. Out of range gives an empty string,
    // which equals neither "0" nor "1"; a flag shorter than 7 characters therefore fails the
    // category-page test too.
    if (position < 1 || position > flag.size())
        return QString();
    return flag.mid(position - 1, 1);
}

bool isMainItem(const PosPluAll& item)
{
    const QString uid = item.uidCode();
    return uid.isEmpty() || uid == item.code();
}

bool isOnCategoryPage(const PosPluAll& item, const QString& sortCode)
{
    return isActiveRow(item.isHalt()) && item.sortCode() == sortCode && PluFlag::isOnCategoryPage(item.flag()) &&
           isMainItem(item);
}

bool isOnRecommendedPage(const PosPluAll& item)
{
    return isActiveRow(item.isHalt()) && PluFlag::isRecommended(item.flag()) && isMainItem(item);
}

bool isInTieredCategoryList(const QString& codeType)
{
    return !codeType.isEmpty() && codeType != QLatin1String("PAD-TY");
}

bool menuItemMatches(const PosPluAll& item, const QString& text)
{
    // An empty search text is contained in every field, so it matches every item.
    const auto has = [&](const QString& field) { return field.contains(text, Qt::CaseInsensitive); };
    return has(item.helpcode()) || has(item.code()) || has(item.scanCode()) || has(item.descript());
}

QString menuPriceText(const PosPluAll& item)
{
    const rt::Decimal p = rt::Decimal::parse(item.price());
    // A price of "12.5" with unit "kg" shows as "12.50/kg"; an unreadable price shows as 0.00.
    return (p.isNaN() ? rt::Decimal(0) : p).toFixed(2) + QLatin1Char('/') + item.unit();
}

bool isMenuBookValidOn(const PosPccodeNote& note, const QDateTime& bizDate)
{
    // 23:59:59 in milliseconds. Added to an expiry stored at midnight, it keeps the book valid
    // during that day up to, but not including, that second. A missing start or end date leaves
    // that side open.
    constexpr qint64 kLastSecondOfDay = 86399000;
    const qint64 b = bizDate.toMSecsSinceEpoch();
    const QDateTime from = note.effectiveDate();
    const QDateTime to = note.expiryDate();
    if (from.isValid() && b < from.toMSecsSinceEpoch())
        return false;
    if (to.isValid() && b >= to.toMSecsSinceEpoch() + kLastSecondOfDay)
        return false;
    return true;
}

void applySoldOutRows(const std::vector<std::shared_ptr<PosPluAll>>& items, const rt::Value& rows)
{
    for (const rt::Value& row : rt::QueryRows::rows(rows)->items()) {
        const auto cells = rt::QueryRows::cells(row);
        if (cells->items().size() < 2)
            continue;
        const QString code = cells->items()[0].toString();
        const QString qty = cells->items()[1].toString();
        // There is no early exit, so every item with this code is marked, and a later row for the
        // same code overwrites the quantity. Items that no row names keep the marks they already
        // had.
        for (const auto& item : items)
            if (item && item->code() == code) {
                item->setItemClear(true);
                item->setItemNum(qty);
            }
    }
}

bool isSoldOut(const PosPluAll& item)
{
    const rt::Decimal n = rt::Decimal::parse(item.itemNum());
    return item.itemClear() && !n.isNaN() && n.isZero();
}

bool isNearlySoldOut(const PosPluAll& item)
{
    const rt::Decimal n = rt::Decimal::parse(item.itemNum());
    // "2" qualifies and "3" does not; a quantity that is not a number counts as neither sold out
    // nor nearly so.
    return item.itemClear() && !n.isNaN() && n < rt::Decimal(3) && !n.isZero();
}

std::vector<std::shared_ptr<PosOpenFoodHistory>> filterOpenFoodHistory(
    const std::vector<std::shared_ptr<PosOpenFoodHistory>>& history, const QString& typed)
{
    const QString t = typed.toUpper();
    std::vector<std::shared_ptr<PosOpenFoodHistory>> out;
    for (const auto& h : history)
        if (h && (h->descript().contains(t) || h->helpcode().contains(t)))
            out.push_back(h);
    return out;
}

OpenFoodHistoryUse useOpenFoodName(const std::shared_ptr<PosOpenFoodHistory>& selected, const QString& itemCode,
                                   const QString& name, const QString& unit, const QString& hotelGroupId,
                                   const QString& hotelId)
{
    OpenFoodHistoryUse out;
    if (selected && selected->descript() == name && selected->unit() == unit) {
        const rt::Decimal n = rt::Decimal::parse(selected->number());
        // Changes the caller's shared entry in place: a count of "4" becomes "5", and an
        // unreadable count becomes "1".
        selected->setNumber(((n.isNaN() ? rt::Decimal(0) : n) + rt::Decimal(1)).toString());
        out.entry = selected;
        return out;
    }
    auto e = std::make_shared<PosOpenFoodHistory>();
    e->setCode(itemCode);
    e->setDescript(name);
    e->setUnit(unit);
    e->setPrice(QStringLiteral("0"));
    e->setNumber(QStringLiteral("1"));
    e->setCook(QStringLiteral(""));
    e->setHotelGroupId(hotelGroupId);
    e->setHotelId(hotelId);
    out.entry = e;
    out.isNew = true;
    return out;
}

} // namespace model
