#pragma once
// The page "沽清设置": the menu items of this workstation's outlets as a grid
// of tiles, the items under a sold-out limit in red with their remaining
// quantity; the operator puts a limit (with a quantity) on the chosen item,
// lifts it, filters the grid by limit state, searches it, and asks the server
// to rebuild its scan-ordering menu cache. The chosen tile is bound to its
// item: when the grid shows other items it stays on that item where shown,
// and is cleared otherwise.

#include "ruvo/core/UIComponent.h"
#include "shell/ISearchView.h"
#include "view/settingview/ISettingPage.h"
#include "view/settingview/SoldOutItems.h"

#include <QString>
#include <memory>
#include <vector>

namespace ruvo { class ButtonGroup; }
namespace rt { class Array; class Object; }
namespace widgets { class AppPageList; class PageBar; }

namespace views {

class SettingViewOnePanel;

class SettingViewOne : public ruvo::UIComponent, public ISearchView, public ISettingPage {
public:
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 10;

    void initPage() override;
    void doSearch(const QString& key) override;

    // The delete of an item's limits; "" when the session's ids or the code cannot be written.
    static QString liftSql(const QString& code);

    widgets::AppPageList* grid() const { return m_grid.get(); }
    ruvo::ButtonGroup* filters() const { return m_filters.get(); }
    ruvo::ButtonGroup* actions() const { return m_actions.get(); }
    widgets::PageBar* pager() const { return m_pager.get(); }
    SettingViewOnePanel* panel() const { return m_panel.get(); }
    std::shared_ptr<rt::Array> fullList() const { return m_full; }
    // The item chosen, or null.
    std::shared_ptr<rt::Object> chosen() const { return m_chosen; }

protected:
    void createChildren() override;

private:
    void load();
    void show(const std::shared_ptr<rt::Array>& items);
    void filterClick();
    void actionClick();
    void putLimit();
    void liftLimit();
    void rebuildCache();
    bool allowed();

    std::shared_ptr<widgets::AppPageList> m_grid;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::ButtonGroup> m_filters, m_actions;
    std::shared_ptr<SettingViewOnePanel> m_panel;
    std::shared_ptr<rt::Array> m_full;
    soldout::SearchIndex m_searchIndex;
    std::shared_ptr<rt::Object> m_chosen;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
