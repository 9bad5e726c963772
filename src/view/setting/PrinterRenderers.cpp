/*
 * Draws the header and row cells of the printer lists from column tables. A table gives each
 * column's title, field, format and design width; the renderers create one cell per entry, and
 * printerColumnText and layoutPrinterColumns do the work for text and geometry. The tables at the
 * end of the code are function-local statics, so the references the renderers hold stay valid.
 * Cells and columns are matched by index throughout, so the order of a table is the order on
 * screen.
 */
#include "view/setting/PrinterRenderers.h"

#include "runtime/display/Graphics.h"
#include "runtime/value/Object.h"
#include "theme/Theme.h"
#include "util/DateUtils.h"

#include <algorithm>
#include <cmath>

namespace views {

namespace {

// Pads to two digits, so 7 gives "07"; a longer number is not cut.
QString two(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

// Takes a date value as it is and parses a string; anything else gives an invalid QDateTime, which
// clockTime shows as empty text.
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
    // The hour is read after conversion to local time. A local time of 00:05:09 gives "24:05:09",
    // while 13:05:09 stays "13:05:09".
    const QTime t = d.toLocalTime().time();
    const int hour = t.hour() == 0 ? 24 : t.hour();
    return two(hour) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second());
}

} // namespace

QString printerColumnText(const PrinterColumn& column, const rt::Value& row, int position)
{
    // Answered before the row is looked at, so a cell without a row still gets its number:
    // position 0 gives "1".
    if (column.format == PrinterColumn::Position)
        return QString::number(position + 1);
    auto o = row.asObject();
    if (!o || column.field.isEmpty())
        return QString();
    const rt::Value v = o->get(column.field);
    switch (column.format) {
    case PrinterColumn::Day: return DateUtils::format(v, DateUtils::dateformat);
    case PrinterColumn::ClockTime: return clockTime(v);
    // Without this test a missing field would go through toString() instead of leaving the cell
    // empty.
    default: return v.isNullOrUndefined() ? QString() : v.toString();
    }
}

// Scales the design widths to the given width and places the cells side by side from x = 0. With
// design widths 50, 80 and 120 and a width of 333, the scale is 1.332: the first two get 66 and
// 106 after rounding down, and the last gets 333 - 172 = 161. If there are fewer cells than
// columns, no cell takes the remainder.
void layoutPrinterColumns(const PrinterColumns& columns, const std::vector<ruvo::UIComponent*>& cells,
                          double width, double height)
{
    double design = 0;
    for (const auto& c : columns)
        design += c.width;
    // A table whose widths add up to 0 would otherwise divide by zero; with scale 0 the last
    // column gets the whole width.
    const double scale = design > 0 ? width / design : 0;
    double x = 0;
    for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
        // the last column takes what rounding left over
        const double w = i + 1 == columns.size() ? width - x : std::floor(columns[i].width * scale);
        cells[i]->setX(x);
        cells[i]->setY(0);
        // A negative total width would give negative cell widths; these are clamped to 0.
        cells[i]->setWidth(std::max(0.0, w));
        cells[i]->setHeight(height);
        x += w;
    }
}

// ---------------------------------------------------------------- row cells

PrinterColumnsRenderer::PrinterColumnsRenderer(const PrinterColumns& columns) : m_columns(columns)
{
    setWidth(400);
    setHeight(40);
}

void PrinterColumnsRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        auto c = rt::make<widgets::RendererItem>();
        c->setMouseChildren(false);
        m_cells.push_back(c);
        addChild(c);
    }
}

// Refreshes every cell from the current row, index and selection. The texts are computed anew each
// time, so a renderer given another row keeps nothing of the previous one.
void PrinterColumnsRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setLabel(printerColumnText(m_columns[i], m_data, m_index));
        m_cells[i]->setColor(m_selected ? 0xFFFFFF : 0x000000);
    }
}

void PrinterColumnsRenderer::setSelected(bool v)
{
    // Setting the same state again schedules no work.
    if (v == m_selected)
        return;
    ThemedItemRenderer::setSelected(v);
    // White text belongs to the blue background and black text to the white one. The colour is
    // applied in commitProperties, so that step must run again after the selection changes.
    invalidateProperties();
}

QStringList PrinterColumnsRenderer::texts() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

void PrinterColumnsRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    // Cleared first, since drawing commands add up and the old background and line would otherwise
    // remain.
    g.clear();
    g.beginFill(m_selected ? widgets::Theme::THEME_COLOR_BLUE : widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle(1, widgets::Theme::DEFAULT_COLOR_GRAY, 1);
    // For a height of 40 the line runs at 39.5 and so fills the pixel row from 39 to 40.
    g.moveTo(0, height() - 0.5);
    g.lineTo(width(), height() - 0.5);
    // Resets the line style so that later shapes are drawn without an outline.
    g.lineStyle();
    std::vector<ruvo::UIComponent*> cells;
    for (const auto& c : m_cells)
        cells.push_back(c.get());
    // The cells end one pixel above the bottom edge, which leaves the separator line visible.
    layoutPrinterColumns(m_columns, cells, width(), height() - 1);
}

// ---------------------------------------------------------------- headers

PrinterColumnsHeader::PrinterColumnsHeader(const PrinterColumns& columns) : m_columns(columns)
{
    setWidth(400);
    setHeight(40);
}

void PrinterColumnsHeader::createChildren()
{
    ruvo::UIComponent::createChildren();
    for (const auto& col : m_columns) {
        auto c = rt::make<widgets::RendererItemHeader>();
        c->setLabel(col.title);
        // Mouse events then go to the cell itself and not to the parts inside it.
        c->setMouseChildren(false);
        m_cells.push_back(c);
        addChild(c);
    }
}

QStringList PrinterColumnsHeader::texts() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

void PrinterColumnsHeader::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    std::vector<ruvo::UIComponent*> cells;
    for (const auto& c : m_cells)
        cells.push_back(c.get());
    layoutPrinterColumns(m_columns, cells, width(), height());
}

// ---------------------------------------------------------------- columns

const PrinterColumns& printerTabColumns()
{
    // Built on the first call and kept until the program ends, which the renderers need because
    // they store only a reference. The design widths add up to 880; only their proportions matter,
    // as the layout scales them.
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

const PrinterColumns& printLeftColumns()
{
    static const PrinterColumns c = {
        {QStringLiteral("序号"), QString(), PrinterColumn::Position, 50},
        {QStringLiteral("代码"), QStringLiteral("code"), PrinterColumn::Plain, 80},
        {QStringLiteral("描述"), QStringLiteral("descript"), PrinterColumn::Plain, 120},
    };
    return c;
}

const PrinterColumns& printRightColumns()
{
    // Here the creation time is shown as a time of day, while the printer tab shows its
    // modification time as a day.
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

} // namespace views
