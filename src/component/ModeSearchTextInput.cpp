/*
 * Builds the search rows in layers: each class calls its parent's createChildren and
 * updateDisplayList, then adds or moves its own parts. The find icon and the read button only turn
 * clicks into events raised by the row itself. Which button is made and which event it raises come
 * from virtual methods, so the last class replaces just those two.
 */
#include "component/ModeSearchTextInput.h"

#include "component/AlphaTextInput.h"
#include "component/CusLabel.h"
#include "component/ModeRowFrame.h"
#include "component/TileIcons.h"
#include "component/YesButton.h"
#include "component/YesButtonReadCardEvent.h"
#include "ruvo/component/Image.h"
#include "runtime/events/MouseEvent.h"

#include <algorithm>

namespace widgets {

namespace {
constexpr double kIcon = 25;
constexpr double kReadCaption = 60;
constexpr double kButtonGap = 10;
}

void ModeSearchTextInput::createChildren()
{
    // Both slots are filled before the base call, so the base finds these widgets in place; a slot
    // that is already filled is kept.
    if (!labelDisplay)
        labelDisplay = rt::make<CusLabel>();
    if (!textinput)
        textinput = rt::make<AlphaTextInput>();
    TitleTextInput::createChildren();
    if (!iconDisplay) {
        iconDisplay = rt::make<ruvo::Image>();
        iconDisplay->setWidth(kIcon);
        iconDisplay->setHeight(kIcon);
        iconDisplay->setSource(asset("find.png"));
        iconDisplay->addEventListener(rt::MouseEvent::CLICK,
                                      [this](rt::Event&) { dispatchEvent(std::make_shared<rt::Event>(ICON_CLICK)); });
        addChild(iconDisplay);
    }
}

void ModeSearchTextInput::updateDisplayList()
{
    TitleTextInput::updateDisplayList();
    if (iconDisplay) {
        // With the default offset of 30, a row 300 wide has its icon from 270 to 295.
        iconDisplay->setX(width() - iconOffset());
        iconDisplay->setY((height() - kIcon) / 2);
    }
    // Comes after the base layout because it clears the row's graphics before painting.
    drawModeRowFrame(*this);
}

std::shared_ptr<ruvo::Button> ModeSearchTextInputForRead::makeReadButton() const
{
    return rt::make<YesButton>();
}

void ModeSearchTextInputForRead::createChildren()
{
    ModeSearchTextInput::createChildren();
    if (!readButton) {
        readButton = makeReadButton();
        readButton->setLabel(QStringLiteral("读卡"));
        // as high as the row is now
        m_buttonHeight = height();
        // readEvent() is asked at click time and is virtual, so a subclass changes the event
        // without touching this listener.
        readButton->addEventListener(rt::MouseEvent::CLICK,
                                     [this](rt::Event&) { dispatchEvent(std::make_shared<rt::Event>(readEvent())); });
        addChild(readButton);
    }
}

void ModeSearchTextInputForRead::updateDisplayList()
{
    ModeSearchTextInput::updateDisplayList();
    if (labelDisplay)
        labelDisplay->setWidth(kReadCaption);
    // With the offset of 80 the button is 45 px wide: in a row of 300 the icon spans 220 to 245,
    // the button starts at 255 and the input gets 255 - 60 = 195. In a row narrower than 105 the
    // input width is held at 0.
    const double left = width() - iconOffset() + kIcon + kButtonGap;
    if (textinput) {
        // the input runs under the icon up to the button
        textinput->setX(kReadCaption);
        textinput->setWidth(std::max(0.0, left - kReadCaption));
    }
    if (readButton) {
        readButton->setX(left);
        readButton->setY(0);
        readButton->setWidth(width() - left);
        readButton->setHeight(m_buttonHeight);
    }
}

std::shared_ptr<ruvo::Button> ModeSearchTextInputReadCard::makeReadButton() const
{
    return rt::make<YesButtonReadCardEvent>();
}

} // namespace widgets
