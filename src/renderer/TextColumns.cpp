#include "renderer/TextColumns.h"

#include "renderer/ListCellSupport.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/MouseEvent.h"
#include "theme/Theme.h"

#include <cmath>

namespace widgets {

TextColumn fieldColumn(const QString& title, double width, const QString& field)
{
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
    ThemedItemRenderer::createChildren();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        auto c = rt::make<RendererItem>();
        c->setMouseChildren(false);
        c->setMouseEnabled(false);
        c->setFontSize(int(m_fontSize));
        m_cells.push_back(c);
        addChild(c);
    }
    m_red.assign(m_columns.size(), false);
}

void TextColumnsRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    const bool filled = m_data.isObject();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const auto& col = m_columns[i];
        m_red[i] = filled && col.red && col.red(m_data);
        m_cells[i]->setLabel(filled && col.text ? col.text(m_data, m_index) : QString());
        m_cells[i]->setColor(m_selected ? 0xFFFFFF : m_red[i] ? 0xFF0000 : 0x000000);
    }
    // a cell past the end cannot be chosen
    setMouseEnabled(filled);
}

void TextColumnsRenderer::setSelected(bool v)
{
    if (v == m_selected)
        return;
    ThemedItemRenderer::setSelected(v);
    invalidateProperties();
}

QStringList TextColumnsRenderer::texts() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

bool TextColumnsRenderer::redAt(int column) const
{
    return column >= 0 && std::size_t(column) < m_red.size() && m_red[std::size_t(column)];
}

void TextColumnsRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.beginFill(m_selected ? Theme::THEME_COLOR_BLUE : Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRect(0, 0, width(), height());
    g.endFill();
    g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.moveTo(0, height() - 0.5);
    g.lineTo(width(), height() - 0.5);
    g.lineStyle();
    std::vector<ruvo::UIComponent*> cells;
    for (const auto& c : m_cells)
        cells.push_back(c.get());
    layoutTextColumns(m_columns, cells, width(), height() - 1);
    drawMarks();
}

// ---------------------------------------------------------------- header

TextColumnsHeader::TextColumnsHeader(const TextColumns& columns) : m_columns(columns) { setHeight(30); }

void TextColumnsHeader::createChildren()
{
    ruvo::UIComponent::createChildren();
    for (const auto& col : m_columns) {
        auto c = rt::make<RendererItemHeader>();
        c->setLabel(col.title);
        c->setMouseChildren(false);
        const QString type = col.clickEvent;
        c->addEventListener(rt::MouseEvent::CLICK, [this, type](rt::Event&) {
            m_lastClick = type;
            if (!type.isEmpty())
                dispatchEvent(std::make_shared<rt::Event>(type));
            dispatchEvent(std::make_shared<rt::Event>(HEADER_CLICK));
        });
        m_cells.push_back(c);
        addChild(c);
    }
}

QStringList TextColumnsHeader::texts() const
{
    QStringList out;
    for (const auto& c : m_cells)
        out << c->label();
    return out;
}

void TextColumnsHeader::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    std::vector<ruvo::UIComponent*> cells;
    for (const auto& c : m_cells)
        cells.push_back(c.get());
    layoutTextColumns(m_columns, cells, width(), height());
}

} // namespace widgets
