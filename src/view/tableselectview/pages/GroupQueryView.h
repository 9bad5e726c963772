#pragma once
// The outlet-and-shift query of the reservation lists: all outlets and all
// shifts, each list closed by an entry with code "" ("所有营业点",
// "所有班次"), one choice per row; a tap on the chosen entry clears it.
// "确定" sets `pccode` and `shift` ("" for none), calls callBackFunction and
// closes; "取消" closes.

#include "component/CusPanel.h"

#include <QString>
#include <functional>
#include <memory>

namespace ruvo {
class ButtonGroup;
class Label;
}
namespace widgets {
class NoButton;
class YesButton;
}

namespace views {

class GroupQueryView : public widgets::CusPanel {
public:
    GroupQueryView();
    ~GroupQueryView() override;

    QString pccode, shift;
    std::function<void()> callBackFunction;

    void initPage();
    void confirm();
    void cancel();

    ruvo::ButtonGroup* outlets() const { return m_outlets.get(); }
    ruvo::ButtonGroup* shifts() const { return m_shifts.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::NoButton* cancelButton() const { return m_cancel.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::ButtonGroup> m_outlets, m_shifts;
    std::shared_ptr<ruvo::Label> m_captions[2];
    std::shared_ptr<widgets::YesButton> m_ok;
    std::shared_ptr<widgets::NoButton> m_cancel;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
