#include "renderer/ColumnCells.h"

#include "renderer/CellLists.h"
#include "renderer/ListCellSupport.h"
#include "runtime/value/Object.h"

#include <numeric>

namespace widgets {

namespace {

template <class Cell>
void placeCells(const std::vector<std::shared_ptr<Cell>>& cells, const std::vector<double>& weights, double w, double h)
{
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    double x = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double cw = sum > 0 && i < weights.size() ? w * weights[i] / sum : 0;
        cells[i]->setX(x);
        cells[i]->setWidth(cw);
        cells[i]->setHeight(h);
        x += cw;
    }
}

} // namespace

ColumnHeaderRenderer::ColumnHeaderRenderer()
{
    setWidth(600);
    setHeight(40);
}

QStringList ColumnHeaderRenderer::shownTitles() const { return cellLabels(m_cells); }

void ColumnHeaderRenderer::commitProperties()
{
    ruvo::UIComponent::commitProperties();
    const QStringList t = titles();
    while (m_cells.size() < static_cast<std::size_t>(t.size())) {
        auto c = rt::make<RendererItemHeader>();
        c->setMouseEnabled(false);
        addChild(c);
        m_cells.push_back(c);
    }
    for (int i = 0; i < t.size(); ++i)
        m_cells[i]->setLabel(t[i]);
    invalidateDisplayList();
}

void ColumnHeaderRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    placeCells(m_cells, weights(), width(), height());
}

ColumnRowRenderer::ColumnRowRenderer()
{
    setWidth(600);
    setHeight(40);
}

bool ColumnRowRenderer::isFiller() const { return !m_data.asObject(); }

QString ColumnRowRenderer::field(const QString& name) const
{
    if (!hasField(m_data, name))
        return QString();
    const rt::Value v = m_data.get(name);
    return v.isNullOrUndefined() ? QString() : v.toString();
}

QStringList ColumnRowRenderer::shownTexts() const { return cellLabels(m_cells); }

void ColumnRowRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    const std::size_t n = weights().size();
    while (m_cells.size() < n) {
        auto c = rt::make<RendererItem>();
        c->setMouseEnabled(false);
        addChild(c);
        m_cells.push_back(c);
    }
    const QStringList t = isFiller() ? QStringList() : texts();
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setLabel(static_cast<qsizetype>(i) < t.size() ? t[static_cast<qsizetype>(i)] : QString());
    invalidateDisplayList();
}

void ColumnRowRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    fillSelected(graphics(), width(), height(), m_selected);
    drawSeparator(graphics(), width(), height());
    placeCells(m_cells, weights(), width(), height());
}

} // namespace widgets
