#include "view/operationview/OpenerForm.h"

#include "event/DetailOpraEventCancle.h"
#include "theme/Theme.h"
#include "ruvo/component/Button.h"

namespace views {

namespace {
constexpr double kButtonWidth = 90, kButtonHeight = 35, kButtonGap = 20;
} // namespace

void OpenerForm::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    fillArea(widgets::Theme::DEFAULT_COLOR_GRAY);
}

void OpenerForm::answer(const QString& type)
{
    dispatchEvent(std::make_shared<model::DetailOpraEventCancle>(type));
}

void placeOkCancel(ruvo::Button* ok, ruvo::Button* cancel, double width, double y)
{
    const double left = (width - 2 * kButtonWidth - kButtonGap) / 2;
    double x = left;
    for (auto* b : {ok, cancel}) {
        if (b) {
            b->setWidth(kButtonWidth);
            b->setHeight(kButtonHeight);
            b->setX(x);
            b->setY(y);
        }
        x += kButtonWidth + kButtonGap;
    }
}

} // namespace views
