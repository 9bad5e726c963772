#include "renderer/ButtonGroupButtonForFlagInPractice.h"

#include "renderer/ChoiceTile.h"
#include "ruvo/component/Label.h"

namespace widgets {

ButtonGroupButtonForFlagInPractice::ButtonGroupButtonForFlagInPractice()
{
    setWidth(72);
    setHeight(35);
}

void ButtonGroupButtonForFlagInPractice::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    drawChoiceTile(*this, selected());
    if (labelDisplay) {
        labelDisplay->setColor(selected() ? 0xFFFFFF : 0x000000);
        labelDisplay->setX((width() - labelDisplay->width()) / 2);
        labelDisplay->setY((height() - labelDisplay->height()) / 2);
    }
}

} // namespace widgets
