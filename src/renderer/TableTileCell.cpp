/*
 * Holds the two labels and two colours of a picker tile and paints them. A subclass pushes values
 * in through setTexts() and setColours(), which both ask for a redraw; updateDisplayList() then
 * clears the graphics and picks the face by drawnSelected(). Because of that clear, a subclass
 * that draws extras has to do so after calling the base version.
 */
#include "renderer/TableTileCell.h"

#include "runtime/core/Make.h"
#include "runtime/display/Graphics.h"
#include "ruvo/component/Label.h"
#include "theme/Theme.h"

namespace widgets {

namespace {
constexpr double kBand = 25;
constexpr double kCorner = 10;
} // namespace

TableTileCell::TableTileCell()
{
    setWidth(100);
    setHeight(100);
}

void TableTileCell::createChildren()
{
    ThemedItemRenderer::createChildren();
    // the whole tile takes the clicks
    setMouseChildren(false);
    m_code = rt::make<ruvo::Label>();
    m_code->setFontSize(14);
    m_code->setTextAlign(QStringLiteral("center"));
    addChild(m_code);
    m_descript = rt::make<ruvo::Label>();
    m_descript->setFontSize(13);
    m_descript->setColor(Theme::DEFAULT_COLOR_WHITE);
    m_descript->setTextAlign(QStringLiteral("center"));
    addChild(m_descript);
}

QString TableTileCell::codeText() const { return m_code ? m_code->text() : QString(); }
QString TableTileCell::descriptText() const { return m_descript ? m_descript->text() : QString(); }

// Texts given before createChildren() has made the labels are dropped, not kept for later, so call
// this afterwards, for instance from commitProperties().
void TableTileCell::setTexts(const QString& code, const QString& descript)
{
    if (m_code)
        m_code->setText(code);
    if (m_descript)
        m_descript->setText(descript);
    invalidateDisplayList();
}

void TableTileCell::setColours(unsigned body, unsigned band)
{
    m_body = body;
    m_band = band;
    invalidateDisplayList();
}

void TableTileCell::updateDisplayList()
{
    ThemedItemRenderer::updateDisplayList();
    const double w = width(), h = height();
    auto& g = graphics();
    g.clear();
    if (drawnSelected()) {
        g.lineStyle(2, Theme::TABLE_STATUS_SELECT_BORDER_BLUE, 1);
        g.beginFill(Theme::TABLE_STATUS_SELECT_COLOR_BLUE, 1);
        g.drawRoundRect(1, 1, w - 2, h - 2, kCorner, kCorner);
        g.endFill();
        g.lineStyle();
    } else {
        g.beginFill(m_body, 1);
        g.drawRoundRect(0, 0, w, h, kCorner, kCorner);
        g.endFill();
        // the band's lower corners follow the tile's
        g.beginFill(m_band, 1);
        // drawRoundRect takes the full width of the corner ellipse while this call takes radii,
        // hence half of kCorner.
        g.drawRoundRectComplex(0, h - kBand, w, kBand, 0, 0, kCorner / 2, kCorner / 2);
        g.endFill();
    }
    if (m_code) {
        m_code->setWidth(w);
        m_code->setHeight(22);
        // Centres the code in the part above the band: at height 100, (100 - 25 - 22) / 2 = 26.5.
        m_code->setY((h - kBand - 22) / 2);
    }
    if (m_descript) {
        m_descript->setWidth(w);
        m_descript->setHeight(20);
        m_descript->setY(h - kBand + 3);
    }
}

} // namespace widgets
