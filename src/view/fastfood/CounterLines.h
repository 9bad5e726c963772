#pragma once
// The bill's lines of the counter screens: the column header, the list of
// the lines (one a row) and its pager under it, down the screen's left side;
// under them the totals, the payment types and the 收款 / 找零 fields.

#include <QString>

#include <functional>
#include <optional>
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

// ---- what the counter screens (and the order screen, for its lines) do
// alike with a bill ----

namespace model {
class PosMaster;
class PosMasterDto;
class PosPluAll;
}
namespace rt {
class FaultEvent;
class Object;
class ResultEvent;
class Value;
}
namespace widgets {
class TitleTextInput;
}
namespace views {
class IOrderMenu;
}

namespace views::counter {

// A transparent labelled row over the header strip (an editable one shows a
// faint field).
std::shared_ptr<widgets::TitleTextInput> headerRow(const QString& label, bool editable, double titleWidth,
                                                   unsigned color, double height);

// The account number the answer of a bill's opening carries; an answer
// without one is shown to the cashier ("提示") and gives "".
QString openedAccnt(const rt::Value& answer);

// Sends the bill's unsent lines to the kitchen; `pending` is set while the
// call is under way, and `sent` runs on the answer: both only while `alive`
// lives.
void sendUnsent(const std::shared_ptr<model::PosMaster>& master, const QString& tableNo,
                const std::weak_ptr<int>& alive, bool& pending, std::function<void()> sent);

// Voids the bill `accnt` for `reason`; `pending` is set while the call is
// under way, and `answered` gets the server's answer: both only while
// `alive` lives.
void voidBill(const QString& accnt, const QString& reason, const std::weak_ptr<int>& alive, bool& pending,
              std::function<void(const rt::Value&)> answered);

// Opens a bill on the header `request` (savePosMaster): `pending` holds
// until the answer or a fault, and `opened` gets the account number the
// answer carries (an answer without one is shown to the cashier). An answer
// or a fault for which `current` no longer holds is dropped, and `pending`
// stays as it is for the opening that replaced it.
void openBill(const std::shared_ptr<model::PosMaster>& request, const std::weak_ptr<int>& alive, bool& pending,
              std::function<bool()> current, std::function<void(const QString&)> opened);

// The dish of the line again, from the menu browser: an unsent line's
// `pluCode`, a sent one's `code`; null when the browser has no such dish.
std::shared_ptr<model::PosPluAll> lineDish(IOrderMenu& menu, const rt::Value& line, bool unsent);

// The menu browser's columns: the stored setting as typed, its whole part,
// 4 when empty or below 1.
int menuColumns();

// The bill's lines as a load brings them: the sent ones, then the unsent.
std::shared_ptr<rt::Array> billLines(const model::PosMasterDto& dto);

// The dish chosen in the menu browser (null without one): an open dish under
// keyboard ordering carries the name, unit, price and cooking typed for it.
std::shared_ptr<model::PosPluAll> chosenItem(IOrderMenu* menu);

// Sends the dish: one portion of it (`one`), else `quantity`.
void saveDish(const std::shared_ptr<model::PosMaster>& master, const QString& tableNo,
              const std::shared_ptr<model::PosPluAll>& item, const QString& quantity, bool one,
              std::function<void(rt::ResultEvent&)> done, std::function<void(rt::FaultEvent*)> failed = {});

// Pushes the new lines of an added dish's answer on `lines`, each also given
// to `each`.
void takeNewLines(const rt::Value& answer, rt::Array& lines, const std::function<void(const rt::Value&)>& each = {});

// The quantity "快餐退单" sends for a line of that quantity: the exact
// negation ("1.5" gives "-1.5"); "" for a quantity that is no number.
QString negatedQuantity(const QString& number);

// What the line-operation pop-up is given for the chosen line; `fastFood`
// is told to it where set.
struct LinePanelBill {
    std::shared_ptr<model::PosMaster> master;
    QString tableNo;
    std::shared_ptr<rt::Object> line;
    std::shared_ptr<rt::Array> lines;
    std::optional<bool> fastFood;
};

// Shows the line-operation pop-up for the chosen line over the right side of
// `owner` (from `leftWidth`): made at its first use, when `wire` adds the
// owner's listeners to it; nothing when it is not registered.
void showLinePanel(ruvo::UIComponent& owner, double leftWidth, std::shared_ptr<ruvo::UIComponent>& panel,
                   const LinePanelBill& bill, const std::function<void(ruvo::UIComponent&)>& wire);
void closeLinePanel(const std::shared_ptr<ruvo::UIComponent>& panel);

} // namespace views::counter
