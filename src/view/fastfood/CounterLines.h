#pragma once
// The bill's lines of the counter screens: the column header, the list of
// the lines (one a row) and its pager under it, down the screen's left side.

#include <functional>
#include <memory>

namespace rt {
class Array;
}
namespace ruvo {
class PageList;
class UIComponent;
}
namespace widgets {
class PageBar;
}

namespace views::counter {

struct LinesArea {
    std::shared_ptr<ruvo::UIComponent> header;
    std::shared_ptr<ruvo::PageList> list;
    std::shared_ptr<widgets::PageBar> pager;
};

struct LinesShape {
    double top;     // the column header's top
    double width;   // of the header and the list
    double headerH; // the column header's height
    int rows;       // rows a page
    double rowH;
    double pagerH;  // the pager's height (it is 130 wide, at the left)
};

// Made and added to `owner` in this order: the header, the list bound to
// `lines`, the pager. `changed` runs on every change of the chosen line.
LinesArea addLinesArea(ruvo::UIComponent& owner, const std::shared_ptr<rt::Array>& lines, const LinesShape& shape,
                       std::function<void()> changed);

} // namespace views::counter
