/*
 * Declares buttons and a tag that build their images in createChildren() and repaint from stored
 * state. Property setters only record a value and invalidate, so several changes can be handled by
 * a later update.
 */
#pragma once
// Icon buttons, the checkout image button and the blue details tag.
#include <QString>
#include <memory>

#include "component/CusLabel.h"
#include "ruvo/component/Button.h"
#include "ruvo/component/Image.h"
#include "theme/IThemeView.h"

namespace widgets {

// A captioned button whose icon is scaled to the button's height. The background setters skip the
// redraw when the value is unchanged.
class IconButton : public ruvo::Button {
public:
    IconButton();
    QString icon() const { return m_icon; }
    void setIcon(const QString& v);
    unsigned backgroundColor() const { return m_bg; }
    void setBackgroundColor(unsigned v) { if (v == m_bg) return; m_bg = v; invalidateDisplayList(); }
    double backgroundAlpha() const { return m_alpha; }
    void setBackgroundAlpha(double v) { if (v == m_alpha) return; m_alpha = v; invalidateDisplayList(); }
    ruvo::Image* iconImage() const { return m_image.get(); }
protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;
private:
    QString m_icon;
    unsigned m_bg = 0xFFFFFF;
    double m_alpha = 1;
    std::shared_ptr<ruvo::Image> m_image;
};

// A small image with a hover and press background. It derives from UIComponent, so it tracks the
// mouse itself through setState().
class IconClickButton : public ruvo::UIComponent {
public:
    IconClickButton();
    bool isDown() const { return m_isDown; }
    bool isOver() const { return m_isOver; }
    QString sourceDisabled() const { return m_disabled; }
    // The image picks this up in commitProperties(), not at once.
    void setSourceDisabled(const QString& v) { m_disabled = v; invalidateProperties(); }
    QString sourceEnabled;
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    void setState(bool down, bool over);
    bool m_isDown = false, m_isOver = false;
    QString m_disabled;
    std::shared_ptr<ruvo::Image> m_image;
};

// Takes its measured size from its background picture and shows the pressed state by tinting that
// picture.
class CheckoutButton : public ruvo::Button {
public:
    CheckoutButton();
    bool isDown() const { return m_isDown; }
    void setIsDown(bool v);
    // Null until createChildren() has run.
    ruvo::Image* background() const { return m_bgImage.get(); }
protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList() override;
private:
    bool m_isDown = false;
    std::shared_ptr<ruvo::Image> m_bgImage;
};

// A tinted picture with white text over it, 80 by 25 unless resized; the text is updated in
// commitProperties().
class Arrow : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    Arrow();
    QString label() const { return m_label; }
    void setLabel(const QString& v) { m_label = v; invalidateProperties(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    QString m_label;
    std::shared_ptr<ruvo::Image> m_image;
    std::shared_ptr<CusLabel> m_text;
};

} // namespace widgets
