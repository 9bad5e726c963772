#pragma once
// The page "站点管理": which outlets each workstation serves. It lists the
// station rows (`pos_station`), the hotel's workstations and the outlets of
// this installation's server, and writes a workstation's outlet list by
// updating its station row or by creating one. The workstation chosen is
// bound to its workstation (a search keeps it where shown and clears it
// otherwise); a save keeps, after the chosen outlets, the stored codes of
// outlets this page does not list.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "view/settingview/ISettingPage.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace rt { class Array; class Object; }
namespace widgets { class AppPageList; class PageBar; class YesButton; }

namespace views {

class SettingViewThree : public ruvo::UIComponent, public ISearchView, public ISettingPage {
public:
    static constexpr int ROWS = 12;

    void initPage() override;
    void doSearch(const QString& key) override;

    static QString stationSql();
    // The update of a station's outlets; "" when a value cannot be written.
    static QString updateSql(const QString& code, const QString& outlets);

    widgets::AppPageList* stationList() const { return m_stations.get(); }
    widgets::AppPageList* workstationList() const { return m_workstations.get(); }
    widgets::AppPageList* outletList() const { return m_outlets.get(); }
    widgets::YesButton* saveButton() const { return m_save.get(); }
    std::shared_ptr<rt::Object> chosenWorkstation() const { return m_chosen; }
    // The outlet codes in selection order.
    QStringList selectedOutlets() const { return m_order; }
    bool rowFlag() const { return m_hasRow; }

protected:
    void createChildren() override;

private:
    void load();
    void loadStations();
    void showWorkstations(const std::shared_ptr<rt::Array>& entries);
    void workstationClick();
    void outletClick();
    void save();
    void saved();
    std::shared_ptr<rt::Object> stationRowOf(const QString& code) const;

    std::shared_ptr<widgets::AppPageList> m_stations, m_workstations, m_outlets;
    std::shared_ptr<widgets::PageBar> m_stationPager, m_workstationPager, m_outletPager;
    std::shared_ptr<widgets::YesButton> m_save;
    std::shared_ptr<rt::Array> m_rows, m_allWorkstations, m_outletEntries;
    std::shared_ptr<rt::Object> m_chosen;
    QStringList m_order;
    bool m_hasRow = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
