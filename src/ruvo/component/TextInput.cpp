/*
 * Builds the one-line and the multi-line input on top of Label's text field. Setters only store a
 * value and invalidate; commitProperties() later passes it to the field, once createChildren() has
 * made one. Both classes place the field themselves inside a themed box, leaving a 5 unit margin
 * at the sides.
 */
#include "ruvo/component/TextInput.h"

#include <algorithm>

#include "ruvo/core/RuvoUI.h"
#include "ruvo/core/ThemeBox.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/display/TextField.h"

namespace ruvo {

TextInput::TextInput()
{
    setMouseChildren(true);
    setSelectable(true);
    setFocusEnabled(true);
    setTextAlign(QStringLiteral("left"));
    addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &TextInput::this_keyDownHandler);
}

void TextInput::setEditable(bool v)
{
    if (v == m_editable)
        return;
    m_editable = v;
    invalidateProperties();
}

void TextInput::setRestrict(const QString& v)
{
    if (v == m_restrict && v.isNull() == m_restrict.isNull()) // "" (nothing accepted) differs from none
        return;
    m_restrict = v;
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void TextInput::setFocusLater()
{
    // The inner field takes the focus instead of this component, so it needs both a field and a
    // stage.
    if (!focusEnabled() || !textField)
        return;
    rt::Stage* s = stage();
    if (!s)
        return;
    if (s->focus() != textField.get())
        s->setFocus(textField.get());
}

void TextInput::createChildren()
{
    Label::createChildren();
    setFieldMultiline(false);
}

void TextInput::commitProperties()
{
    Label::commitProperties();
    if (!textField)
        return;
    textField->setType(m_editable ? QStringLiteral("input") : QStringLiteral("dynamic"));
    textField->setRestrict(m_restrict);
}

void TextInput::measure()
{
    Label::measure();
    // Adds the two side margins and keeps a least size of 200 by 40: text 250 wide measures 260.
    setMeasuredWidth(std::max(200.0, measuredWidth() + 10));
    setMeasuredHeight(std::max(40.0, measuredHeight()));
}

void TextInput::drawBox()
{
    auto& g = graphics();
    g.clear();
    drawThemeBox(g, width(), height());
}

void TextInput::updateDisplayList()
{
    // Calls past Label's version, since the field is placed here.
    UIComponent::updateDisplayList();
    if (textField) {
        const double fh = textField->textHeight() + 4;
        textField->setWidth(width() - 10);
        textField->setHeight(fh);
        textField->setX(5);
        // Centres the line: a text height of 20 gives a field of 24, which sits at 8 in a box of
        // 40.
        textField->setY((height() - fh) / 2);
    }
    drawBox();
}

void TextInput::this_keyDownHandler(rt::Event& event)
{
    auto& key = static_cast<rt::KeyboardEvent&>(event);
    // Code 13 is Enter. A multi-line field fails this test and keeps the key for its line break.
    if (key.charCode == 13 && textField && !textField->multiline()) {
        auto e = std::make_shared<UIEvent>(UIEvent::ENTER);
        dispatchEvent(e);
        key.preventDefault();
    }
}

TextArea::TextArea()
{
    setTextAlign(QStringLiteral("left"));
    setWordWrap(true);
}

void TextArea::createChildren()
{
    TextInput::createChildren();
    // Must follow the base call, which has just switched the field to a single line.
    setFieldMultiline(true);
}

void TextArea::measure()
{
    setMeasuredWidth(200);
    setMeasuredHeight(200);
}

void TextArea::updateDisplayList()
{
    UIComponent::updateDisplayList();
    if (textField) {
        textField->setX(5);
        textField->setY(5);
        textField->setWidth(width() - 10);
        textField->setHeight(height() - 10);
    }
    drawBox();
}

} // namespace ruvo
