#pragma once
// The program's themed buttons, labels and panels.
#include <QString>
#include <memory>

#include "ruvo/component/Button.h"
#include "ruvo/component/ButtonGroup.h"
#include "ruvo/component/Group.h"
#include "ruvo/component/Label.h"
#include "ruvo/component/Panel.h"
#include "theme/IThemeView.h"

namespace ruvo { class Image; }

namespace widgets {

// Keeps a pressed flag `isDown` (press sets it; release or leaving clears it).
class ThemeButton : public ruvo::Button, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::Button)
public:
    ThemeButton();
    bool isDown() const { return m_isDown; }
    virtual void setIsDown(bool v);

protected:
    void onDown(rt::Event&) { setIsDown(true); }
    void onUp(rt::Event&) { setIsDown(false); }

private:
    bool m_isDown = false;
};

// Primary dialog button: 90 x 35, blue face, white label; white while pressed.
class YesButton : public ThemeButton {
public:
    YesButton();
protected:
    void measure() override;
    void updateDisplayList() override;
};

// Secondary dialog button: 90 x 35, white with a grey border; blue while pressed.
class NoButton : public ThemeButton {
public:
    NoButton();
protected:
    void measure() override;
    void updateDisplayList() override;
};

class YesButtonReadCardEvent : public YesButton {};

// Button-group cell drawn as the primary button.
class YesButtonGroupButton : public ruvo::ButtonGroupButton {
public:
    YesButtonGroupButton();
    bool isDown() const { return m_isDown; }
    void setIsDown(bool v);
protected:
    void measure() override;
    void updateDisplayList() override;
private:
    bool m_isDown = false;
};

// Button-group cell: white with a border, blue with a white label when selected.
class ThemeButtonGroupButton : public ruvo::ButtonGroupButton, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::ButtonGroupButton)
protected:
    void updateDisplayList() override;
};

// Radio-style toggle: a grey disc with a blue dot when selected.
class ToggleButtonWithTheme : public ruvo::ToggleButton {
protected:
    void updateDisplayList() override;
};

// Section header: a label between two grey lines.
class ButtonHeader : public ruvo::Button {
protected:
    void updateDisplayList() override;
};

// The program's label: font size 15.
class CusLabel : public ruvo::Label {
public:
    CusLabel();
};

// Caption with a blue flag bar at the left.
class FlagLabel : public CusLabel, public IThemeView {
    WIDGETS_THEME_VIEW(CusLabel)
protected:
    void measure() override;
    void updateDisplayList() override;
};

// Titled panel in theme colours: white body, blue header band and border.
class CusPanel : public ruvo::Panel, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::Panel)
public:
    CusPanel();
protected:
    void commitProperties() override;
    void updateDisplayList() override;
};

// Group with a rounded background inset 10 px.
class FillGroup : public ruvo::Group {
public:
    FillGroup();
    unsigned backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(unsigned v);
protected:
    void updateDisplayList() override;
private:
    unsigned m_backgroundColor = 0xFFFFFF;
};

} // namespace widgets
