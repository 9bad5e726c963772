/*
 * Declares a clickable image that tracks hover and press by itself; the flags can be read from
 * outside but are changed only in setState().
 */
#pragma once

#include <QString>
#include <memory>

#include "ruvo/component/Image.h"
#include "ruvo/core/UIComponent.h"

namespace widgets {

class IconClickButton : public ruvo::UIComponent {
public:
    IconClickButton();
    bool isDown() const { return m_isDown; }
    bool isOver() const { return m_isOver; }
    QString sourceDisabled() const { return m_disabled; }
    // Takes effect in commitProperties(), so it may be set before the image exists.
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

} // namespace widgets
