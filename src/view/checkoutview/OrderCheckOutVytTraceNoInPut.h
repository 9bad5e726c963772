#pragma once
// The trace number of a supplementary terminal entry: one plain input;
// "确定" answers a text that is not blank, "取消" closes this pop-up only.

#include "component/CusPanel.h"

#include <QString>

#include <functional>
#include <memory>

namespace ruvo {
class Button;
class TextInput;
}

namespace views {

class OrderCheckOutVytTraceNoInPut : public widgets::CusPanel {
public:
    OrderCheckOutVytTraceNoInPut();
    ~OrderCheckOutVytTraceNoInPut() override;

    std::function<void(const QString&)> callBackFunction;

    // Puts the keyboard focus into the input.
    void initPage();

    ruvo::TextInput* input() const { return m_input.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void confirm();

    std::shared_ptr<ruvo::TextInput> m_input;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
};

} // namespace views
