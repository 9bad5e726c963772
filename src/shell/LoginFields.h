#pragma once
// The fields of the login panels: an icon input over the white box the panel
// draws behind a column of fields.

#include <QString>

#include <memory>

namespace rt {
class Graphics;
}
namespace ruvo {
class UIComponent;
}
namespace widgets {
class IconTextInput;
}

namespace LoginFields {

inline const QString kHotelIcon = QStringLiteral("loginview_textinput_hotelcode.png");
inline const QString kUserIcon = QStringLiteral("loginview_textinput_username.png");
inline const QString kPasswordIcon = QStringLiteral("loginview_textinput_password.png");

// A 300 x 50 icon input at y in parent, without a box of its own.
std::shared_ptr<widgets::IconTextInput> makeInput(ruvo::UIComponent& parent, double y, const QString& icon,
                                                  bool masked, bool upper);

// The white rounded box behind a column of fields, with a thin rule between them.
void drawFieldBox(rt::Graphics& g, double w, double top, int rows, double rowHeight, double gap);

} // namespace LoginFields
