#pragma once
// A small dialog with one text area for a reason: "确定" hands the text as
// typed to callBackFunction and closes (an empty text is refused under
// "信息提醒" and the dialog stays); "取消" closes without calling back.
// The opener sets the title, adds the dialog as a pop-up and centres it.

#include "component/CusPanel.h"

#include <QString>
#include <functional>
#include <memory>

namespace widgets {
class CusTextArea;
class NoButton;
class YesButton;
}

namespace views {

class ReasonInfoView : public widgets::CusPanel {
public:
    ReasonInfoView();

    std::function<void(const QString& reason)> callBackFunction;

    void confirm();
    void cancel();
    // The focus into the text, the caret after the last character.
    void setFocus() override;
    widgets::CusTextArea* area() const { return m_area.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::NoButton* cancelButton() const { return m_cancel.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<widgets::CusTextArea> m_area;
    std::shared_ptr<widgets::YesButton> m_ok;
    std::shared_ptr<widgets::NoButton> m_cancel;
};

} // namespace views
