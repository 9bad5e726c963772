/*
 * Runs an integer field whose value changes by button click, by typing or by setter. All three
 * ways store a raw number in m_value and invalidate the properties; commitProperties then makes it
 * valid and writes it back to the text input. Clicks go through changeValue, which refuses results
 * out of range, while typed text goes through takeTypedValue and is corrected in the commit.
 */
#include "ruvo/component/NumericStepper.h"

#include "ruvo/component/Button.h"
#include "ruvo/component/TextInput.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/core/Make.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"

namespace ruvo {

void NumericStepper::setMaximum(int v)
{
    if (v == m_maximum)
        return;
    m_maximum = v;
    maxChanged = true;
    invalidateProperties();
}

void NumericStepper::setMinimum(int v)
{
    if (v == m_minimum)
        return;
    m_minimum = v;
    invalidateProperties();
}

void NumericStepper::setStepSize(int v)
{
    m_stepSize = v;
}

// Stores the number unchecked, so value() can be out of range until the next commit. This lets
// setValue(150) come before setMaximum(200), as long as both precede that commit.
void NumericStepper::setValue(int v)
{
    if (v == m_value)
        return;
    m_value = v;
    invalidateProperties();
}

void NumericStepper::setEditable(bool v)
{
    if (v == m_editable)
        return;
    m_editable = v;
    invalidateProperties();
}

void NumericStepper::createChildren()
{
    UIComponent::createChildren();
    decrementButton = rt::make<Button>();
    decrementButton->setLabel(QStringLiteral("-"));
    textinput = rt::make<TextInput>();
    textinput->setTextAlign(QStringLiteral("center"));
    textinput->setRestrict(QStringLiteral("0-9"));
    incrementButton = rt::make<Button>();
    incrementButton->setLabel(QStringLiteral("+"));
    addChild(decrementButton);
    addChild(textinput);
    addChild(incrementButton);
    textinput->addEventListener(rt::FocusEvent::FOCUS_OUT, this, &NumericStepper::this_focusOutHandler);
    textinput->addEventListener(UIEvent::ENTER, this, &NumericStepper::this_enterHandler);
    textinput->addEventListener(UIEvent::RESIZE, this, &NumericStepper::textinput_resizeHandler);
    incrementButton->addEventListener(rt::MouseEvent::CLICK, this, &NumericStepper::incrementButton_clickHandler);
    decrementButton->addEventListener(rt::MouseEvent::CLICK, this, &NumericStepper::decrementButton_clickHandler);
}

void NumericStepper::commitProperties()
{
    UIComponent::commitProperties();
    // Resolves an inverted range. Once setMaximum has changed the maximum, the minimum wins:
    // minimum 150 and maximum 120 become 150 and 150. Otherwise the minimum gives way: minimum 150
    // against the default maximum becomes 100.
    if (m_minimum > m_maximum) {
        if (maxChanged)
            m_maximum = m_minimum;
        else
            m_minimum = m_maximum;
    }
    // Rounds toward zero to a multiple of the step: with step 5, 17 becomes 15 and -17 becomes
    // -15. Zero is split off because a remainder by zero is undefined. The bounds come afterwards
    // and win, so with minimum 3 and step 5 a value of 4 goes to 0 and ends at 3.
    if (m_stepSize == 0)
        m_value = 0;
    else
        m_value = m_value - (m_value % m_stepSize); // remainder takes the value's sign
    if (m_value < m_minimum)
        m_value = m_minimum;
    else if (m_value > m_maximum)
        m_value = m_maximum;
    if (textinput) {
        textinput->setEditable(m_editable);
        textinput->setText(QString::number(m_value));
    }
}

void NumericStepper::measure()
{
    setMeasuredHeight(40);
    setMeasuredWidth(3 * 40);
}

void NumericStepper::updateDisplayList()
{
    UIComponent::updateDisplayList();
    const double h = height();
    const double w = width();
    // The three children are made together in createChildren, so testing one covers them all.
    if (!decrementButton)
        return;
    decrementButton->setWidth(h);
    decrementButton->setHeight(h);
    incrementButton->setWidth(h);
    incrementButton->setHeight(h);
    // At 120 by 40 the buttons are 40 wide at x 0 and x 80, and the input fills the 40 between
    // them.
    textinput->setX(h);
    textinput->setWidth(w - 2 * h);
    incrementButton->setX(w - h);
}

void NumericStepper::textinput_resizeHandler(rt::Event&)
{
    invalidateSize();
    invalidateDisplayList();
}

// Takes a long long so that a step past the int limits is seen as out of range instead of
// overflowing. A result outside the bounds is dropped, not clamped: 90 plus step 30 with maximum
// 100 stays 90 and sends no CHANGE.
void NumericStepper::changeValue(long long n)
{
    if (n < m_minimum || n > m_maximum)
        return;
    setValue(int(n));
    dispatchEvent(std::make_shared<UIEvent>(UIEvent::CHANGE));
}

void NumericStepper::incrementButton_clickHandler(rt::Event&)
{
    changeValue((long long)m_value + m_stepSize);
}

void NumericStepper::decrementButton_clickHandler(rt::Event&)
{
    changeValue((long long)m_value - m_stepSize);
}

void NumericStepper::takeTypedValue()
{
    // Decimal integer; empty or non-numeric text reads 0, larger numbers wrap into 32 bits.
    const QString t = textinput ? textinput->text().trimmed() : QString();
    quint32 acc = 0;
    bool any = false;
    bool bad = t.isEmpty();
    int i = 0;
    bool neg = false;
    // A sign can be present although typing is restricted to digits, since the commit writes
    // negative values into the same input. A sign alone leaves any false and reads as 0.
    if (!bad && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))) {
        neg = t[0] == QLatin1Char('-');
        i = 1;
    }
    for (; i < t.size() && !bad; ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            bad = true;
            break;
        }
        acc = acc * 10u + quint32(c.unicode() - '0');
        any = true;
    }
    int v = 0;
    if (!bad && any)
        v = int(neg ? 0u - acc : acc);
    // Bypasses setValue, whose equality check would skip the commit. Typing 007 over a value of 7
    // changes no number, yet the commit is needed to rewrite the text as 7.
    m_value = v;
    invalidateProperties();
}

void NumericStepper::this_focusOutHandler(rt::Event&)
{
    takeTypedValue();
}

void NumericStepper::this_enterHandler(rt::Event&)
{
    takeTypedValue();
}

} // namespace ruvo
