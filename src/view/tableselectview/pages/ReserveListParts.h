#pragma once
// The parts the two reservation lists (the home rail's 订单 and the bill
// header's chooser) build alike: the hidden detail panel they embed, the
// reservation's detail asked by id, the rows shown with the selection
// following the chosen reservation, and the ground with its footer strip.

#include "runtime/value/Value.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt {
class Graphics;
}
namespace ruvo {
class Group;
class UIComponent;
}
namespace widgets {
class AppPageList;
class PageBar;
class YesButton;
}
namespace model {
class PosRes;
}

namespace views {

class GroupQueryView;
class TableSelectViewReserveInfoView;

namespace reservelist {

// An empty list of reservation rows, `rows` to a page, one column.
std::shared_ptr<widgets::AppPageList> makeRowList(int rows);

// A footer button of 90 × 38; every press acts (quick presses are not taken
// as a double click).
std::shared_ptr<widgets::YesButton> footerButton(const QString& label, std::function<void()> pressed);

// The footer row added to `owner`: one footer button a (label, press) pair,
// in order, each also kept in `buttons`.
using FooterPresses = std::vector<std::pair<QString, std::function<void()>>>;
std::shared_ptr<ruvo::Group> addFooterBar(ruvo::UIComponent& owner,
                                          std::vector<std::shared_ptr<widgets::YesButton>>& buttons,
                                          const FooterPresses& presses);

// Runs `load` once, `ms` from now, while `alive` holds.
void loadAfter(int ms, const std::weak_ptr<int>& alive, std::function<void()> load);

// A hidden detail panel added to `owner`; `closed` runs on its
// "resInfoEvent" while `alive` holds.
std::shared_ptr<TableSelectViewReserveInfoView> embedDetailPanel(ruvo::UIComponent& owner,
                                                                 const std::weak_ptr<int>& alive,
                                                                 std::function<void()> closed);

// The group-query dialog over `owner` (made on first use and kept in
// `group`), its choices cleared; on its 确定 `narrowed` runs with the chosen
// outlet and shift codes ("" for none) while `alive` holds, and the dialog's
// codes are set back to "".
void openGroupQuery(ruvo::UIComponent& owner, std::shared_ptr<GroupQueryView>& group, const std::weak_ptr<int>& alive,
                    std::function<void(const QString& pccode, const QString& shift)> narrowed);

// The stored reservation of a list row, asked by the row's id; `found` runs
// with it while `alive` holds, not at all when the server has none.
void askDetail(const rt::Value& row, const std::weak_ptr<int>& alive,
               std::function<void(const std::shared_ptr<model::PosRes>&)> found);

// Shows `rows` in the list. The reservation of `chosenId` stands selected
// wherever it now is; when no row has it, nothing is selected and the id is
// cleared.
void showFollowing(widgets::AppPageList& list, const std::vector<rt::Value>& rows, QString& chosenId);

// The white ground of a list of `w` × `h` with the footer strip `barH` high
// along its bottom.
void paintGround(rt::Graphics& g, double w, double h, double barH);
// The footer strip of a list `w` × `h`: the pager at its left, the buttons
// right-aligned; the detail panel centred over the list.
void layOutFooter(widgets::PageBar& pager, const std::vector<std::shared_ptr<widgets::YesButton>>& buttons,
                  ruvo::UIComponent& panel, double w, double h, double barH);
// The footer button of that label ("" for none).
widgets::YesButton* buttonOf(const std::vector<std::shared_ptr<widgets::YesButton>>& buttons, const QString& label);

} // namespace reservelist
} // namespace views
