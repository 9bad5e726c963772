#pragma once
// A tab of the closed-bill screen: filled in the theme blue with white text
// while chosen, white with a grey outline and black text otherwise.

#include "component/ThemeButtonGroupButton.h"

namespace views {

class OrderHistoryViewButtonBarButton : public widgets::ThemeButtonGroupButton {
public:
    OrderHistoryViewButtonBarButton()
    {
        setWidth(120);
        setHeight(36);
    }
};

} // namespace views
