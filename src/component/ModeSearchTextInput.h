#pragma once
// The search rows of the payment forms: a captioned borderless input with a
// find icon over its right end, inside one white rounded box. A click on the
// icon raises "iconClick" whatever the row's editable state.
//
// The two card-reading rows narrow the caption to 60 px and put a "读卡"
// button at the right: ModeSearchTextInputForRead raises "vipCardReadClick"
// (a member card), ModeSearchTextInputReadCard "cardReadBtnClick" (a room
// key card). The rows never read a card themselves.

#include "component/TitleTextInput.h"

#include <QString>
#include <memory>

namespace ruvo {
class Button;
class Image;
}

namespace widgets {

class ModeSearchTextInput : public TitleTextInput {
public:
    static inline const QString ICON_CLICK = QStringLiteral("iconClick");

protected:
    void createChildren() override;
    void updateDisplayList() override;
    // Distance of the icon's left edge from the row's right edge.
    virtual double iconOffset() const { return 30; }

    std::shared_ptr<ruvo::Image> iconDisplay;
};

class ModeSearchTextInputForRead : public ModeSearchTextInput {
public:
    static inline const QString VIP_CARD_READ_CLICK = QStringLiteral("vipCardReadClick");

protected:
    void createChildren() override;
    void updateDisplayList() override;
    double iconOffset() const override { return 80; }
    // The button and the event its click raises.
    virtual std::shared_ptr<ruvo::Button> makeReadButton() const;
    virtual QString readEvent() const { return VIP_CARD_READ_CLICK; }

    std::shared_ptr<ruvo::Button> readButton;

private:
    double m_buttonHeight = 0;
};

class ModeSearchTextInputReadCard : public ModeSearchTextInputForRead {
public:
    static inline const QString CARD_READ_BTN_CLICK = QStringLiteral("cardReadBtnClick");

protected:
    std::shared_ptr<ruvo::Button> makeReadButton() const override;
    QString readEvent() const override { return CARD_READ_BTN_CLICK; }
};

} // namespace widgets
