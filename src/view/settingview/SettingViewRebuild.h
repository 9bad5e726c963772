#pragma once
// The page "数据更新": "重建缓存" rebuilds this workstation's cache of the
// server's code tables by starting the program anew (the next login
// downloads every table again); on a local server nine more buttons make
// the server download codes, users, reservations and bill formats, pack the
// tablets' pictures, back itself up, and look for and apply a new version.

#include "ruvo/core/UIComponent.h"
#include "view/settingview/ISettingPage.h"

#include <QString>
#include <memory>
#include <vector>

namespace widgets { class YesButton; }

namespace views {

class SettingViewRebuild : public ruvo::UIComponent, public ISettingPage {
public:
    // Shows the buttons of the deployment: only "重建缓存" on the cloud.
    void initData() override;

    // The buttons in their order, "重建缓存" first.
    const std::vector<std::shared_ptr<widgets::YesButton>>& buttons() const { return m_buttons; }
    widgets::YesButton* button(const QString& label) const;

protected:
    void createChildren() override;

private:
    void rebuild();

    std::vector<std::shared_ptr<widgets::YesButton>> m_buttons;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
