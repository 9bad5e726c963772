/*
 * Draws one special request as two cells, a name and a remark, on top of the row handling of
 * TabularRow. createChildren puts the cells into m_cells in the order that commitProperties and
 * layoutCells index them, so 0 must stay the name and 1 the remark.
 */
#include "view/pmsview/PmsQuerySpecialsRenderer.h"

#include "renderer/RendererItem2.h"
#include "ruvo/component/Label.h"

namespace views {

namespace {

// A framed label cell whose text starts at its left edge.
class LeftAlignedCell : public widgets::RendererItem2 {
public:
    LeftAlignedCell() { setTextAlign(QStringLiteral("left")); }

protected:
    void updateDisplayList() override
    {
        // The base layout runs first, and the label is placed afterwards so that this position
        // stands. The text keeps 8 free on both sides.
        widgets::RendererItem2::updateDisplayList();
        if (auto* l = caption()) {
            l->setTextAlign(QStringLiteral("left"));
            l->setX(8);
            l->setWidth(std::max(0.0, width() - 16));
        }
    }
};

// A row that is no object and a missing or null field both give an empty text, so a blank line
// shows nothing.
QString textOf(const rt::Value& row, const char* name)
{
    const rt::Value v = row.asObject() ? row.get(QString::fromLatin1(name)) : rt::Value();
    return v.isNullOrUndefined() ? QString() : v.toString();
}

} // namespace

PmsQuerySpecialsRenderer::PmsQuerySpecialsRenderer()
{
    setWidth(560);
    setHeight(HEIGHT);
}

void PmsQuerySpecialsRenderer::createChildren()
{
    TabularRow::createChildren();
    auto name = rt::make<widgets::RendererItem2>();
    name->setBold(true);
    name->setFontSize(16);
    auto remark = rt::make<LeftAlignedCell>();
    for (const std::shared_ptr<widgets::RendererItem>& c : {std::shared_ptr<widgets::RendererItem>(name),
                                                            std::shared_ptr<widgets::RendererItem>(remark)}) {
        // The cells take no mouse input, which leaves clicks to the row.
        c->setMouseChildren(false);
        c->setMouseEnabled(false);
        m_cells.push_back(c);
        addChild(c);
    }
}

void PmsQuerySpecialsRenderer::commitProperties()
{
    TabularRow::commitProperties();
    showCell(0, textOf(m_data, "descript"));
    showCell(1, textOf(m_data, "remark"));
}

void PmsQuerySpecialsRenderer::layoutCells(double width, double height)
{
    m_cells[0]->setX(0);
    m_cells[0]->setY(0);
    m_cells[0]->setWidth(NAME_WIDTH);
    m_cells[0]->setHeight(height);
    m_cells[1]->setX(NAME_WIDTH);
    m_cells[1]->setY(0);
    // At the default width of 560 the remark gets 410; a row narrower than the name gives 0, not a
    // negative width.
    m_cells[1]->setWidth(std::max(0.0, width - NAME_WIDTH));
    m_cells[1]->setHeight(height);
}

} // namespace views
