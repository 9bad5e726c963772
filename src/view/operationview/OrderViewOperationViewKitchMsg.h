#pragma once
// The kitchen-message form of one placed line: the message buttons and free
// text, "确定" and "取消". The opener sets `accnt`, `tableno` and `detailId`
// and calls getCondDate. "确定" sends the message itself (updateKitchenMsg)
// and shows the server's answer (title "提示信息"); an answer starting with
// "1" clears the choice and answers "detailOpraEventcancle", any other
// clears the choice and keeps the form. "取消" answers at once.

#include "view/operationview/OpenerForm.h"

namespace ruvo {
class Button;
}

namespace views {

class KitchenMessageBoard;

class OrderViewOperationViewKitchMsg : public OpenerForm {
public:
    OrderViewOperationViewKitchMsg();
    ~OrderViewOperationViewKitchMsg() override;

    QString accnt;
    QString tableno;
    QString detailId;

    void getCondDate();
    void confirm();
    void cancel();

    KitchenMessageBoard* board() const { return m_board.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    // The answer raised when the form is done or left.
    virtual QString doneType() const { return CANCEL; }
    // Sends the message; `answered` gets the server's text.
    virtual void send(const QString& message, std::function<void(const QString&)> answered);
    // The answer handling shared by both forms.
    void answered(const QString& text);

private:
    std::shared_ptr<KitchenMessageBoard> m_board;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
