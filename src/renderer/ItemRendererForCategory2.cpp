/*
 * Shows a menu entry at one of two levels. commitProperties decides the level from the data and
 * keeps it in m_child, which then sets font size, indent and colour; updateDisplayList also lets
 * the selection override the text colour.
 */
#include "renderer/ItemRendererForCategory2.h"

#include "renderer/ListCellSupport.h"
#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

ItemRendererForCategory2::ItemRendererForCategory2()
{
    setWidth(140);
    setHeight(40);
}

QString ItemRendererForCategory2::text() const { return m_label ? m_label->text() : QString(); }

void ItemRendererForCategory2::createChildren()
{
    ThemedItemRenderer::createChildren();
    m_label = rt::make<ruvo::Label>();
    m_label->setBold(true);
    m_label->setMouseEnabled(false);
    addChild(m_label);
}

void ItemRendererForCategory2::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    // An entry is a child when its pluCode is not empty, whatever its other fields hold.
    m_child = !fieldText(m_data, QStringLiteral("pluCode")).isEmpty();
    m_label->setText(fieldText(m_data, QStringLiteral("descript")));
    m_label->setFontSize(m_child ? 12 : 14);
    invalidateDisplayList();
}

void ItemRendererForCategory2::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    // Unselected entries are filled with alpha 0, so the background behind the cell shows through.
    g.beginFill(m_selected ? Theme::THEME_COLOR_BLUE : Theme::DEFAULT_COLOR_WHITE, m_selected ? 1 : 0);
    g.drawRoundRect(0, 0, width(), height(), 10, 10);
    g.endFill();
    m_label->setColor(m_selected ? Theme::DEFAULT_COLOR_WHITE : (m_child ? 0x000080 : Theme::DEFAULT_COLOR_BLACK));
    m_label->setX(m_child ? 30 : 10);
    // Reads the x set just above, so the order matters: at width 140 a child gets 106 and other
    // entries 126, leaving 4 free at the right.
    m_label->setWidth(std::max(0.0, width() - m_label->x() - 4));
    m_label->setHeight(22);
    m_label->setY((height() - 22) / 2);
}

} // namespace widgets
