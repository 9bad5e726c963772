#pragma once
// The paged grid of table tiles of the transfer and copy forms: the table
// map's tiles in `columns` x `rows`, one choice at a time, with the pager at
// the bottom right. load() asks for the table map and shows the rows the
// query keeps, in the order received.

#include "ruvo/core/UIComponent.h"
#include "service/TableMapQuery.h"

#include <memory>

namespace widgets {
class AppPageList;
class PageBar;
}

namespace views {

class TableTileGrid : public ruvo::UIComponent {
public:
    static constexpr double kPagerHeight = 40;

    TableTileGrid(int columns, int rows);
    ~TableTileGrid() override;

    // `loaded` runs after the rows are shown.
    void load(const TableMapQuery& q, std::function<void()> loaded = {});
    // Shows these rows (full table-map rows), nothing chosen.
    void show(const std::shared_ptr<rt::Array>& rows);
    // The rows kept at the last load.
    std::shared_ptr<rt::Array> keptRows() const { return m_kept; }
    // The chosen row; no array when none is chosen.
    rt::Value chosen() const;
    void clearChoice();

    widgets::AppPageList* list() const { return m_list.get(); }
    widgets::PageBar* pageBar() const { return m_pager.get(); }

protected:
    void createChildren() override;
    void updateDisplayList() override;

private:
    int m_columns, m_rows;
    std::shared_ptr<widgets::AppPageList> m_list;
    std::shared_ptr<widgets::PageBar> m_pager;
    std::shared_ptr<rt::Array> m_kept;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace views
