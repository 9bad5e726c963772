#pragma once
// The price form: caption "价格", row "价格:" and the keypad. OK answers
// "detailOpraEventFour" with a price of 0 or more (anything else is refused
// with "请输入合法的金额！"); the row is emptied once the price was taken
// (taken()), so a price the server failed to store can be sent again. CE
// answers "detailOpraEventcancle".

#include "view/operationview/OperationForm.h"

namespace views {

class OrderViewOperationViewFour : public OperationForm {
public:
    OrderViewOperationViewFour();
    QString price() const { return m_price; }
    void setPrice(const QString& v);
    widgets::ModeTitleTextInput* priceRow() const { return m_row.get(); }
    // The price answered was stored: the row is emptied.
    void taken();

protected:
    void createChildren() override;

private:
    void ok();
    QString m_price;
    std::shared_ptr<widgets::ModeTitleTextInput> m_row;
};

} // namespace views
