/*
 * Declares a form row whose value is displayed and not edited.
 */
#pragma once

#include <QString>
#include <memory>

#include "component/CusLabel.h"
#include "component/TitleRowBase.h"

namespace rt { class Event; }

namespace widgets {

class TitleLabel : public TitleRowBase {
public:
    TitleLabel();
    QString text() const;
    // Asks for a commit even when the text is the same.
    void setText(const QString& v) { m_text = v; invalidateProperties(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    // Lays out again because the centred position depends on the value's height.
    void contentLabel_resizeHandler(rt::Event&) { invalidateDisplayList(); }
    std::shared_ptr<CusLabel> labelDisplay;
    std::shared_ptr<CusLabel> contentLabel;
};

} // namespace widgets
