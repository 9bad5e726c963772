#pragma once
// The form of one invoice record: title, status, number, amount and remark.
// "保存" checks the number with the server (checkPosReceiptNo) and saves the
// record (updatePosReceiptCashier "N" or "M"); an amount that is not a
// number is refused before anything is sent.

#include "component/CusPanel.h"

#include <QString>
#include <functional>
#include <memory>

namespace model {
class PosReceiptListDto;
}
namespace widgets {
class CusDropDownList2;
class CusTextArea;
class CusTextInput;
class YesButton;
}

namespace views {

class PosReceiptEditView : public widgets::CusPanel {
public:
    PosReceiptEditView();
    ~PosReceiptEditView() override;

    bool isNew = true;
    QString maccnt, mpcrec, mtableno;
    std::shared_ptr<model::PosReceiptListDto> receiptDto;
    std::function<void()> callBackFunction;

    // Fills the form; called after the form has been added.
    void initData();
    void save();
    void cancel();

    widgets::CusTextInput* input(const QString& label) const;
    widgets::CusDropDownList2* statusPicker() const { return m_status.get(); }
    widgets::CusTextArea* remarkArea() const { return m_remark.get(); }
    widgets::YesButton* button(const QString& label) const;

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void saved();

    std::shared_ptr<widgets::CusTextInput> m_company, m_number, m_amount;
    std::shared_ptr<widgets::CusDropDownList2> m_status;
    std::shared_ptr<widgets::CusTextArea> m_remark;
    std::vector<std::pair<QString, std::shared_ptr<ruvo::UIComponent>>> m_rows;
    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
