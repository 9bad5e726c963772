#pragma once

#include <QString>
#include <memory>

#include "component/ISoftKeyBoardInput.h"
#include "ruvo/component/TextInput.h"

namespace rt { class Event; }

namespace widgets {

class CusTextInput : public ruvo::TextInput, public ISoftKeyBoardInput {
    WIDGETS_SOFT_INPUT_MEMBERS(ruvo::TextInput)
public:
    CusTextInput();

    double borderRadius() const { return m_borderRadius; }
    void setBorderRadius(double v);
    double backgroundAlpah() const { return m_backgroundAlpah; }
    void setBackgroundAlpah(double v);
    double borderAlpha() const { return m_borderAlpha; }
    void setBorderAlpha(double v);
    bool useSoftKeyBoard() const { return m_useSoftKeyBoard; }
    void setUseSoftKeyBoard(bool v) { m_useSoftKeyBoard = v; }
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& v) { m_prompt = v; invalidateProperties(); }
    bool isFocus() const { return m_isFocus; }
    void setIsFocus(bool v);

    // Replaces the selection at once (no notice); the caret ends after it.
    virtual void insert(const QString& t);
    // At the next flush: selects the whole text when there is one.
    virtual void selectAll();
    // At the next flush: one "ui_change" from the input.
    void dispatchTextChangedEvent() override;
    // Deferred like the base, with a trace label that never carries the text.
    void replaceSelectedText(const QString& t) override;

    ruvo::Label* promptLabel() const { return promptDisplay.get(); }

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    virtual void this_foucsOutHandler(rt::Event& e);
    virtual void this_focusInHandler(rt::Event& e);
    virtual void textField_changeHandler(rt::Event&) {}
    void checkPrompt();
    void drawFrame(unsigned lineColor, double lineAlpha, double fillAlpha, double radius);

    std::shared_ptr<ruvo::Label> promptDisplay;

private:
    double m_borderRadius = 0;
    double m_backgroundAlpah = 1;
    double m_borderAlpha = 1;
    bool m_useSoftKeyBoard = true;
    QString m_prompt;
    bool m_isFocus = false;
};

} // namespace widgets
