/*
 * Shows a result text as a picture: the label chooses a file name, and the picture is centred in
 * place of the caption. The label may be set before or after the children exist, so m_file keeps
 * the choice until it can be applied.
 */
#include "renderer/RendererItemForIndicate.h"

#include "component/WidgetServices.h"
#include "ruvo/component/Image.h"
#include "ruvo/component/Label.h"

namespace widgets {

void RendererItemForIndicate::setLabel(const QString& v)
{
    RendererItem::setLabel(v);
    // Any text other than these two leaves the name empty, which hides the picture.
    m_file = v == QStringLiteral("成功")   ? QStringLiteral("green3.png")
             : v == QStringLiteral("失败") ? QStringLiteral("green1.png")
                                          : QString();
    if (m_picture) {
        m_picture->setVisible(!m_file.isEmpty());
        if (!m_file.isEmpty())
            m_picture->setSource(WidgetServices::get().getFileUrl(m_file));
    }
}

void RendererItemForIndicate::createChildren()
{
    RendererItem::createChildren();
    m_picture = rt::make<ruvo::Image>();
    m_picture->setWidth(20);
    m_picture->setHeight(20);
    m_picture->setMouseEnabled(false);
    m_picture->setVisible(false);
    addChild(m_picture);
    // Applies a label that was set before the picture existed.
    if (!m_file.isEmpty()) {
        m_picture->setSource(WidgetServices::get().getFileUrl(m_file));
        m_picture->setVisible(true);
    }
}

void RendererItemForIndicate::updateDisplayList()
{
    RendererItem::updateDisplayList();
    // Hidden on each layout pass, after the base has placed the caption; the label's text remains
    // set.
    if (auto* l = caption())
        l->setVisible(false);
    if (m_picture) {
        // A cell 50 wide puts the picture at x 15.
        m_picture->setX((width() - 20) / 2);
        m_picture->setY((height() - 20) / 2);
    }
}

} // namespace widgets
