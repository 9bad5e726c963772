#pragma once

#include <optional>

#include "ruvo/component/Label.h"

namespace rt { class Event; }

namespace ruvo {

// A one-line editable field in a bordered box that reports the Enter key with
// "ui_enter". Typing (keys and input-method commits) goes through the platform
// text field, which honours `restrict`, `maxChars` and password display.
class TextInput : public Label {
public:
    TextInput();

    bool editable() const { return m_editable; }
    virtual void setEditable(bool v);
    QString restrict() const { return m_restrict; }
    virtual void setRestrict(const QString& v);

protected:
    void setFocusLater() override;
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList() override;
    virtual void this_keyDownHandler(rt::Event& event);

    void drawBox();

private:
    bool m_editable = true;
    QString m_restrict;
};

// A multi-line, word-wrapping input; Enter breaks the line.
class TextArea : public TextInput {
public:
    TextArea();

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;
};

} // namespace ruvo
