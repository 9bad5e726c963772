/*
 * Shows a table-map row as a filled tile with two centred labels. commitProperties sets the texts
 * from m_data, while updateDisplayList paints the face and places the labels for the current size
 * and selection.
 */
#include "renderer/ExtTableRenderer.h"

#include "entity/TableMapRow.h"
#include "ruvo/component/Label.h"
#include "runtime/display/Graphics.h"
#include "theme/Theme.h"

namespace widgets {

ExtTableRenderer::ExtTableRenderer()
{
    setWidth(110);
    setHeight(90);
}

QString ExtTableRenderer::codeText() const { return m_code ? m_code->text() : QString(); }

void ExtTableRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    for (auto* l : {&m_code, &m_descript}) {
        *l = rt::make<ruvo::Label>();
        (*l)->setTextAlign(QStringLiteral("center"));
        (*l)->setMouseEnabled(false);
        addChild(*l);
    }
    m_code->setFontSize(18);
    m_code->setBold(true);
    m_descript->setFontSize(12);
}

void ExtTableRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    // Data that is not an array counts as an empty place: both labels are blanked, so no text of
    // an earlier row remains.
    const bool row = m_data.isArray();
    const model::TableMapRow r(row ? m_data : rt::Value());
    m_code->setText(row ? r.tableCode() : QString());
    m_descript->setText(row ? r.tableDescript() : QString());
}

void ExtTableRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    auto& g = graphics();
    g.clear();
    // The return comes after clear(), so an emptied tile also loses its old face.
    if (!m_data.isArray())
        return;
    g.lineStyle(1, m_selected ? Theme::THEME_COLOR_BLUE : Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(m_selected ? Theme::THEME_COLOR_BLUE : 0x5CB85C, 1);
    g.drawRoundRect(0, 0, width(), height(), 10, 10);
    g.endFill();
    g.lineStyle();
    const unsigned ink = Theme::DEFAULT_COLOR_WHITE;
    m_code->setColor(ink);
    m_descript->setColor(ink);
    m_code->setWidth(width());
    m_code->setHeight(26);
    // The labels stand around the middle: at height 90 the code takes 19 to 45 and the description
    // 49 to 69.
    m_code->setY(height() / 2 - 26);
    m_descript->setWidth(width());
    m_descript->setHeight(20);
    m_descript->setY(height() / 2 + 4);
}

} // namespace widgets
