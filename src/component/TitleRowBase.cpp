/*
 * Passes the row's title settings to the label it is given, showing a null title as empty text.
 */
#include "component/TitleRowBase.h"

#include "ruvo/component/Label.h"

namespace widgets {

void TitleRowBase::applyTitle(ruvo::Label& l)
{
    l.setFontSize(m_titleFontSize);
    l.setText(m_label.isNull() ? QStringLiteral("") : m_label);
    l.setColor(m_titleColor);
    l.setBold(m_titleBlod);
    l.setTextAlign(m_titleTextAlign);
}

} // namespace widgets
