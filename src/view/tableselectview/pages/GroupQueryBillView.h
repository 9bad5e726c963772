#pragma once
// The combined query of the bill list: outlets and shifts as toggles, user
// codes and payment codes from pickers; "确定" hands the choices (each code
// followed by ",", in the order chosen) to the bill list through
// callBackFunction and closes; "取消" closes.

#include "component/CusPanel.h"

#include <QString>
#include <functional>
#include <memory>

namespace ruvo {
class ButtonGroup;
class Label;
}
namespace widgets {
class CusDropDownList2;
class CusDropDownList3;
class NoButton;
class YesButton;
}

namespace views {

class GroupQueryBillView : public widgets::CusPanel {
public:
    GroupQueryBillView();
    ~GroupQueryBillView() override;

    QString pccode, shift;
    QString users() const { return m_users; }
    QString payWay() const { return m_payWay; }
    // Setting these also clears the choice and the text of their field.
    void setUsers(const QString& v);
    void setPayWay(const QString& v);
    std::function<void()> callBackFunction;

    void initPage();
    void confirm();
    void cancel();

    ruvo::ButtonGroup* outlets() const { return m_outlets.get(); }
    ruvo::ButtonGroup* shifts() const { return m_shifts.get(); }
    widgets::CusDropDownList2* userField() const { return m_userField.get(); }
    widgets::CusDropDownList3* payField() const { return m_payField.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }
    widgets::NoButton* cancelButton() const { return m_cancel.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<ruvo::ButtonGroup> m_outlets, m_shifts;
    std::shared_ptr<widgets::CusDropDownList2> m_userField;
    std::shared_ptr<widgets::CusDropDownList3> m_payField;
    std::shared_ptr<ruvo::Label> m_captions[4];
    std::shared_ptr<widgets::YesButton> m_ok;
    std::shared_ptr<widgets::NoButton> m_cancel;
    QString m_users, m_payWay;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
