/*
 * Supplies the row's caption and input widgets, repeats the input's change event as a text event
 * of the row, and frames the row after layout.
 */
#include "component/ModeTitleTextInput.h"

#include "component/AlphaTextInput.h"
#include "component/CusLabel.h"
#include "component/ModeRowFrame.h"
#include "ruvo/event/UIEvent.h"
#include "runtime/events/TextEvent.h"

namespace widgets {

void ModeTitleTextInput::createChildren()
{
    if (!labelDisplay)
        labelDisplay = rt::make<CusLabel>();
    if (!textinput)
        textinput = rt::make<AlphaTextInput>();
    TitleTextInput::createChildren();
    // The event is dispatched by the row, so listeners can attach to the row without knowing the
    // inner input.
    textinput->addEventListener(ruvo::UIEvent::CHANGE, [this](rt::Event&) {
        dispatchEvent(std::make_shared<rt::TextEvent>(rt::TextEvent::TEXT_INPUT, false, false, QStringLiteral("")));
    }, false, 0, this);
}

void ModeTitleTextInput::updateDisplayList()
{
    TitleTextInput::updateDisplayList();
    drawModeRowFrame(*this);
}

} // namespace widgets
