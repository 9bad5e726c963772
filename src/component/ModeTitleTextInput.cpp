#include "component/ModeTitleTextInput.h"

#include "component/AlphaTextInput.h"
#include "component/CusLabel.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/display/Graphics.h"
#include "runtime/events/TextEvent.h"
#include "theme/Theme.h"

namespace widgets {

void ModeTitleTextInput::createChildren()
{
    if (!labelDisplay)
        labelDisplay = rt::make<CusLabel>();
    if (!textinput)
        textinput = rt::make<AlphaTextInput>();
    TitleTextInput::createChildren();
    textinput->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        dispatchEvent(std::make_shared<rt::TextEvent>(rt::TextEvent::TEXT_INPUT, false, false, QStringLiteral("")));
    }, false, 0, this);
}

void ModeTitleTextInput::updateDisplayList()
{
    TitleTextInput::updateDisplayList();
    auto& g = graphics();
    g.clear();
    g.lineStyle(1, Theme::DEFAULT_COLOR_GRAY, 1);
    g.beginFill(Theme::DEFAULT_COLOR_WHITE, 1);
    g.drawRoundRect(0, 0, width(), height(), 6, 6);
    g.endFill();
    g.lineStyle();
}

} // namespace widgets
