#pragma once
// The open-dish form (改名): rows "名称:", "数量:", "价格:", "单位:", the
// buttons "确定" and "取消", and the item's history of names (three columns
// by five rows, searched by what is typed into "名称:") with "删除记录".
// "确定" checks the quantity and the price as the quantity and price forms
// do (a refusal sends and stores nothing), stores the name in the history (a
// used entry counts one more) and answers "detailOpraEventFiveOr" with the
// four rows; "取消" answers
// "detailOpraEventcancle".

#include "view/operationview/OperationForm.h"

#include <vector>

namespace ruvo {
class Button;
}
namespace widgets {
class DropDownListPanel3;
}

namespace views {

class OrderViewOperationViewFive : public OperationForm {
public:
    OrderViewOperationViewFive();
    void setCode(const QString& v) { m_code = v; }
    void setDescript(const QString& v);
    void setNumber(const QString& v);
    void setPrice(const QString& v);
    void setUnit(const QString& v);
    void initPage();

    widgets::ModeTitleTextInput* nameRow() const { return m_name.get(); }
    widgets::ModeTitleTextInput* numberRow() const { return m_number.get(); }
    widgets::ModeTitleTextInput* priceRow() const { return m_price.get(); }
    widgets::ModeTitleTextInput* unitRow() const { return m_unit.get(); }
    widgets::DropDownListPanel3* history() const { return m_history.get(); }
    void search();
    void confirm();
    // The server renamed the line: the name enters the history and the rows
    // empty. Until then a fault leaves both as they were, for a retry.
    void taken();

protected:
    void createChildren() override;

private:
    void load();
    void pick();
    void deleteEntry();

    QString m_code, m_descript, m_numberText = QStringLiteral("0"), m_priceText = QStringLiteral("0.00"), m_unitText;
    bool m_newName = true;
    // the history entry the last 确定 named: the one chosen, or none for a new name
    std::shared_ptr<rt::Object> m_sentEntry;
    QString m_sentName, m_sentUnit;
    std::shared_ptr<rt::Array> m_all;
    std::shared_ptr<widgets::ModeTitleTextInput> m_name, m_number, m_price, m_unit;
    std::shared_ptr<widgets::DropDownListPanel3> m_history;
    std::shared_ptr<ruvo::Button> m_delete;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
