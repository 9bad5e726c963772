/*
 * Places a 24 by 24 icon at the left of a text input and shifts the text and prompt to its right.
 * It can also turn typed text into upper case as it changes.
 */
#include "component/IconTextInput.h"

#include <algorithm>

#include "ruvo/component/Image.h"
#include "runtime/display/TextField.h"

namespace widgets {

void IconTextInput::setIcon(const QString& v)
{
    m_icon = v;
    invalidateProperties();
}

void IconTextInput::createChildren()
{
    CusTextInput::createChildren();
    iconDisplay = rt::make<ruvo::Image>();
    iconDisplay->setWidth(24);
    iconDisplay->setHeight(24);
    iconDisplay->setX(10);
    addChild(iconDisplay);
}

void IconTextInput::commitProperties()
{
    CusTextInput::commitProperties();
    if (iconDisplay)
        iconDisplay->setSource(m_icon);
}

void IconTextInput::measure()
{
    CusTextInput::measure();
    setMeasuredWidth(measuredWidth() + 44);
}

void IconTextInput::updateDisplayList()
{
    CusTextInput::updateDisplayList();
    graphics().clear();
    if (iconDisplay)
        iconDisplay->setY((height() - 24) / 2);
    // The icon ends at 34 (10 + 24), which leaves a gap of 15.
    if (textField)
        textField->setX(49);
    // the prompt stands where the text goes, right of the icon
    if (promptDisplay && textField) {
        promptDisplay->setX(textField->x());
        // At width 200 the prompt gets 146; a field narrower than 54 gets 0 instead of a negative
        // width.
        promptDisplay->setWidth(std::max(0.0, width() - textField->x() - 5));
    }
}

void IconTextInput::textField_changeHandler(rt::Event&)
{
    if (useUpperCase && textField) {
        const QString up = textField->text().toUpper();
        // Text already in upper case is not rewritten, which leaves its selection alone.
        if (up != textField->text()) {
            // Read before the text is replaced, then restored so that typing continues in the same
            // place.
            const int caret = textField->caretIndex();
            textField->setText(up);
            textField->setSelection(caret, caret);
        }
    }
}

} // namespace widgets
