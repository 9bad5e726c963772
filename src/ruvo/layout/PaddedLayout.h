#pragma once

#include <QString>

#include "ruvo/layout/LayoutBase.h"

namespace ruvo {

// Paddings and gap shared by the row, column, flow and grid layouts. Every setter
// asks the target for a new arrangement, also for an unchanged value.
class PaddedLayout : public LayoutBase {
public:
    double paddingLeft() const { return m_paddingLeft; }
    void setPaddingLeft(double v) { m_paddingLeft = v; invalidateTarget(); }
    double paddingTop() const { return m_paddingTop; }
    void setPaddingTop(double v) { m_paddingTop = v; invalidateTarget(); }
    double paddingRight() const { return m_paddingRight; }
    void setPaddingRight(double v) { m_paddingRight = v; invalidateTarget(); }
    double paddingBottom() const { return m_paddingBottom; }
    void setPaddingBottom(double v) { m_paddingBottom = v; invalidateTarget(); }
    double gap() const { return m_gap; }
    void setGap(double v) { m_gap = v; invalidateTarget(); }

protected:
    double m_paddingLeft = 0, m_paddingTop = 0, m_paddingRight = 0, m_paddingBottom = 0, m_gap = 0;
};

// Adds the two alignments (spelled as the rest of the toolkit spells them).
class AlignedLayout : public PaddedLayout {
public:
    QString horizontalAlgin() const { return m_horizontalAlgin; }
    void setHorizontalAlgin(const QString& v) { m_horizontalAlgin = v; invalidateTarget(); }
    QString verticalAlgin() const { return m_verticalAlgin; }
    void setVerticalAlgin(const QString& v) { m_verticalAlgin = v; invalidateTarget(); }

protected:
    // Where a run `size` wide (high) starts inside a target `space` wide (high) under
    // the alignment: centred over the whole space, against the far padding, or
    // after the near padding.
    double alignedX(double space, double size) const;
    double alignedY(double space, double size) const;

    QString m_horizontalAlgin = QStringLiteral("left");
    QString m_verticalAlgin = QStringLiteral("top");
};

// One row, left to right.
class HorizontalLayout : public AlignedLayout {
protected:
    void updateLayout() override;
};

// One column, top to bottom.
class VerticalLayout : public AlignedLayout {
protected:
    void updateLayout() override;
};

// A row that wraps onto further rows; needs a target of explicit width.
class HorizontalOrderLayout : public PaddedLayout {
protected:
    void updateLayout() override;
};

// A grid of equal cells, filled by rows (columns set) or by columns (rows set).
class TileLayout : public AlignedLayout {
public:
    int columns() const { return m_columns; }
    void setColumns(int v) { if (v == m_columns) return; m_columns = v; invalidateTarget(); }
    int rows() const { return m_rows; }
    void setRows(int v) { if (v == m_rows) return; m_rows = v; invalidateTarget(); }

protected:
    void updateLayout() override;

private:
    int m_columns = 0;
    int m_rows = 0;
    bool m_fillByColumns = false;
};

} // namespace ruvo
