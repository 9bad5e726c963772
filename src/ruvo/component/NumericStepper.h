/*
 * Declares an integer stepper whose setters and handlers are virtual, while the two private
 * methods that turn clicks and typed text into values are not. The fields hold what was last asked
 * for, and the commit pass brings range, step and value into agreement. The child controls do not
 * exist until createChildren has run.
 */
#pragma once

#include <memory>

#include "ruvo/core/UIComponent.h"

namespace rt { class Event; }

namespace ruvo {

class Button;
class TextInput;

// "-" button, digits-only input and "+" button: an integer field with bounds and a step.
class NumericStepper : public UIComponent {
public:
    NumericStepper() = default;

    int maximum() const { return m_maximum; }
    virtual void setMaximum(int v);
    int minimum() const { return m_minimum; }
    virtual void setMinimum(int v);
    int stepSize() const { return m_stepSize; }
    virtual void setStepSize(int v);
    // Between a setter call and the next commit this can be a number that is not yet rounded or
    // clamped.
    int value() const { return m_value; }
    virtual void setValue(int v);
    bool editable() const { return m_editable; }
    virtual void setEditable(bool v);

    // This and the next two accessors give null before createChildren; the stepper keeps
    // ownership.
    Button* decrement() const { return decrementButton.get(); }
    Button* increment() const { return incrementButton.get(); }
    TextInput* input() const { return textinput.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    virtual void textinput_resizeHandler(rt::Event& event);
    virtual void incrementButton_clickHandler(rt::Event& event);
    virtual void decrementButton_clickHandler(rt::Event& event);
    virtual void this_focusOutHandler(rt::Event& event);
    virtual void this_enterHandler(rt::Event& event);

    std::shared_ptr<Button> decrementButton;
    std::shared_ptr<TextInput> textinput;
    std::shared_ptr<Button> incrementButton;
    // Set by setMaximum and read in commitProperties to decide which bound yields when minimum
    // exceeds maximum.
    bool maxChanged = false;

private:
    void changeValue(long long n);
    void takeTypedValue();

    int m_maximum = 100;
    int m_minimum = 0;
    int m_stepSize = 1;
    int m_value = 0;
    bool m_editable = true;
};

} // namespace ruvo
