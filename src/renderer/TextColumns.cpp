/*
 * Builds rows and a header from column descriptions, with one shared layout so that titles stand
 * over their texts when both get the same columns and width. A description supplies the text and
 * red functions that commitProperties() calls for a row, and the event type that a title click
 * sends. layoutColumns() scales the design widths to the real width.
 */
#include "renderer/TextColumns.h"

#include "renderer/ListCellSupport.h"
#include "runtime/events/MouseEvent.h"

#include <cmath>

namespace widgets {

TextColumn fieldColumn(const QString& title, double width, const QString& field)
{
    // The field name is captured by value because the function outlives this call.
    return {title, width, [field](const rt::Value& row, int) { return fieldText(row, field); }, {}, {}};
}

void layoutColumns(const std::vector<double>& widths, const std::vector<ruvo::UIComponent*>& cells, double width,
                   double height)
{
    double design = 0;
    for (const double w : widths)
        design += w;
    const double scale = design > 0 ? width / design : 0;
    double x = 0;
    for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
        // The last width takes what rounding down left over, so the row is filled exactly: widths
        // 1, 1, 1 over 100 give 33, 33 and 34. A design total of 0 leaves the whole width to the
        // last column.
        const double w = i + 1 == widths.size() ? width - x : std::floor(widths[i] * scale);
        cells[i]->setX(x);
        cells[i]->setY(0);
        cells[i]->setWidth(std::max(0.0, w));
        cells[i]->setHeight(height);
        x += w;
    }
}

void layoutTextColumns(const TextColumns& columns, const std::vector<ruvo::UIComponent*>& cells, double width,
                       double height)
{
    std::vector<double> widths;
    for (const auto& c : columns)
        widths.push_back(c.width);
    layoutColumns(widths, cells, width, height);
}

// ---------------------------------------------------------------- rows

TextColumnsRenderer::TextColumnsRenderer(const TextColumns& columns, double fontSize)
    : m_columns(columns), m_fontSize(fontSize)
{
    setHeight(36);
}

void TextColumnsRenderer::createChildren()
{
    TabularRow::createChildren();
    addCells(m_columns.size(), {.takesPointer = false, .fontSize = int(m_fontSize)});
    m_red.assign(m_columns.size(), false);
}

void TextColumnsRenderer::commitProperties()
{
    TabularRow::commitProperties();
    const bool filled = m_data.isObject();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const auto& col = m_columns[i];
        // Both functions are optional and run only for an object row; without them the cell is
        // black or blank.
        m_red[i] = filled && col.red && col.red(m_data);
        showCell(i, filled && col.text ? col.text(m_data, m_index) : QString(), m_red[i] ? 0xFF0000 : 0x000000);
    }
    // a cell past the end cannot be chosen
    setMouseEnabled(filled);
}

bool TextColumnsRenderer::redAt(int column) const
{
    // False for a column out of range, and for any column before createChildren() has sized m_red.
    return column >= 0 && std::size_t(column) < m_red.size() && m_red[std::size_t(column)];
}

void TextColumnsRenderer::layoutCells(double width, double height)
{
    layoutTextColumns(m_columns, cellPointers(), width, height);
}

void TextColumnsRenderer::updateDisplayList()
{
    TabularRow::updateDisplayList();
    drawMarks();
}

// ---------------------------------------------------------------- header

TextColumnsHeader::TextColumnsHeader(const TextColumns& columns) : m_columns(columns) { setHeight(30); }

void TextColumnsHeader::createChildren()
{
    TabularHeader::createChildren();
    for (const auto& col : m_columns) {
        const QString type = col.clickEvent;
        addTitleCell(col.title).addEventListener(rt::MouseEvent::CLICK, [this, type](rt::Event&) {
            // Set before either event goes out, so it is current when the listeners run. A column
            // without a type sends HEADER_CLICK alone.
            m_lastClick = type;
            if (!type.isEmpty())
                dispatchEvent(std::make_shared<rt::Event>(type));
            dispatchEvent(std::make_shared<rt::Event>(HEADER_CLICK));
        });
    }
}

void TextColumnsHeader::layoutCells(double width, double height)
{
    layoutTextColumns(m_columns, cellPointers(), width, height);
}

} // namespace widgets
