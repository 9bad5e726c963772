#pragma once
// The program's text inputs.
#include <QString>
#include <memory>
#include <stdexcept>

#include "ruvo/component/TextInput.h"

namespace rt { class Event; class EventDispatcher; class DisplayObject; }
namespace ruvo { class Image; }

namespace widgets {

// What the on-screen keyboard needs of an input.
class ISoftKeyBoardInput {
public:
    virtual ~ISoftKeyBoardInput() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& v) = 0;
    virtual void replaceSelectedText(const QString& t) = 0;
    virtual int selectionBeginIndex() const = 0;
    virtual void setSelection(int begin, int end) = 0;
    virtual void dispatchTextChangedEvent() = 0;
    // The input as a node of the display list.
    virtual rt::DisplayObject* inputNode() = 0;
};

// What the numeric keypad needs of an input.
class IOperationInput {
public:
    virtual ~IOperationInput() = default;
    virtual void insert(const QString& t) = 0;
    virtual int selectionEndIndex() const = 0;
    virtual int selectionBeginIndex() const = 0;
    virtual void selectAll() = 0;
    virtual void setSelection(int begin, int end) = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& v) = 0;
    virtual rt::EventDispatcher* operationDispatcher() = 0;
};

// Shared edit operations of the one-line and multi-line inputs.
#define WIDGETS_SOFT_INPUT_MEMBERS(Base)                                                           \
public:                                                                                            \
    QString text() const override { return Base::text(); }                                         \
    void setText(const QString& v) override { Base::setText(v); }                                  \
    int selectionBeginIndex() const override { return Base::selectionBeginIndex(); }               \
    void setSelection(int b, int e) override { Base::setSelection(b, e); }                         \
    rt::DisplayObject* inputNode() override { return this; }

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

// Rounded search box with a clear icon; reports every edit and empties itself
// when it loses the focus.
class SearchTextInput : public CusTextInput {
public:
    SearchTextInput();
    bool hasSearched = false;
    bool clearEnabled = true;
    ruvo::Image* clearIcon() const { return m_clear.get(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    void this_foucsOutHandler(rt::Event& e) override;
    void textField_changeHandler(rt::Event&) override { dispatchTextChangedEvent(); }
private:
    void onMouseDown(rt::Event&);
    void onClear(rt::Event&);
    std::shared_ptr<ruvo::Image> m_clear;
};

// The one search box of the home frame.
class AppSearchTextInput : public SearchTextInput {
public:
    AppSearchTextInput();
    static AppSearchTextInput* getInstance();
    static void reset();
private:
    static inline std::shared_ptr<AppSearchTextInput> s_instance;
};

// An input with an icon at the left (login fields).
class IconTextInput : public CusTextInput {
public:
    QString icon() const { return m_icon; }
    void setIcon(const QString& v);
    bool useUpperCase = false;
protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    void textField_changeHandler(rt::Event&) override;
    std::shared_ptr<ruvo::Image> iconDisplay;
private:
    QString m_icon;
};

// The lock-screen field: an icon input over a background picture.
class IocnLockTextInput : public IconTextInput {
protected:
    void createChildren() override;
    void updateDisplayList() override;
private:
    std::shared_ptr<ruvo::Image> m_bg;
};

// Multi-line counterpart of CusTextInput.
class CusTextArea : public ruvo::TextArea, public ISoftKeyBoardInput {
    WIDGETS_SOFT_INPUT_MEMBERS(ruvo::TextArea)
public:
    CusTextArea();
    double borderRadius() const { return m_borderRadius; }
    void setBorderRadius(double v);
    bool useSoftKeyBoard() const { return m_useSoftKeyBoard; }
    void setUseSoftKeyBoard(bool v) { m_useSoftKeyBoard = v; }
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString& v) { m_prompt = v; invalidateProperties(); }
    bool isFocus() const { return m_isFocus; }
    void setIsFocus(bool v);
    void insert(const QString& t);
    void selectAll();
    void dispatchTextChangedEvent() override;
    void replaceSelectedText(const QString& t) override;
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    void checkPrompt();
    std::shared_ptr<ruvo::Label> promptDisplay;
    double m_borderRadius = 0;
    bool m_useSoftKeyBoard = true;
    QString m_prompt;
    bool m_isFocus = false;
};

} // namespace widgets
