#pragma once
// The confirm pop-up of sending: "出单" (kitchen tickets) or "不出单" (none)
// for the bill's unsent lines, then 确定 or 取消. With "不出单" the bill's
// unsent lines are first marked as held back from the ticket (flag1
// position 7), and the send runs only once that update has succeeded.

#include "component/CusPanel.h"

#include <QString>
#include <functional>
#include <memory>

namespace ruvo {
class ButtonGroup;
}
namespace widgets {
class NoButton;
class YesButton;
}

namespace views {

class ConfirmOrderView : public widgets::CusPanel {
public:
    ConfirmOrderView();
    ~ConfirmOrderView() override;

    // The bill whose unsent lines "不出单" marks.
    QString accnt;
    // The send, run when the operator confirms.
    std::function<void()> callBackFunction;

    // Chooses "出单".
    void initPage();

    // The marking statement for a bill: "" when an id of the session is not
    // a number (nothing is sent then). With `ownStationOnly` only the lines
    // entered at this workstation are marked.
    static QString noTicketSql(const QString& accnt, bool ownStationOnly);

    ruvo::ButtonGroup* choices() const { return m_choices.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::NoButton* cancelButton() const { return m_cancel.get(); }

protected:
    void createChildren() override;

private:
    void okClick();
    void close();
    void confirmed();

    std::shared_ptr<ruvo::ButtonGroup> m_choices;
    std::shared_ptr<widgets::YesButton> m_ok;
    std::shared_ptr<widgets::NoButton> m_cancel;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
