#pragma once
// The paged account lists of the payment steps (member cards, coupons,
// rooms, city ledgers, other hotels): a one-column list of whole rows with
// its page bar and a "确定" button, and the search answer shown in it.

#include <functional>
#include <memory>

namespace rt {
class Array;
class Value;
}
namespace ruvo {
class ComponentClass;
class PageList;
class UIComponent;
}
namespace widgets {
class PageBar;
class YesButton;
}

namespace views {

// Its object entries become the list's rows, nothing is selected and the
// first page shows. Does nothing while there is no list.
void showObjectRows(ruvo::PageList* list, const rt::Value& answer);

// A list of `renderer` rows, `rows` a page, showing `provider` (empty when
// null); `changed` runs when its selection changes.
std::shared_ptr<ruvo::PageList> makeRowList(const ruvo::ComponentClass* renderer, int rows,
                                            std::function<void()> changed,
                                            std::shared_ptr<rt::Array> provider = nullptr);
std::shared_ptr<widgets::PageBar> makePageBar(const std::shared_ptr<ruvo::PageList>& list);
// "确定", running `clicked` on a click.
std::shared_ptr<widgets::YesButton> makeOkButton(std::function<void()> clicked);

// The list's header strip, the list and its page bar one under another.
struct RowListLayout {
    double headerHeight;
    double rowHeight;
    int rows;
    double gap;          // between the list and the page bar
    double pagerWidth;   // 0: as wide as the list
    double pagerHeight;
};
// Places them from `y` down, `w` wide at `x`; returns the page bar's y.
double placeRowList(ruvo::UIComponent& header, ruvo::UIComponent& list, ruvo::UIComponent& pager, double x,
                    double y, double w, const RowListLayout& layout);

} // namespace views
