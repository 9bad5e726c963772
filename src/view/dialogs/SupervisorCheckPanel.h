#pragma once
// The panel "功能验证" in which a second user identifies himself, by staff
// number and password or by staff card, to lend his authority to one action.
// It starts in password mode (rows "工号:" and a masked "密码:"); the mode
// button "刷卡验证" / "密码验证" switches to the masked row "刷卡:" and back,
// keeping what was typed. Enter in the password or card input confirms;
// Enter in the staff-number input does nothing. A confirmed identity goes to
// submit() of the dialog, which sends it and reads the answer. The identity
// never reaches the trace.

#include "component/CusPanel.h"

#include <QString>

#include <memory>

namespace model {
class User;
}
namespace ruvo {
class Button;
}
namespace widgets {
class TitleTextInput;
}

namespace views {

class SupervisorCheckPanel : public widgets::CusPanel {
public:
    static inline const QString kTitle = QStringLiteral("提示");

    SupervisorCheckPanel();

    // Empties the three inputs and focuses the card input in card mode,
    // otherwise the staff-number input.
    void init();
    // "确定": checks the inputs and hands the identity to submit().
    void confirm();
    // "取消".
    virtual void cancel();
    void toggleMode();
    bool cardMode() const { return m_cardMode; }

    widgets::TitleTextInput* codeRow() const { return m_code.get(); }
    widgets::TitleTextInput* passwordRow() const { return m_password.get(); }
    widgets::TitleTextInput* cardRow() const { return m_card.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }
    ruvo::Button* modeButton() const { return m_mode.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;
    // Sends the identity (hotel group and hotel of the login, and either the
    // staff number in upper case with the password, or the card number).
    virtual void submit(const std::shared_ptr<model::User>& user, bool byCard) = 0;
    // Shows a refusal of the server as it wrote it, in a box titled "提示".
    static void refuse(const QString& text);
    void close();
    // Guards the answer handlers against a dialog gone meanwhile.
    std::weak_ptr<int> alive() const { return m_alive; }

private:
    void showMode();

    std::shared_ptr<widgets::TitleTextInput> m_code, m_password, m_card;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel, m_mode;
    bool m_cardMode = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
