/*
 * Builds a hotel code field and a card field, and turns Enter in the card field into a login
 * event. The event is dispatched from this panel, so its opener has to listen here. The panel
 * sends no login request itself.
 */
#include "shell/LoginCardViewPanel.h"

#include "component/CusTextInput.h"
#include "component/IconTextInput.h"
#include "event/CardLoginEvent.h"
#include "ruvo/event/UIEvent.h"
#include "shell/LoginFields.h"

widgets::CusTextInput* LoginCardViewPanel::codeInput() const { return code_.get(); }
widgets::CusTextInput* LoginCardViewPanel::cardInput() const { return card_.get(); }

void LoginCardViewPanel::createChildren()
{
    ruvo::UIComponent::createChildren();
    // the white box of the two fields, in the middle of the pop-up
    const double top = (height() - 100) / 2;
    // The two rows are 50 high each and centred: at height 300 they start at 100 and 150.
    code_ = LoginFields::makeInput(*this, top, LoginFields::kHotelIcon, false, true);
    code_->setText(hogcode);
    card_ = LoginFields::makeInput(*this, top + 50, LoginFields::kUserIcon, true, false);
    card_->addEventListener(ruvo::UIEvent::ENTER, [this](rt::Event&) {
        model::CardLoginEvent e(model::CardLoginEvent::LOGIN_CARD_SUCCESS);
        // The card text and hogcode are read when Enter is pressed. The hotel code comes from
        // hogcode and not from the first field's text.
        e.loginCode = card_->text();
        e.hotelCode = hogcode;
        dispatchEvent(e);
    });
    card_->setFocus();
}

void LoginCardViewPanel::updateDisplayList()
{
    ruvo::UIComponent::updateDisplayList();
    graphics().clear();
    // Uses the same top formula as createChildren(); change both together, or the box no longer
    // lines up with the fields.
    LoginFields::drawFieldBox(graphics(), width(), (height() - 100) / 2, 2, 50, 0);
}
