#pragma once
// The salesman form of a placed line: a picker "销售员:" of the hotel's
// active salesmen (loaded once, when the form is made) and "确定" / "取消".
// "确定" stores the chosen salesman's code as the line's empid1 and, on the
// server's answer, raises "detailOpraEventSales"; "取消" raises
// "detailOpraEventcancle".

#include "view/operationview/OperationForm.h"

namespace widgets {
class TitleDropDownList2;
}

namespace views {

class OrderViewOperationViewSales : public OperationForm {
public:
    OrderViewOperationViewSales();
    void setAccnt(const QString& v) { m_accnt = v; }
    void setSaleid(const QString& v) { m_saleid = v; }
    void setDetailId(const QString& v) { m_detailId = v; }
    void init();
    widgets::TitleDropDownList2* picker() const { return m_picker.get(); }
    void confirm();

protected:
    void createChildren() override;

private:
    QString m_accnt, m_saleid, m_detailId;
    std::shared_ptr<widgets::TitleDropDownList2> m_picker;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
