/*
 * Computes child positions for the row, column, wrapping row and grid arrangements. Each run reads
 * the children's current sizes, writes their x and y, and leaves the needed size in layoutWidth
 * and layoutHeight. The row and the column add up their whole run first and then align it as one
 * block, while the grid takes its cell size from the largest child. LayoutBase::updateDisplayList
 * starts a run only when there is a target, which is why the target is not checked again here.
 */
#include <algorithm>
#include <cmath>

#include "ruvo/core/Internal.h"
#include "ruvo/core/UIComponent.h"
#include "ruvo/layout/PaddedLayout.h"

namespace ruvo {

double AlignedLayout::alignedX(double space, double size) const
{
    // Centring ignores the paddings: a size of 40 in a space of 100 starts at 30. With "right" and
    // a right padding of 5 it starts at 55. Other values, "justify" included, fall through to the
    // left padding.
    if (m_horizontalAlgin == QLatin1String("center"))
        return (space - size) / 2;
    if (m_horizontalAlgin == QLatin1String("right"))
        return space - m_paddingRight - size;
    return m_paddingLeft;
}

double AlignedLayout::alignedY(double space, double size) const
{
    if (m_verticalAlgin == QLatin1String("middle"))
        return (space - size) / 2;
    if (m_verticalAlgin == QLatin1String("bottom"))
        return space - m_paddingBottom - size;
    return m_paddingTop;
}

void HorizontalLayout::updateLayout()
{
    UIComponent* t = target();
    layoutWidth = m_paddingLeft + m_paddingRight;
    layoutHeight = m_paddingTop + m_paddingBottom;
    const auto items = componentChildren();
    double total = 0;
    // Widths 50 and 30 at indices 0 and 1 with a gap of 10 make a total of 90.
    for (const auto& it : items)
        total += it.component->width() + (it.index != 0 ? m_gap : 0.0);
    double x = alignedX(t->width(), total);
    double tallest = 0;
    for (const auto& it : items) {
        UIComponent* c = it.component;
        const double ch = c->height();
        c->setX(x);
        // Each child is aligned by its own height, so children of different heights can start at
        // different y.
        c->setY(alignedY(t->height(), ch));
        x += c->width() + m_gap;
        tallest = std::max(tallest, ch);
    }
    layoutWidth += total;
    layoutHeight += tallest;
}

void VerticalLayout::updateLayout()
{
    UIComponent* t = target();
    layoutWidth = m_paddingLeft + m_paddingRight;
    layoutHeight = m_paddingTop + m_paddingBottom;
    const auto items = componentChildren();
    double total = 0;
    for (const auto& it : items)
        total += it.component->height() + (it.index != 0 ? m_gap : 0.0);
    double y = alignedY(t->height(), total);
    double widest = 0;
    for (const auto& it : items) {
        UIComponent* c = it.component;
        const double cw = c->width();
        // Across the column each child is aligned on its own; only y follows the common run.
        c->setX(alignedX(t->width(), cw));
        c->setY(y);
        y += c->height() + m_gap;
        widest = std::max(widest, cw);
    }
    layoutWidth += widest;
    layoutHeight += total;
}

void HorizontalOrderLayout::updateLayout()
{
    UIComponent* t = target();
    double x = m_paddingLeft;
    double y = m_paddingTop;
    double rowHeight = 0;
    const double tw = t->width();
    layoutWidth = tw;
    for (const auto& it : componentChildren()) {
        UIComponent* c = it.component;
        const double cw = c->width();
        // The comparison includes equality, so a child that would end exactly at the right padding
        // also wraps. With a width of 100, no padding, a gap of 10 and children 40 wide, the first
        // two sit at 0 and 50, and the third, at 100, moves to the next row.
        if (x + cw + m_paddingRight >= tw) {
            x = m_paddingLeft;
            y += rowHeight + m_gap;
            rowHeight = 0;
        }
        c->setX(x);
        c->setY(y);
        rowHeight = std::max(rowHeight, c->height());
        x += cw + m_gap;
    }
    // y is still the top of the last row, so that row's height is added here.
    layoutHeight = y + rowHeight + m_paddingBottom;
}

void TileLayout::updateLayout()
{
    UIComponent* t = target();
    // Columns win when both counts are positive. With neither set, one column is stored, so
    // columns() reports 1 from then on.
    if (m_columns > 0)
        m_fillByColumns = false;
    else if (m_rows > 0)
        m_fillByColumns = true;
    else {
        setColumns(1);
        m_fillByColumns = false;
    }
    const auto items = componentChildren();
    double cellW = 0, cellH = 0;
    for (const auto& it : items) {
        cellW = std::max(cellW, it.component->width());
        cellH = std::max(cellH, it.component->height());
    }
    // Counts all display children, because cells are assigned by display index and a child that is
    // no component still takes one.
    const int n = displayChildCount();
    int realColumns, realRows;
    if (!m_fillByColumns) {
        realColumns = m_columns;
        // Rounds up so that a partly filled row counts: 7 children in 3 columns need 3 rows.
        realRows = int(std::ceil(double(n) / m_columns));
    } else {
        realRows = m_rows;
        realColumns = int(std::ceil(double(n) / m_rows));
    }
    double totalW = cellW * realColumns + (realColumns - 1) * m_gap;
    double totalH = cellH * realRows + (realRows - 1) * m_gap;
    const bool justifyW = m_horizontalAlgin == QLatin1String("justify");
    const bool justifyH = m_verticalAlgin == QLatin1String("justify");
    if (justifyW) {
        totalW = t->width() - m_paddingLeft - m_paddingRight;
        // A target 320 wide with paddings of 10, 3 columns and a gap of 15 leaves 300, so each
        // cell is (300 - 30) / 3 = 90 wide.
        cellW = realColumns > 0 ? (totalW - (realColumns - 1) * m_gap) / realColumns : 0;
    }
    if (justifyH) {
        totalH = t->height() - m_paddingTop - m_paddingBottom;
        cellH = realRows > 0 ? (totalH - (realRows - 1) * m_gap) / realRows : 0;
    }
    layoutWidth = m_paddingLeft + m_paddingRight + totalW;
    layoutHeight = m_paddingTop + m_paddingBottom + totalH;
    const double ox = alignedX(t->width(), totalW);
    const double oy = alignedY(t->height(), totalH);
    for (const auto& it : items) {
        const int i = it.index;
        int col, row;
        if (!m_fillByColumns) {
            // With 3 columns, index 5 lands in column 2 of row 1. Filled by columns with 3 rows,
            // it lands in column 1, row 2.
            col = i % realColumns;
            row = i / realColumns;
        } else {
            col = i / realRows;
            row = i % realRows;
        }
        UIComponent* c = it.component;
        c->setX(ox + col * (cellW + m_gap));
        c->setY(oy + row * (cellH + m_gap));
        if (justifyW) {
            internal::_width(*c) = cellW; // direct write: no resize notice back to the container
            // The direct write bypasses the setter, so the child's own measuring and redrawing are
            // requested by hand.
            c->invalidateSize();
            c->invalidateDisplayList();
        }
        if (justifyH) {
            internal::_height(*c) = cellH;
            c->invalidateSize();
            c->invalidateDisplayList();
        }
    }
}

} // namespace ruvo
