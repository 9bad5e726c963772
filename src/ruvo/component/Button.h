/*
 * Declares the captioned button and its toggling variant. Property changes pass through one
 * private template that compares, stores and requests a text refresh, so several changes made
 * together reach the label in one step. The label is created with the children, not in the
 * constructor, and so the properties kept here are the source from which it is filled. The toggle
 * variant adds only a flag, the drawing for it and a click handler.
 */
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "ruvo/core/UIComponent.h"

namespace rt { class Event; }

namespace ruvo {

class Label;

// A bordered box with a centred caption; pressed through the platform's click on
// the button itself (mouse input never reaches the caption).
class Button : public UIComponent {
public:
    Button();

    QString label() const { return m_label; }
    virtual void setLabel(const QString& v);
    // Decodes the literal as UTF-8 and forwards to the virtual overload, so an override of that
    // one also sees these calls.
    void setLabel(const char* v) { setLabel(QString::fromUtf8(v)); }
    int fontSize() const { return m_fontSize; }
    virtual void setFontSize(int v);
    unsigned color() const { return m_color; }
    virtual void setColor(unsigned v);
    bool displayAsPassword() const { return m_displayAsPassword; }
    virtual void setDisplayAsPassword(bool v);
    QString textAlign() const { return m_textAlign; }
    virtual void setTextAlign(const QString& v);
    bool bold() const { return m_bold; }
    virtual void setBold(bool v);
    QString fontFamily() const { return m_fontFamily; }
    virtual void setFontFamily(const QString& v);
    double leading() const { return m_leading; }
    virtual void setLeading(double v);
    QString htmlText() const { return m_htmlText; }
    virtual void setHtmlText(const QString& v);

    // Null until createChildren has run.
    Label* caption() const { return labelDisplay.get(); }
    QString debugText() const override { return m_htmlText.isNull() ? m_label : m_htmlText; }

protected:
    void createChildren() override;
    virtual void label_resizeHandler(rt::Event& event);
    void measure() override;
    void updateDisplayList() override;

    // The plain face: border and background over the whole button.
    void drawFace(unsigned fillColor);

    std::shared_ptr<Label> labelDisplay;
    // True from the first changed property until the deferred refresh starts; it keeps a second
    // refresh from being queued.
    bool invalidateTextFlag = false;

private:
    template <class T> void store(T& field, const T& v)
    {
        // An equal value ends here, so repeated assignments cause no refresh.
        if (field == v)
            return;
        field = v;
        invalidateText();
    }
    void invalidateText();
    void validateText();
    void updateText();

    QString m_label;
    int m_fontSize;
    unsigned m_color;
    bool m_displayAsPassword = false;
    QString m_textAlign;
    bool m_bold;
    QString m_fontFamily;
    double m_leading;
    // Null means that the plain label is shown; a non-null value replaces it, also in debugText.
    QString m_htmlText;
};

// A button whose every click flips `selected` and then sends "ui_change".
class ToggleButton : public Button {
public:
    ToggleButton();

    bool selected() const { return m_selected; }
    virtual void setSelected(bool v);

protected:
    void updateDisplayList() override;
    virtual void this_clickHandler(rt::Event& event);

private:
    bool m_selected = false;
};

} // namespace ruvo
