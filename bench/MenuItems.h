/*
 * Builds menu rows by arithmetic on the row index alone, so a given count yields the same field
 * values on every run. menuList calls menuItem for the indexes from 0 up and wraps the rows in one
 * array value; nothing carries over from one row to the next. Names, units and prices repeat with
 * periods of 10, 5 and 300, while id, code and barcode differ from row to row, so a list mixes
 * repeated strings with distinct ones.
 */
#pragma once
// A list of typed menu items shaped like the cached menu rows (about 40
// fields: ids, codes, Chinese names, prices as decimal text, flags, dates),
// used by the AMF benchmark and the interop timing.

#include "runtime/value/Array.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace menubench {

// The index must not be negative: the remainders below pick from the name tables, and in C++ a
// negative index gives a negative remainder.
inline rt::Value menuItem(int i)
{
    static const char* names[] = {"宫保鸡丁", "鱼香肉丝", "麻婆豆腐", "清蒸鲈鱼", "扬州炒饭",
                                  "东坡肉", "水煮牛肉", "白灼菜心", "酸辣汤", "杨枝甘露"};
    static const char* units[] = {"份", "例", "盘", "碗", "位"};
    // Takes non-negative cents. The remainder is padded to two digits, so 705 becomes 7.05 and not
    // 7.5, and 0 becomes 0.00.
    const auto money = [](int cents) {
        return rt::Value(QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0')));
    };
    auto o = rt::Object::make(QStringLiteral("com.zarvelle.entity.PosPluAll"));
    const double t0 = 1709600823000.0;
    o->setSealed("id", rt::Value(QString::number(7000000 + i)));
    o->setSealed("hotelGroupId", rt::Value("2"));
    o->setSealed("hotelId", rt::Value("9"));
    o->setSealed("createUser", rt::Value("ADMIN"));
    // The double factor keeps the product out of int range, which whole milliseconds would leave
    // at 25 days.
    o->setSealed("createDatetime", rt::Value::dateFromMs(t0 - 86400000.0 * (i % 400)));
    o->setSealed("modifyUser", rt::Value("ADMIN"));
    o->setSealed("modifyDatetime", rt::Value::dateFromMs(t0 + 60000.0 * i));
    o->setSealed("pccode", rt::Value(QStringLiteral("%1").arg(10 + i % 4)));
    o->setSealed("sortCode", rt::Value(QStringLiteral("%1").arg(100 + i % 37)));
    o->setSealed("code", rt::Value(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))));
    o->setSealed("descript", rt::Value(QStringLiteral("%1%2").arg(QString::fromUtf8(names[i % 10])).arg(i)));
    o->setSealed("descriptEn", rt::Value(QStringLiteral("Dish %1").arg(i)));
    o->setSealed("helpCode", rt::Value(QStringLiteral("GBJD%1").arg(i % 1000)));
    o->setSealed("unit", rt::Value(QString::fromUtf8(units[i % 5])));
    // Row 7 gives 1800 + 350 = 2150 cents, so 21.50; the highest is 167.50 at row 299, and row 300
    // starts again at 18.00.
    o->setSealed("price", money(1800 + (i % 300) * 50));
    o->setSealed("price2", money(1600 + (i % 300) * 45));
    o->setSealed("price3", money(0));
    o->setSealed("cost", money(700 + i % 900));
    o->setSealed("number", money(100));
    o->setSealed("taxRate", rt::Value("0.06"));
    o->setSealed("srvRate", rt::Value("0.10"));
    o->setSealed("dscRate", rt::Value("1.00"));
    o->setSealed("flag", rt::Value(i % 3 ? "0010000000" : "1010010000"));
    o->setSealed("sta", rt::Value("I"));
    o->setSealed("isDiscount", rt::Value("T"));
    o->setSealed("isService", rt::Value(i % 2 ? "T" : "F"));
    o->setSealed("isOpenPrice", rt::Value("F"));
    o->setSealed("isWeight", rt::Value(i % 7 == 0 ? "T" : "F"));
    o->setSealed("isSet", rt::Value("F"));
    o->setSealed("kitchenPrinter", rt::Value(QStringLiteral("K%1").arg(i % 5)));
    o->setSealed("printCode", rt::Value(QStringLiteral("P%1").arg(i % 3)));
    o->setSealed("timeCode", rt::Value(""));
    o->setSealed("remark", rt::Value(i % 5 == 0 ? QString::fromUtf8("微辣，少油") : QString()));
    o->setSealed("picture", rt::Value(QStringLiteral("plu/%1.jpg").arg(i)));
    o->setSealed("barcode", rt::Value(QStringLiteral("69%1").arg(100000000 + i)));
    o->setSealed("listOrder", rt::Value(i));
    o->setSealed("minQty", rt::Value(1));
    o->setSealed("maxQty", rt::Value(99));
    o->setSealed("portion", rt::Value(QString::fromUtf8(i % 4 ? "标准" : "大份")));
    o->setSealed("extra", rt::Value(nullptr));
    return rt::Value(o);
}

// A count of 0 gives an empty array; a negative one would turn into a huge size in the reserve
// call.
inline rt::Value menuList(int count)
{
    auto list = rt::Array::make();
    list->items().reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) list->push(menuItem(i));
    return rt::Value(list);
}

} // namespace menubench
