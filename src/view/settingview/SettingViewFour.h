#pragma once
// The page "服务设置" of a local-server deployment: the server's address rows
// (`pos_ip`: the local POS back end, the hotel system's back end, the cloud
// POS and this installation's registration row) and its cloud-sync
// properties. It loads itself when it is built and after a properties save.

#include "ruvo/core/UIComponent.h"
#include "view/settingview/ISettingPage.h"
#include "view/settingview/LocalServerRows.h"

#include <memory>

namespace widgets { class CusLabel; class TitleTextInput; class YesButton; }

namespace views {

class SettingViewFour : public ruvo::UIComponent, public ISettingPage {
public:
    widgets::TitleTextInput* serviceCodeInput() const { return m_code.get(); }
    widgets::TitleTextInput* posInput() const { return m_pos.get(); }
    widgets::TitleTextInput* pmsInput() const { return m_pms.get(); }
    widgets::TitleTextInput* cloudInput() const { return m_cloud.get(); }
    widgets::TitleTextInput* groupInput() const { return m_group.get(); }
    widgets::TitleTextInput* hotelInput() const { return m_hotel.get(); }
    widgets::CusLabel* warning() const { return m_warning.get(); }
    widgets::YesButton* rowEditButton() const { return m_rowEdit.get(); }
    widgets::YesButton* rowSaveButton() const { return m_rowSave.get(); }
    widgets::YesButton* propertiesEditButton() const { return m_propEdit.get(); }
    widgets::YesButton* propertiesSaveButton() const { return m_propSave.get(); }
    const localserver::Rows& posIpList() const { return m_rows; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void load();
    void loadRows();
    localserver::PageFields pageFields() const;
    void addressTest();
    void posIpModify();
    void setRowsEditing(bool on);
    void setPropertiesEditing(bool on);
    void saveProperties();

    std::shared_ptr<widgets::TitleTextInput> m_code, m_pos, m_pms, m_cloud, m_group, m_hotel;
    std::shared_ptr<widgets::CusLabel> m_warning;
    std::shared_ptr<widgets::YesButton> m_rowEdit, m_rowSave, m_propEdit, m_propSave;
    localserver::Rows m_rows;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
