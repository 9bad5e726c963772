#pragma once
// The tile of one table: draws a full row of the table map (code, note,
// description, the state's colours and the bill's marks). The table map and
// every table picker use it. A tile redraws only when what it shows changed:
// a new row with the same shown texts, or a selection it already shows,
// costs nothing.

#include "entity/TableMapRow.h"
#include "renderer/ThemedItemRenderer.h"

#include <QStringList>

namespace ruvo {
class Image;
class Label;
}

class TableListRenderer : public widgets::ThemedItemRenderer {
public:
    // The face drawn under the labels, first match wins.
    enum class Face { Selected, LinkGroup, Body };

    TableListRenderer();

    void setData(const rt::Value& v) override;
    void setSelected(bool v) override;
    void setIndex(int v) override { m_index = v; }
    void setLabelField(const QString& v) override { m_labelField = v; }

    // The selected table's link group changed: redraws when this tile's
    // grey highlight follows it.
    void linkGroupChanged();

    const model::TableMapRow& row() const { return m_row; }
    QString codeText() const;
    QString descriptText() const;
    // What the last drawing showed.
    Face face() const { return m_face; }
    unsigned bodyColor() const { return m_body; }
    unsigned bandColor() const { return m_band; }
    bool labelsRed() const { return m_red; }
    // The icons shown, by file name, left to right.
    QStringList icons() const;
    // How many times the tile drew itself (the benchmarks read it).
    int drawCount() const { return m_draws; }

    QString debugText() const override { return codeText(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

private:
    bool greyed() const;
    // The texts of the positions the tile shows.
    QStringList shownCells() const;

    model::TableMapRow m_row;
    QStringList m_shown;
    std::shared_ptr<ruvo::Label> m_code, m_descript;
    std::shared_ptr<ruvo::Image> m_mark, m_printed, m_timed, m_link;
    Face m_face = Face::Body;
    unsigned m_body = 0, m_band = 0;
    bool m_red = false;
    bool m_drawnGrey = false;
    int m_draws = 0;
};
