#pragma once
// The page "新酒店初始化": turns a freshly installed local POS server, still
// holding the template hotel, into the server of a new hotel in four steps:
// (1) its cloud-sync properties, (2) its address rows, (3) the group and
// hotel ids in its data, (4) the download of the base codes. Steps 3 and 4
// end the program (the next login rebuilds the cache).

#include "ruvo/core/UIComponent.h"
#include "view/settingview/ISettingPage.h"
#include "view/settingview/LocalServerRows.h"

#include <memory>

namespace widgets { class TitleTextInput; class YesButton; }

namespace views {

class SettingViewNewHotelSetting : public ruvo::UIComponent, public ISettingPage {
public:
    void initData() override;

    widgets::TitleTextInput* cloudInput() const { return m_cloud.get(); }
    widgets::TitleTextInput* groupInput() const { return m_group.get(); }
    widgets::TitleTextInput* hotelInput() const { return m_hotel.get(); }
    widgets::TitleTextInput* serviceCodeInput() const { return m_code.get(); }
    widgets::TitleTextInput* posInput() const { return m_pos.get(); }
    widgets::TitleTextInput* pmsInput() const { return m_pms.get(); }
    widgets::YesButton* propertiesEditButton() const { return m_propEdit.get(); }
    widgets::YesButton* propertiesSaveButton() const { return m_propSave.get(); }
    widgets::YesButton* rowEditButton() const { return m_rowEdit.get(); }
    widgets::YesButton* rowSaveButton() const { return m_rowSave.get(); }
    widgets::YesButton* initButton() const { return m_init.get(); }
    widgets::YesButton* downloadButton() const { return m_download.get(); }
    const localserver::Rows& posIpList() const { return m_rows; }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    void loadProperties();
    void loadRows();
    localserver::PageFields pageFields() const;
    void saveProperties();
    void saveRows();
    void initIds();
    void download();
    void endProgram();
    void setEditing(bool properties, bool on);

    std::shared_ptr<widgets::TitleTextInput> m_cloud, m_group, m_hotel, m_code, m_pos, m_pms;
    std::shared_ptr<widgets::YesButton> m_propEdit, m_propSave, m_rowEdit, m_rowSave, m_init, m_download;
    localserver::Rows m_rows;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
