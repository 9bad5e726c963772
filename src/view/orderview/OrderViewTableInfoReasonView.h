#pragma once
// The pop-up in which the operator picks the reason for cancelling a whole
// bill: one toggle button per reason of the cached code list
// "pos_del_reason", two columns, single choice. "确定" sends
// "masterRevokeEvent" (DetailOpraEventThree, `info` = code + "/" + text) on
// the pop-up and closes it; without a choice it shows "请选择消单理由!" and
// stays. "取消" closes it without an event.

#include "component/CusPanel.h"

#include <memory>

namespace ruvo {
class Button;
class Label;
}
namespace widgets {
class ButtonGroupWithMore;
}

namespace views {

class OrderViewTableInfoReasonView : public widgets::CusPanel {
public:
    static inline const QString MASTER_REVOKE = QStringLiteral("masterRevokeEvent");
    static inline const QString kReasonList = QStringLiteral("pos_del_reason");

    OrderViewTableInfoReasonView();

    widgets::ButtonGroupWithMore* reasonGroup() const { return m_reasons.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }
    void confirm();
    void close();

protected:
    // Builds the children and reads the reasons, once.
    void createChildren() override;
    // Keeps the button row 50 pixels above the bottom of the content.
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::Label> m_caption;
    std::shared_ptr<widgets::ButtonGroupWithMore> m_reasons;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
};

} // namespace views
