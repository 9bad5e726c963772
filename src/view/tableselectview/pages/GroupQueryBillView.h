#pragma once
// The combined query of the bill list: outlets and shifts as toggles, user
// codes and payment codes from pickers; "确定" hands the choices (each code
// followed by ",", in the order chosen) to the bill list through
// callBackFunction and closes; "取消" closes.

#include "view/tableselectview/pages/ChoiceQueryPanel.h"

namespace widgets {
class CusDropDownList2;
class CusDropDownList3;
}

namespace views {

class GroupQueryBillView : public ChoiceQueryPanel {
public:
    GroupQueryBillView();
    ~GroupQueryBillView() override;

    QString users() const { return m_users; }
    QString payWay() const { return m_payWay; }
    // Setting these also clears the choice and the text of their field.
    void setUsers(const QString& v);
    void setPayWay(const QString& v);

    void initPage();
    void confirm() override;

    widgets::CusDropDownList2* userField() const { return m_userField.get(); }
    widgets::CusDropDownList3* payField() const { return m_payField.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    std::shared_ptr<widgets::CusDropDownList2> m_userField;
    std::shared_ptr<widgets::CusDropDownList3> m_payField;
    QString m_users, m_payWay;
};

} // namespace views
