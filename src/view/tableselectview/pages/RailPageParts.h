#pragma once
// What the list pages of the home rail share: the tab row, the paged list
// whose choice follows a record across reloads, the action buttons along the
// bottom bar and the page's background.

#include "runtime/value/Value.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace rt {
class Array;
class Graphics;
}
namespace ruvo {
class ButtonGroup;
class ComponentClass;
}
namespace widgets {
class AppPageList;
class YesButton;
}

namespace views::railpage {

using Buttons = std::vector<std::shared_ptr<widgets::YesButton>>;

// The tab row: one button a record of `tabs` (its "label"), the first chosen.
std::shared_ptr<ruvo::ButtonGroup> makeTabs(const std::shared_ptr<rt::Array>& tabs, double height);

// A one-column list of `rows` full rows, empty; `tapped` (when given) runs
// on every change of its choice.
std::shared_ptr<widgets::AppPageList> makeList(const ruvo::ComponentClass* renderer, int rows, std::function<void()> tapped);

// A button 38 high that acts on every press (quick presses are not taken as
// a double click).
std::shared_ptr<widgets::YesButton> makeButton(const QString& label, double width, std::function<void()> pressed);

// The rows bound to the list with the record whose key is `chosenKey` chosen
// again (the choice follows the record, not the position); `chosenKey` is
// cleared when no row shown has it. keyOf gives "" for a row never chosen.
void bindKeepingChoice(widgets::AppPageList& list, const std::vector<rt::Value>& rows, QString& chosenKey,
                       const std::function<QString(const rt::Value&)>& keyOf);

// The page white, the bottom bar `barH` high in the bar's colour.
void drawBackground(rt::Graphics& g, double w, double h, double barH);

// The buttons in their order, ending 15 in from the right edge `w`, 10
// apart, each centred in the bar of `barH` whose top is `barY`.
void layOutButtons(const Buttons& buttons, double w, double barY, double barH);

// The button of the label among `buttons`, else `other` when it carries the
// label; nullptr for none.
widgets::YesButton* buttonLabelled(const Buttons& buttons, widgets::YesButton* other, const QString& label);

} // namespace views::railpage
