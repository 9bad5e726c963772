/*
 * Declares a button with an icon and a background of adjustable color and opacity.
 */
#pragma once

#include <QString>
#include <memory>

#include "ruvo/component/Button.h"
#include "ruvo/component/Image.h"

namespace widgets {

class IconButton : public ruvo::Button {
public:
    IconButton();
    QString icon() const { return m_icon; }
    // May be called before or after the image exists.
    void setIcon(const QString& v);
    unsigned backgroundColor() const { return m_bg; }
    // An unchanged value skips the redraw; the opacity setter does the same.
    void setBackgroundColor(unsigned v) { if (v == m_bg) return; m_bg = v; invalidateDisplayList(); }
    double backgroundAlpha() const { return m_alpha; }
    void setBackgroundAlpha(double v) { if (v == m_alpha) return; m_alpha = v; invalidateDisplayList(); }
    // Null until createChildren() has run; the button keeps ownership.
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

} // namespace widgets
