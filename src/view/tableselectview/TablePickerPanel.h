#pragma once
// The frame of the table pop-ups of the table map (link tables, change
// table): a 700 x 500 panel with a search input centred in its title bar, a
// paged grid of table tiles (6 columns, 4 rows) with its pager, and the
// buttons "确定" and "取消". The content is loaded once, 300 ms after the
// pop-up is made (its opener sets its fields meanwhile); Enter in the search
// input searches; "取消" closes the pop-up without a call.

#include "component/CusPanel.h"

#include <memory>

namespace ruvo {
class Button;
class ComponentClass;
}
namespace widgets {
class AppPageList;
class PageBar;
class SearchTextInput;
}

namespace views {

class TablePickerPanel : public widgets::CusPanel {
public:
    static constexpr double kLoadDelayMs = 300;
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;

    explicit TablePickerPanel(const ruvo::ComponentClass* tile);
    ~TablePickerPanel() override;

    widgets::SearchTextInput* searchInput() const { return m_search.get(); }
    widgets::AppPageList* tableList() const { return m_list.get(); }
    widgets::PageBar* pageBar() const { return m_pager.get(); }
    ruvo::Button* okButton() const { return m_ok.get(); }
    ruvo::Button* cancelButton() const { return m_cancel.get(); }

    // The search as Enter in the search input runs it.
    virtual void search(const QString& key) = 0;
    virtual void confirm() = 0;
    void close();

protected:
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;
    virtual void load() = 0;
    // Whether a later answer still finds the pop-up.
    std::weak_ptr<int> aliveToken() const { return m_alive; }

private:
    const ruvo::ComponentClass* m_tile;
    std::shared_ptr<widgets::SearchTextInput> m_search;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<ruvo::Button> m_ok, m_cancel;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
