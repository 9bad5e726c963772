#pragma once
// A small pop-up for a longer free text: a roomy multi-line area and "确定",
// which hands the text back as "remarkChangeEvent" (QueryViewEvent, `remark`)
// and closes. The opener sets the panel title, `remark` and `maxchars`
// before showing it; both are read once, when it builds its children.

#include "component/CusPanel.h"

#include <QString>
#include <memory>

namespace widgets {
class CusTextArea;
class YesButton;
}

namespace views {

class RemarkTextView : public widgets::CusPanel {
public:
    static inline const QString REMARK_CHANGE = QStringLiteral("remarkChangeEvent");

    RemarkTextView();

    QString remark;
    int maxchars = 0; // 0: no limit

    // The focus into the text, the caret after the last character.
    void setFocus() override;
    void confirm();
    widgets::CusTextArea* area() const { return m_area.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<widgets::CusTextArea> m_area;
    std::shared_ptr<widgets::YesButton> m_ok;
};

} // namespace views
