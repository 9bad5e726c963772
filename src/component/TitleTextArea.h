/*
 * Declares a titled row for text of several lines, taller by default than the single-line rows.
 */
#pragma once

#include <QString>
#include <memory>

#include "component/CusLabel.h"
#include "component/CusTextArea.h"
#include "component/TitleRowBase.h"

namespace widgets {

class TitleTextArea : public TitleRowBase {
public:
    TitleTextArea();
    // Both children are null until createChildren has run.
    std::shared_ptr<CusLabel> labelDisplay;
    std::shared_ptr<CusTextArea> textinput;
    QString text() const;
    // Ignored when equal to a stored non-blank text; "" again always clears.
    void setText(const QString& v);
    // This setter and the next ask for a commit at each call, even for an unchanged value.
    void setDisplayAsPassword(bool v) { m_displayAsPassword = v; invalidateProperties(); }
    void setEditable(bool v) { m_editable = v; invalidateProperties(); }
protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
private:
    bool m_displayAsPassword = false;
    bool m_editable = true;
};

} // namespace widgets
