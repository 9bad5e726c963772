/*
 * Puts a background picture under an icon input and stretches it to the full size on each layout
 * pass.
 */
#include "component/IocnLockTextInput.h"

#include "component/WidgetServices.h"
#include "ruvo/component/Image.h"

namespace widgets {

void IocnLockTextInput::createChildren()
{
    // Added before the base children, so it lies beneath them.
    m_bg = rt::make<ruvo::Image>();
    m_bg->setSource(WidgetServices::get().getFileUrl(QStringLiteral("loginview_textinput_bg.png")));
    addChild(m_bg);
    IconTextInput::createChildren();
}

void IocnLockTextInput::updateDisplayList()
{
    IconTextInput::updateDisplayList();
    if (m_bg) {
        m_bg->setWidth(width());
        m_bg->setHeight(height());
    }
}

} // namespace widgets
