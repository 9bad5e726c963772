/*
 * Sets up a narrow one-column list with a tile grid to its right, each with a page bar below it.
 * build() has to run before layout(), which uses the four controls without checking them. The
 * callbacks get no arguments, so the caller reads the selection from the column or the grid.
 */
#include "view/tableselectview/ColumnAndGrid.h"

#include "component/AppPageList.h"
#include "component/PageBar.h"
#include "renderer/OrderViewButtonBarButton.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/value/Array.h"
#include "theme/Theme.h"

#include <algorithm>

namespace views {

namespace {
constexpr double kColumnW = 120, kPagerH = 45, kBottom = 50;
} // namespace

void ColumnAndGrid::build(ruvo::UIComponent& host, const ruvo::ComponentClass* tile, int columns, int rows,
                          std::function<void()> chosen, std::function<void()> tapped)
{
    column = rt::make<widgets::AppPageList>();
    column->setItemRendererClass(ruvo::ComponentClass::of<widgets::OrderViewButtonBarButton>());
    column->setColumns(1);
    column->setRows(15);
    column->setRequestSelection(true);
    // An empty array gives the list data to work with until the caller sets its own.
    column->setDataProvider(rt::Array::make());
    column->addEventListener(ruvo::UIEvent::CHANGE, [chosen](rt::Event&) { chosen(); });
    host.addChild(column);
    columnPager = rt::make<widgets::PageBar>();
    columnPager->setPageList(column);
    host.addChild(columnPager);

    grid = rt::make<widgets::AppPageList>();
    grid->setItemRendererClass(tile);
    grid->setColumns(columns);
    grid->setRows(rows);
    grid->setGap(10);
    grid->setPaddingLeft(10);
    grid->setPaddingTop(10);
    grid->setPaddingRight(10);
    grid->setPaddingBottom(10);
    grid->setDataProvider(rt::Array::make());
    grid->addEventListener(ruvo::UIEvent::CHANGE, [tapped](rt::Event&) { tapped(); });
    host.addChild(grid);
    gridPager = rt::make<widgets::PageBar>();
    gridPager->setPageList(grid);
    host.addChild(gridPager);
}

void ColumnAndGrid::layout(ruvo::UIComponent& host) const
{
    // A host of 1000 by 700 gives lists 650 high, a column 120 wide and a grid 880 wide, with both
    // pagers at y = 650. The lower bound of 0 keeps a tiny host from producing negative sizes.
    const double w = host.width(), h = host.height(), listH = std::max(0.0, h - kBottom);
    auto& g = host.graphics();
    // Layout can run many times; without clearing, each pass would add another background
    // rectangle.
    g.clear();
    g.beginFill(widgets::Theme::BUTTON_BAR_BACKGROUND_COLOR, 1);
    g.drawRect(0, 0, w, h);
    g.endFill();
    column->setX(0);
    column->setY(0);
    column->setWidth(kColumnW);
    column->setHeight(listH);
    columnPager->setX(0);
    columnPager->setY(listH);
    columnPager->setWidth(kColumnW);
    columnPager->setHeight(kPagerH);
    grid->setX(kColumnW);
    grid->setY(0);
    grid->setWidth(std::max(0.0, w - kColumnW));
    grid->setHeight(listH);
    gridPager->setWidth(200);
    gridPager->setHeight(kPagerH);
    // Ends 15 short of the right edge, but does not move left of 120, where it would cover the
    // column's pager.
    gridPager->setX(std::max(kColumnW, w - 215));
    gridPager->setY(listH);
}

} // namespace views
