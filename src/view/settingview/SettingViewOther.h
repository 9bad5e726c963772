#pragma once
// The page "其他设置": two settings of the operating-system user in the
// per-user store "nolt_pc": the program the on-screen keyboard's "中文" key
// opens (`softKeyBoardFileUrl`, chosen in the file-open dialog) and the font
// scale of the whole program (`fontScale`, a finite number above 0, taken at
// the next start). The fields are filled once, at the page's first display.

#include "ruvo/core/UIComponent.h"
#include "view/settingview/ISettingPage.h"

#include <memory>

namespace widgets { class CusTextInput; class YesButton; }

namespace views {

class SettingViewOther : public ruvo::UIComponent, public ISettingPage {
public:
    static inline const QString STORE = QStringLiteral("nolt_pc");

    widgets::CusTextInput* pathInput() const { return m_path.get(); }
    widgets::CusTextInput* scaleInput() const { return m_scale.get(); }
    widgets::YesButton* chooseButton() const { return m_choose.get(); }
    widgets::YesButton* okButton() const { return m_ok.get(); }

    void chooseButton_clickHandler(rt::Event& e);
    void okButton_clickHandler(rt::Event& e);

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    std::shared_ptr<widgets::CusTextInput> m_path, m_scale;
    std::shared_ptr<widgets::YesButton> m_choose, m_ok;
    bool m_filled = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
