/*
 * Paints a button as a flat cell whose fill follows the press state; setIsDown only stores a
 * change and invalidates, and the colour is chosen in updateDisplayList.
 */
#include "component/CalculatorRenderer.h"

#include "component/KeypadCell.h"
#include "component/PressTracking.h"
#include "theme/Theme.h"

namespace widgets {

CalculatorRenderer::CalculatorRenderer()
{
    setFontSize(30);
    setBold(true);
    setMouseChildren(false);
    trackPress(this);
}

void CalculatorRenderer::setIsDown(bool v)
{
    if (v == m_isDown)
        return;
    m_isDown = v;
    invalidateDisplayList();
}

void CalculatorRenderer::updateDisplayList()
{
    ruvo::ButtonGroupButton::updateDisplayList();
    // The pressed colour wins over useGray, so a grey key also turns blue while down.
    drawCell(graphics(), width(), height(), m_isDown ? Theme::THEME_COLOR_BLUE : useGray ? 0xECECEC : 0xFFFFFF);
}

} // namespace widgets
