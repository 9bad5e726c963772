#pragma once
// The page "扫码点菜配置": the public address and port under which this
// hotel's POS server is reached for ordering by scanning, sent to the server
// with the registration code. The page writes the setting, never reads it;
// the typed texts stay between visits.

#include "ruvo/core/UIComponent.h"
#include "view/settingview/ISettingPage.h"

#include <memory>

namespace widgets { class TitleTextInput; class YesButton; }

namespace views {

class SettingViewWechatManage : public ruvo::UIComponent, public ISettingPage {
public:
    widgets::TitleTextInput* addressInput() const { return m_address.get(); }
    widgets::TitleTextInput* portInput() const { return m_port.get(); }
    widgets::YesButton* editButton() const { return m_edit.get(); }
    widgets::YesButton* saveButton() const { return m_save.get(); }

protected:
    void createChildren() override;

private:
    void setEditing(bool on);

    std::shared_ptr<widgets::TitleTextInput> m_address, m_port;
    std::shared_ptr<widgets::YesButton> m_edit, m_save;
};

} // namespace views
