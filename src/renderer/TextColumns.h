#pragma once
// Tabular rows of text: one caption per column in a header row (white on
// the theme blue) and one text per column in each row cell, columns laid
// out over the width in proportion to their design widths. A row cell past
// the end of its list shows nothing; the chosen row is filled in the theme
// blue. A column may draw its text in red for some rows, and a header cell
// may send a plain event of its own when clicked.

#include "renderer/ListCellSupport.h"
#include "renderer/TabularHeader.h"
#include "renderer/TabularRow.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace widgets {

struct TextColumn {
    QString title;
    double width = 0;
    // The text for the row's record; `index` counts from 0 over the whole list.
    std::function<QString(const rt::Value& row, int index)> text;
    std::function<bool(const rt::Value& row)> red;
    QString clickEvent; // sent by the header cell; empty: none
};
using TextColumns = std::vector<TextColumn>;

// A column showing one field as it stands.
TextColumn fieldColumn(const QString& title, double width, const QString& field);

class TextColumnsRenderer : public TabularRow {
public:
    explicit TextColumnsRenderer(const TextColumns& columns, double fontSize = 12);
    bool redAt(int column) const;

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void layoutCells(double width, double height) override;
    // Drawn over the row after the background (a mark of the row's own).
    virtual void drawMarks() {}

private:
    const TextColumns& m_columns;
    double m_fontSize;
    std::vector<bool> m_red;
};

class TextColumnsHeader : public TabularHeader {
public:
    // Sent after any cell's own event, for every click on a cell.
    static inline const QString HEADER_CLICK = QStringLiteral("headerClick");
    explicit TextColumnsHeader(const TextColumns& columns);
    // The own event of the cell clicked last ("" for a cell without one).
    QString lastClickEvent() const { return m_lastClick; }

protected:
    void createChildren() override;
    void layoutCells(double width, double height) override;

private:
    const TextColumns& m_columns;
    QString m_lastClick;
};

// Places the cells side by side over the width, in proportion to the design
// widths; the last cell takes what rounding left over.
void layoutColumns(const std::vector<double>& widths, const std::vector<ruvo::UIComponent*>& cells, double width,
                   double height);
void layoutTextColumns(const TextColumns& columns, const std::vector<ruvo::UIComponent*>& cells, double width,
                       double height);

} // namespace widgets
