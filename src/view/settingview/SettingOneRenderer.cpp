/*
 * Draws one tile from a row's descript, itemClear and itemNum. createChildren makes the two
 * labels, commitProperties puts text and colours into them, and updateDisplayList paints the
 * border and the badge's background and places the labels. The badge label's visibility links the
 * last two: the red box is painted only while that label is visible.
 */
#include "view/settingview/SettingOneRenderer.h"

#include "runtime/display/Graphics.h"
#include "ruvo/component/Label.h"
#include "theme/Theme.h"
#include "view/settingview/SoldOutItems.h"

#include <cmath>

namespace views {

namespace {
constexpr unsigned kRed = 0xFF0000;
}

void SettingOneRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    m_name = rt::make<ruvo::Label>();
    m_name->setFontSize(13);
    m_name->setTextAlign(QStringLiteral("center"));
    m_name->setWordWrap(true);
    // Neither label takes the mouse, so a press on the text counts as a press on the tile.
    m_name->setMouseEnabled(false);
    addChild(m_name);
    m_badge = rt::make<ruvo::Label>();
    m_badge->setFontSize(11);
    m_badge->setTextAlign(QStringLiteral("center"));
    m_badge->setColor(0xFFFFFF);
    m_badge->setMouseEnabled(false);
    addChild(m_badge);
}

void SettingOneRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    // Data can be set before the labels exist; there is nothing to fill then.
    if (!m_name)
        return;
    m_name->setText(soldout::text(m_data.get(QStringLiteral("descript"))));
    m_name->setColor(m_data.get(QStringLiteral("itemClear")).toBool() ? kRed : 0x000000);
    const QString left = soldout::text(m_data.get(QStringLiteral("itemNum")));
    QString badge;
    // Zero is a quantity like others and gets a badge "0"; only an empty text and exactly "-1"
    // give none.
    if (!left.isEmpty() && left != QLatin1String("-1")) {
        const double n = rt::Value(left).toNumber();
        // The fraction is cut, not rounded: "3.7" shows 3. Text that is no finite number is shown
        // unchanged.
        badge = std::isfinite(n) ? QString::number(qint64(std::trunc(n))) : left;
    }
    m_badge->setText(badge);
    m_badge->setVisible(!badge.isEmpty());
    // The badge may have appeared or gone, so its painted background has to be redrawn as well.
    invalidateDisplayList();
}

QString SettingOneRenderer::name() const { return m_name ? m_name->text() : QString(); }
// A hidden badge reads as empty, as does a tile whose labels are not yet created.
QString SettingOneRenderer::badge() const { return m_badge && m_badge->visible() ? m_badge->text() : QString(); }
unsigned SettingOneRenderer::nameColor() const { return m_name ? m_name->color() : 0; }

void SettingOneRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    // A cell without data stays blank, because the old drawing has already been cleared.
    if (m_data.isNullOrUndefined())
        return;
    g.lineStyle(m_selected ? 2 : 1, m_selected ? widgets::Theme::THEME_COLOR_BLUE : widgets::Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(widgets::Theme::DEFAULT_COLOR_WHITE, 1);
    // Inset by 1 on each side, so the 2-wide border of a chosen tile is not cut at the edge.
    g.drawRoundRect(1, 1, width() - 2, height() - 2, 8, 8);
    g.endFill();
    // Ends the border's line style, so the badge below is filled without an outline.
    g.lineStyle();
    m_name->setX(2);
    m_name->setWidth(std::max(0.0, width() - 4));
    m_name->setHeight(36);
    // Centres the 36-high name: a tile 80 high puts it at 22, and one lower than 36 puts it at 0.
    m_name->setY(std::max(0.0, (height() - 36) / 2));
    if (m_badge->visible()) {
        const double w = 26, h = 16;
        g.beginFill(kRed, 1);
        // Sits 2 from the right edge: on a tile 120 wide the box starts at 92 and ends at 118.
        g.drawRoundRect(width() - w - 2, 2, w, h, 8, 8);
        g.endFill();
        m_badge->setX(width() - w - 2);
        m_badge->setY(1);
        m_badge->setWidth(w);
        m_badge->setHeight(h);
    }
}

} // namespace views
