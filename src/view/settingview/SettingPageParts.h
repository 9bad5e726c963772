#pragma once
// Small builders the settings pages share: captions, inputs and buttons
// placed at a given rectangle of their page.

#include "runtime/display/DisplayObjectContainer.h"

#include <QString>
#include <memory>

namespace widgets { class CusLabel; class CusTextInput; class YesButton; }
namespace ruvo { class TextInput; }

namespace views::settingparts {

void place(rt::DisplayObject& d, double x, double y, double w, double h);
// A caption (15-point) at its rectangle, right-aligned unless told.
std::shared_ptr<widgets::CusLabel> caption(rt::DisplayObjectContainer& parent, const QString& text, double x,
                                           double y, double w, double h = 30,
                                           const QString& align = QStringLiteral("right"));
std::shared_ptr<widgets::CusTextInput> input(rt::DisplayObjectContainer& parent, double x, double y, double w,
                                             double h = 34);
std::shared_ptr<widgets::YesButton> button(rt::DisplayObjectContainer& parent, const QString& label, double x,
                                           double y, double w = 100, double h = 36);

} // namespace views::settingparts
