/*
 * Draws a picker choice as a tile with a centred label and a corner arrow. createChildren makes
 * both children, commitProperties picks the text and updateDisplayList places them and colours the
 * label by selection.
 */
#include "renderer/HandListRenderer.h"

#include "renderer/ChoiceTile.h"
#include "renderer/ListCellSupport.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"
#include "ruvo/event/UIEvent.h"

namespace widgets {

HandListRenderer::HandListRenderer()
{
    setWidth(120);
    setHeight(45);
}

void HandListRenderer::createChildren()
{
    ThemedItemRenderer::createChildren();
    m_label = rt::make<ruvo::Label>();
    m_label->setFontSize(12);
    m_label->setTextAlign(QStringLiteral("center"));
    m_label->setMouseEnabled(false);
    addChild(m_label);
    m_arrow = rt::make<ruvo::Image>();
    // The path is static and read here, so changing it reaches only cells that create their
    // children later.
    m_arrow->setSource(arrowPath);
    // owned by this cell: the listener goes with it even if the picture outlives it
    m_arrow->addEventListener(ruvo::UIEvent::RESIZE, [this](rt::Event&) { invalidateDisplayList(); }, false, 0,
                              this);
    addChild(m_arrow);
}

void HandListRenderer::commitProperties()
{
    ThemedItemRenderer::commitProperties();
    QString t;
    // The label field wins over a plain string; data that offers neither clears the label.
    if (hasField(m_data, m_labelField))
        t = m_data.get(m_labelField).toString();
    else if (m_data.isString())
        t = m_data.asString();
    if (m_label)
        m_label->setText(t);
}

void HandListRenderer::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    drawChoiceTile(*this, m_selected);
    if (m_label) {
        m_label->setColor(m_selected ? 0xFFFFFF : 0x000000);
        m_label->setWidth(width());
        m_label->setHeight(height());
    }
    if (m_arrow) {
        // The position depends on the arrow's own size, which is why its RESIZE event asks for a
        // new layout.
        m_arrow->setX(width() - m_arrow->width());
        m_arrow->setY(height() - m_arrow->height() - 1);
    }
}

} // namespace widgets
