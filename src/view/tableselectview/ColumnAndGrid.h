#pragma once
// The two paged lists of the staged-ordering views: a column of choices
// (menu categories, outlets) drawn by the category cell, one entry always
// chosen, and beside it a grid of tiles (dishes, tables), each list with its
// pager, laid out over the view with the pagers along the bottom.

#include <functional>
#include <memory>

namespace ruvo { class ComponentClass; class UIComponent; }
namespace widgets { class AppPageList; class PageBar; }

namespace views {

struct ColumnAndGrid {
    std::shared_ptr<widgets::AppPageList> column, grid;
    std::shared_ptr<widgets::PageBar> columnPager, gridPager;

    // Adds the lists and pagers to the host; `chosen` and `tapped` hear their changes.
    void build(ruvo::UIComponent& host, const ruvo::ComponentClass* tile, int columns, int rows,
               std::function<void()> chosen, std::function<void()> tapped);
    void layout(ruvo::UIComponent& host) const;
};

} // namespace views
