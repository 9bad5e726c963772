/*
 * Describes the columns of the printer pop-up's lists and turns one column plus one row into the
 * text of a cell. The tables at the end are data only; printerColumnText reads a column's format
 * and field to write a value, and layoutPrinterColumns passes on the widths. Headers and row cells
 * are built from the same table, so a column added there shows up in both. The tables live as long
 * as the program, which matters because the renderers keep references to them.
 */
#include "view/settingview/PrinterColumn.h"

#include "renderer/TextColumns.h"

#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "ruvo/core/UIComponent.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"
#include "util/DateUtils.h"

namespace views {

namespace {

// Pads to at least two digits: 5 gives "05", 24 stays "24".
QString two(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

// A date value is taken as it is and text is parsed. Other kinds, a number included, give an
// invalid QDateTime, which clockTime turns into an empty cell.
QDateTime asDateTime(const rt::Value& v)
{
    if (v.isDate())
        return v.asDate();
    if (v.isString())
        return DateUtils::parseDateString(v.asString());
    return QDateTime();
}

// "HH:NN:SS" with the hour counted 1 to 24 (midnight reads 24).
QString clockTime(const rt::Value& v)
{
    const QDateTime d = asDateTime(v);
    if (!d.isValid())
        return QString();
    const QTime t = d.toLocalTime().time();
    // Only hour 0 is changed, so 00:05:09 is written "24:05:09" while 13:05:09 stays as it is.
    const int hour = t.hour() == 0 ? 24 : t.hour();
    return two(hour) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second());
}

} // namespace

// The order of the tests matters: Position is answered before the row is looked at, so a filler
// cell still gets its number, while the other formats need a row object. For position 0 with a
// row, Position gives "1" and Index gives "0"; without a row they give "1" and an empty text.
QString printerColumnText(const PrinterColumn& column, const rt::Value& row, int position)
{
    if (column.format == PrinterColumn::Position)
        return QString::number(position + 1);
    auto o = row.asObject();
    if (column.format == PrinterColumn::Index)
        return o ? QString::number(position) : QString();
    if (!o || column.field.isEmpty())
        return QString();
    const rt::Value v = o->get(column.field);
    switch (column.format) {
    case PrinterColumn::Day: return DateUtils::format(v, DateUtils::dateformat);
    case PrinterColumn::ClockTime: return clockTime(v);
    // Null and undefined are caught here so that a missing field leaves the cell empty instead of
    // showing the word for it.
    default: return v.isNullOrUndefined() ? QString() : v.toString();
    }
}

// Cells must come in the order of the columns, since widths and cells are matched by place. The
// design widths need not add up to the real width: those of printLeftColumns make 250, while the
// row and header cells start out 400 wide.
void layoutPrinterColumns(const PrinterColumns& columns, const std::vector<ruvo::UIComponent*>& cells,
                          double width, double height)
{
    std::vector<double> widths;
    for (const auto& c : columns)
        widths.push_back(c.width);
    widgets::layoutColumns(widths, cells, width, height);
}

// The field names are the ones PrinterRow declares, so renaming a field there means renaming it
// here too; printerColumnText looks values up by this text.
const PrinterColumns& printerTabColumns()
{
    // Static, so that the returned reference stays valid: PrinterColumnsHeader and
    // PrinterColumnsRenderer store the reference and not a copy.
    static const PrinterColumns c = {
        {QStringLiteral("序号"), QString(), PrinterColumn::Position, 50},
        {QStringLiteral("代码"), QStringLiteral("code"), PrinterColumn::Plain, 70},
        {QStringLiteral("描述"), QStringLiteral("descript"), PrinterColumn::Plain, 110},
        {QStringLiteral("IP地址"), QStringLiteral("ipAddr"), PrinterColumn::Plain, 120},
        {QStringLiteral("打印模式"), QStringLiteral("printMode"), PrinterColumn::Plain, 80},
        {QStringLiteral("打印机类型"), QStringLiteral("printerType"), PrinterColumn::Plain, 90},
        {QStringLiteral("状态"), QStringLiteral("sta"), PrinterColumn::Plain, 60},
        {QStringLiteral("厨打控制点"), QStringLiteral("printServer"), PrinterColumn::Plain, 100},
        {QStringLiteral("修改人"), QStringLiteral("modifyUser"), PrinterColumn::Plain, 80},
        {QStringLiteral("修改时间"), QStringLiteral("modifyDatetime"), PrinterColumn::Day, 120},
    };
    return c;
}

// Uses the same code and descript fields as the printer tab, cut down to what fits beside the
// ticket list.
const PrinterColumns& printLeftColumns()
{
    static const PrinterColumns c = {
        {QStringLiteral("序号"), QString(), PrinterColumn::Position, 50},
        {QStringLiteral("代码"), QStringLiteral("code"), PrinterColumn::Plain, 80},
        {QStringLiteral("描述"), QStringLiteral("descript"), PrinterColumn::Plain, 120},
    };
    return c;
}

// The creation time uses ClockTime, so these rows show the time of day without the date.
const PrinterColumns& printRightColumns()
{
    static const PrinterColumns c = {
        {QStringLiteral("序号"), QString(), PrinterColumn::Position, 50},
        {QStringLiteral("单号"), QStringLiteral("accnt"), PrinterColumn::Plain, 100},
        {QStringLiteral("桌号"), QStringLiteral("tableCode"), PrinterColumn::Plain, 60},
        {QStringLiteral("代码"), QStringLiteral("code"), PrinterColumn::Plain, 70},
        {QStringLiteral("菜名"), QStringLiteral("descript"), PrinterColumn::Plain, 120},
        {QStringLiteral("创建人"), QStringLiteral("createUser"), PrinterColumn::Plain, 70},
        {QStringLiteral("创建时间"), QStringLiteral("createDatetime"), PrinterColumn::ClockTime, 80},
        {QStringLiteral("出单口"), QStringLiteral("printer"), PrinterColumn::Plain, 70},
    };
    return c;
}

// Numbered with Index, so the first row reads "0" and cells without a row stay blank, unlike the
// Position lists above.
const PrinterColumns& siteColumns()
{
    static const PrinterColumns c = {
        {QStringLiteral("序号"), QString(), PrinterColumn::Index, 50},
        {QStringLiteral("站点号"), QStringLiteral("code"), PrinterColumn::Plain, 100},
        {QStringLiteral("描述"), QStringLiteral("descript"), PrinterColumn::Plain, 100},
        {QStringLiteral("管辖营业点"), QStringLiteral("pccodes"), PrinterColumn::Plain, 150},
    };
    return c;
}

// Keeps the keys, order and widths of siteColumns and changes only the titles, which lets the same
// cells show either kind of row. The rows must therefore carry their values under code, descript
// and pccodes.
const PrinterColumns& noteTypeColumns()
{
    static const PrinterColumns c = {
        {QStringLiteral("序号"), QString(), PrinterColumn::Index, 50},
        {QStringLiteral("营业点"), QStringLiteral("code"), PrinterColumn::Plain, 100},
        {QStringLiteral("餐单类别"), QStringLiteral("descript"), PrinterColumn::Plain, 100},
        {QStringLiteral("菜本"), QStringLiteral("pccodes"), PrinterColumn::Plain, 150},
    };
    return c;
}

// Has no number column; the rows need only a label field.
const PrinterColumns& stationEntryColumns()
{
    static const PrinterColumns c = {{QStringLiteral("站点"), QStringLiteral("label"), PrinterColumn::Plain, 150}};
    return c;
}

const PrinterColumns& outletEntryColumns()
{
    static const PrinterColumns c = {{QStringLiteral("营业点"), QStringLiteral("label"), PrinterColumn::Plain, 220}};
    return c;
}

} // namespace views
