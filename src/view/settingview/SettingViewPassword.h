#pragma once
// The page "密码修改": the logged-in operator types his old password and the
// new one twice, and the server changes it. The typed texts are emptied once
// the change is done, when the page is left and at logout, so the next
// operator never finds them; nothing is stored here.

#include "ruvo/core/UIComponent.h"
#include "view/settingview/ISettingPage.h"

#include <memory>

namespace widgets { class CusTextInput; class YesButton; }

namespace views {

class SettingViewPassword : public ruvo::UIComponent, public ISettingPage {
public:
    ~SettingViewPassword() override;

    static inline const QString TITLE = QStringLiteral("密码修改");

    widgets::CusTextInput* oldInput() const { return m_old.get(); }
    widgets::CusTextInput* newInput() const { return m_new.get(); }
    widgets::CusTextInput* confirmInput() const { return m_confirm.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }

    void okButton_clickHandler(rt::Event& e);

protected:
    void createChildren() override;

private:
    void clearInputs();

    std::shared_ptr<widgets::CusTextInput> m_old, m_new, m_confirm;
    std::shared_ptr<widgets::YesButton> m_ok;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    rt::ListenerId m_logout = 0;
};

} // namespace views
