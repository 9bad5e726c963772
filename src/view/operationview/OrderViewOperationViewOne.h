#pragma once
// The quantity form: caption "数量", row "数量:" and the keypad. OK answers
// "detailOpraEventOne" with the typed quantity when it passes the check
// (lineops::quantityRefusal); CE answers "detailOpraEventcancle". The whole
// text is selected whenever the form is shown, so the first key replaces it.

#include "view/operationview/OperationForm.h"

namespace views {

class OrderViewOperationViewOne : public OperationForm {
public:
    OrderViewOperationViewOne();
    QString num() const { return m_num; }
    void setNum(const QString& v);
    widgets::ModeTitleTextInput* numRow() const { return m_row.get(); }

protected:
    void createChildren() override;

private:
    void ok();
    QString m_num = QStringLiteral("0");
    std::shared_ptr<widgets::ModeTitleTextInput> m_row;
};

} // namespace views
