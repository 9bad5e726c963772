#pragma once
// The bill's lines of the counter screens: the column header, the list of
// the lines (one a row) and its pager under it, down the screen's left side;
// under them the totals, the payment types and the 收款 / 找零 fields.

#include <QString>

#include <functional>
#include <memory>

namespace rt {
class Array;
}
namespace ruvo {
class Label;
class PageList;
class UIComponent;
}
namespace widgets {
class AppPageList;
class ModeTitleTextInput;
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

// Where the screen keeps what addSettleArea makes.
struct SettleArea {
    std::shared_ptr<ruvo::Label>& sumLabel;
    std::shared_ptr<ruvo::Label>& sumQuantity;
    std::shared_ptr<ruvo::Label>& sumAmount;
    std::shared_ptr<ruvo::Label>& payCaption;
    std::shared_ptr<widgets::AppPageList>& payList;
    std::shared_ptr<widgets::ModeTitleTextInput>& shoukuan;
    std::shared_ptr<widgets::ModeTitleTextInput>& zhaoling;
};

struct SettleShape {
    double sumY, sumH;        // the totals' row
    double sumX[3], sumW[3];  // 合计:, the quantity, the amount
    double payListW;          // the payment types, two columns of three rows
    double fieldX, fieldW, fieldH;
    double shoukuanY, zhaolingY; // below the totals' row
    QString fieldRestrict;
    bool zeroText;            // the fields start as "0"
};

// Made and added to `owner`: the totals (the amount in red), 付款: with the
// payment types under it, and the hidden 收款 (editable) and 找零 fields.
// `payTypeChanged` runs on every change of the chosen type.
void addSettleArea(ruvo::UIComponent& owner, const SettleShape& shape, std::function<void()> payTypeChanged,
                   const SettleArea& into);

} // namespace views::counter
