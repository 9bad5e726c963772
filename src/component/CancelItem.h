/*
 * Declares a selectable tile with an optional icon, and the event name that the icon dispatches.
 */
#pragma once

#include <QString>
#include <memory>

#include "ruvo/component/Image.h"
#include "ruvo/core/UIComponent.h"

namespace widgets {

inline const QString CANCEL_ITEM_EVENT = QStringLiteral("cancelItemEvent");

class CancelItem : public ruvo::UIComponent {
public:
    CancelItem();
    bool showPic() const { return m_showPic; }
    void setShowPic(bool v);
    // Toggled by clicks and open to callers; changing it triggers no event or redraw.
    bool selected = false;
    ruvo::Image* closeIcon() const { return m_close.get(); }
protected:
    void createChildren() override;
private:
    void apply();
    bool m_showPic = false;
    std::shared_ptr<ruvo::Image> m_close;
};

} // namespace widgets
