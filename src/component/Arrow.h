/*
 * Declares a themed component that keeps its text apart from the caption showing it. The text can
 * therefore be set before the children exist, and the next property pass brings it over.
 */
#pragma once
// The blue details tag.

#include <QString>
#include <memory>

#include "component/CusLabel.h"
#include "ruvo/component/Image.h"
#include "ruvo/core/UIComponent.h"
#include "theme/IThemeView.h"

namespace widgets {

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
    // Both children are null until createChildren has run.
    std::shared_ptr<ruvo::Image> m_image;
    std::shared_ptr<CusLabel> m_text;
};

} // namespace widgets
