/*
 * Declares a key that stores its picture source and pressed flag and leaves applying them to the
 * component passes. The source may thus be set before the image exists.
 */
#pragma once
// A picture key of the numeric keypad.

#include <memory>

#include "ruvo/component/Image.h"
#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"

namespace widgets {

class CalculateImage : public ruvo::UIComponent, public IThemeView {
    WIDGETS_THEME_VIEW(ruvo::UIComponent)
public:
    CalculateImage();
    // Only marks the properties as changed; commitProperties hands the source to the image.
    void setSource(const ruvo::ImageSource& v) { m_source = v; invalidateProperties(); }
    bool isDown() const { return m_isDown; }
    void setIsDown(bool v);
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    ruvo::ImageSource m_source;
    std::shared_ptr<ruvo::Image> m_image;
    bool m_isDown = false;
};

} // namespace widgets
