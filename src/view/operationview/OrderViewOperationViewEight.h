#pragma once
// The set-menu contents form (套餐): the set line's code, name and price and
// its components' total ("明细金额:", red above the set's price, green
// otherwise); the components ("套菜明细") over the candidate lines of the
// same kind ("非套菜明细"); "∧" moves the chosen candidates into the set,
// "∨" the chosen components out. Each move raises the plain "eightBck" and
// loads the form again; the opener's list of lines is kept in step.

#include "view/operationview/OperationForm.h"

namespace ruvo {
class Button;
}
namespace widgets {
class DropDownListPanel3;
}

namespace views {

class OrderViewOperationViewEight : public OperationForm {
public:
    static inline const QString EIGHT_BACK = QStringLiteral("eightBck");
    OrderViewOperationViewEight();
    void setSelItem(const std::shared_ptr<rt::Object>& v) { m_set = v; }
    void setAccnt(const QString& v) { m_accnt = v; }
    void setTableNo(const QString& v) { m_tableNo = v; }
    void setOrderArr(const std::shared_ptr<rt::Array>& v) { m_orderArr = v; }
    void initPage();
    void moveIn();
    void moveOut();

    widgets::DropDownListPanel3* components() const { return m_components.get(); }
    widgets::DropDownListPanel3* candidates() const { return m_candidates.get(); }
    widgets::ModeTitleTextInput* totalRow() const { return m_total.get(); }

protected:
    void createChildren() override;

private:
    QString kind() const;
    QString setField(const QString& name) const;
    static QString ids(const std::vector<rt::Value>& lines);

    std::shared_ptr<rt::Object> m_set;
    QString m_accnt, m_tableNo;
    std::shared_ptr<rt::Array> m_orderArr;
    std::shared_ptr<widgets::ModeTitleTextInput> m_code, m_name, m_price, m_total;
    std::shared_ptr<widgets::DropDownListPanel3> m_components, m_candidates;
    std::shared_ptr<ruvo::Button> m_in, m_out;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
