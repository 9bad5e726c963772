/*
 * Implements a captioned button and a toggling variant of it. Caption and style setters only store
 * a value and mark the text as stale; a single deferred call then copies the whole set to the
 * child label. When the label changes size, its resize event triggers a new measurement and a new
 * drawing, which centres the caption again. The toggle variant reuses this drawing and paints a
 * second face over it while selected.
 */
#include "ruvo/component/Button.h"

#include <algorithm>

#include "ruvo/component/Label.h"
#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/ThemeBox.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Make.h"
#include "runtime/events/MouseEvent.h"

namespace ruvo {

Button::Button()
    : m_fontSize(RuvoUI::fontSize)
    , m_color(RuvoUI::fontColor)
    , m_textAlign(RuvoUI::fontAlign)
    , m_bold(RuvoUI::fontBold)
    , m_fontFamily(RuvoUI::fontFamily)
    , m_leading(RuvoUI::fontLeading)
{
    setMouseChildren(false);
}

void Button::setLabel(const QString& v) { store(m_label, v); }
void Button::setFontSize(int v) { store(m_fontSize, v); }
void Button::setColor(unsigned v) { store(m_color, v); }
void Button::setDisplayAsPassword(bool v) { store(m_displayAsPassword, v); }
void Button::setTextAlign(const QString& v) { store(m_textAlign, v); }
void Button::setBold(bool v) { store(m_bold, v); }
void Button::setFontFamily(const QString& v) { store(m_fontFamily, v); }
void Button::setLeading(double v) { store(m_leading, v); }
void Button::setHtmlText(const QString& v) { store(m_htmlText, v); }

void Button::invalidateText()
{
    // While an update is pending, further changes only alter fields, so setting label, colour and
    // size in a row costs one updateText call.
    if (invalidateTextFlag)
        return;
    invalidateTextFlag = true;
    auto& rec = callLater([this] { validateText(); });
    rec.descript = QStringLiteral("updateText()");
}

void Button::validateText()
{
    if (!invalidateTextFlag)
        return;
    // Cleared before the update runs, so a setter called during updateText can schedule another
    // pass.
    invalidateTextFlag = false;
    updateText();
}

void Button::updateText()
{
    if (!labelDisplay)
        return;
    labelDisplay->setFontSize(m_fontSize);
    labelDisplay->setColor(m_color);
    labelDisplay->setTextAlign(m_textAlign);
    labelDisplay->setFontFamily(m_fontFamily);
    labelDisplay->setBold(m_bold);
    labelDisplay->setLeading(m_leading);
    // The test is for null, not for empty: HTML text that is empty but not null still takes
    // precedence over the plain label.
    if (!m_htmlText.isNull())
        labelDisplay->setHtmlText(m_htmlText);
    else
        labelDisplay->setText(m_label);
}

void Button::createChildren()
{
    UIComponent::createChildren();
    labelDisplay = rt::make<Label>();
    labelDisplay->addEventListener(UIEvent::RESIZE, this, &Button::label_resizeHandler);
    addChild(labelDisplay);
}

void Button::label_resizeHandler(rt::Event&)
{
    invalidateSize();
    // Needed even when the measured size stays the same: a caption growing from 40 to 80 wide
    // still measures 120, but its x in a button of that width must move from 40 to 20.
    invalidateDisplayList();
}

void Button::measure()
{
    if (!labelDisplay) {
        setMeasuredWidth(120);
        setMeasuredHeight(40);
        return;
    }
    // Leaves 5 pixels on each side, with a floor of 120 by 40. A caption 150 wide gives 160, while
    // one 90 wide gives 100 and is raised to 120.
    setMeasuredWidth(std::max(120.0, labelDisplay->width() + 10));
    setMeasuredHeight(std::max(40.0, labelDisplay->height() + 10));
}

void Button::drawFace(unsigned fillColor)
{
    drawThemeBox(graphics(), width(), height(), fillColor);
}

void Button::updateDisplayList()
{
    UIComponent::updateDisplayList();
    graphics().clear();
    drawFace(RuvoUI::themeBackgroundColor);
    if (labelDisplay) {
        labelDisplay->setX((width() - labelDisplay->width()) / 2);
        labelDisplay->setY((height() - labelDisplay->height()) / 2);
    }
}

ToggleButton::ToggleButton()
{
    addEventListener(rt::MouseEvent::CLICK, this, &ToggleButton::this_clickHandler);
}

void ToggleButton::setSelected(bool v)
{
    if (v == m_selected)
        return;
    m_selected = v;
    invalidateDisplayList();
}

void ToggleButton::updateDisplayList()
{
    // The base call clears the graphics and draws the normal face, so it has to come before the
    // selected face.
    Button::updateDisplayList();
    if (m_selected)
        drawFace(RuvoUI::themeSelectedColor);
}

void ToggleButton::this_clickHandler(rt::Event&)
{
    // The state flips before the event goes out, so a listener that reads selected() gets the new
    // value. Calling setSelected from code sends no event.
    setSelected(!m_selected);
    dispatchEvent(std::make_shared<UIEvent>(UIEvent::CHANGE));
}

} // namespace ruvo
